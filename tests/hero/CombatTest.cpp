#include <gtest/gtest.h>

#include <memory>

#include "CombatFixture.h"
#include "contract/CombatNames.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "hero/BloodFX.h"
#include "hero/BoneTrackers.h"
#include "hero/CameraController.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerLanding.h"
#include "hero/PlayerStatus.h"
#include "hero/SwordButtonDisplay.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/present/AudioSource.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"
#include "platform/present/TrailEmitter.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"
#include "world/PedestrianAI.h"

using namespace ch;
using namespace ch::test;

namespace {

namespace N = CombatNames;

/// A hero animator with one fight state whose first blow lands inside the attack window and whose
/// second comes after it; no stop, so the clip runs on.
std::shared_ptr<AnimatorController> probeClips() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool(N::Fight1);
    c->addBool(N::SwordFight);
    c->addLayer("Base Layer").defaultState = "Movement";
    c->addState("Movement", 1.0f, true);
    for (const char* state : {N::FightMove1, N::SwordFight}) {
        c->addState(state, 1.0f, true);
        c->addEvent(state, 0.1f, state == N::SwordFight ? N::Apply_Sword : N::Apply_Left_Fist);
        c->addEvent(state, 0.45f, state == N::SwordFight ? N::Apply_Sword : N::Apply_Right_Fist);
    }
    return c;
}

CombatStreet::Setup withCriminal() {
    CombatStreet::Setup s;
    s.criminal = true;
    return s;
}

}  // namespace

// A ground "Fire1" opens the 0.27 s melee window: the hero slows to 2 and stops following the web's
// speeds, the camera stops turning, and the ground combo plays from the next frame on.
TEST(FightMechanics, GroundPressOpensTheMeleeWindow) {
    CombatStreet s;
    ASSERT_TRUE(s.ground->isGrounded);
    s.t.tap(InputButtons::Fire1);
    EXPECT_FLOAT_EQ(s.fight->fightingTime, FightMechanics::kWindow);
    EXPECT_FLOAT_EQ(s.fight->attacking, 0.5f);
    EXPECT_TRUE(s.fight->meleeAttackStarted);
    EXPECT_FALSE(s.fight->fighting);  // read before the press, so it opens in the next frame
    EXPECT_FALSE(s.web->Allow_Movement);
    EXPECT_FLOAT_EQ(s.controller->movement.forwardSpeed, 2.0f);
    EXPECT_FLOAT_EQ(s.controller->movement.sideSpeed, 2.0f);
    EXPECT_FLOAT_EQ(s.controller->movement.backSpeed, 2.0f);
    EXPECT_TRUE(s.controller->moveForward);  // the lunge

    s.frames(1);
    EXPECT_TRUE(s.fight->fighting);
    EXPECT_TRUE(s.animator->getBool(N::Fight1));
    EXPECT_EQ(s.heroState(), N::FightMove1);
    EXPECT_FALSE(s.fight->playerCameraScript->allowCamRot);

    // 17 frames of 1/60 s are open; the camera turns again after 0.3 s.
    s.frames(16);
    EXPECT_TRUE(s.fight->fighting);
    s.frames(2);
    EXPECT_FALSE(s.fight->fighting);
    EXPECT_TRUE(s.fight->playerCameraScript->allowCamRot);
}

// The sword needs the ground and stamina above 20; in the air "Fire2" is a punch.
TEST(FightMechanics, SwordGate) {
    struct Case {
        const char* name;
        float stamina;
        bool air;
        bool sword;
        bool melee;
    } cases[] = {
        {"stamina 20 is not enough", 20.0f, false, false, false},
        {"stamina 21", 21.0f, false, true, false},
        {"in the air a punch", 100.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatStreet::Setup setup;
        if (c.air) setup.hero.y = 100.0f;
        CombatStreet s(setup);
        s.status->stamina = s.status->staminaSet = c.stamina;
        s.t.tap(InputButtons::Fire2);
        EXPECT_EQ(s.fight->swordFightingTime > 0.0f, c.sword);
        EXPECT_EQ(s.fight->fightingTime > 0.0f, c.melee);
        s.frames(1);
        EXPECT_EQ(s.heroState(), c.sword ? N::SwordFight : (c.melee ? N::SkyPunching : "Movement"));
    }
}

// The fight state is played every frame of the window; our animator continues a state that is already
// playing, so its clip runs on and crosses the blow at 0.1 s (a restart would keep it at the start).
// A blow after the window has closed lands nothing, and each sword blow costs 10 stamina, hit or not.
TEST(FightMechanics, BlowsLandOnlyInsideTheWindow) {
    CombatStreet s;
    s.animator->controller = probeClips();
    s.frames(1);

    s.t.tap(InputButtons::Fire1);
    s.frames(9);  // clip at 0.15 s
    EXPECT_TRUE(s.attack->leftFist);
    EXPECT_GT(s.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    s.frames(25);  // clip past 0.45 s, window long closed
    EXPECT_EQ(s.heroState(), N::FightMove1);
    EXPECT_FALSE(s.attack->rightFist);

    CombatStreet sword;
    sword.animator->controller = probeClips();
    sword.frames(1);
    sword.t.tap(InputButtons::Fire2);
    sword.frames(9);
    EXPECT_TRUE(sword.attack->swordFighting);
    EXPECT_FLOAT_EQ(sword.status->stamina, 90.0f);
    sword.frames(25);
    EXPECT_FLOAT_EQ(sword.status->stamina, 90.0f);  // the second blow came after the window
}

// The game's own combo: one press lands the first punch and the clip stops after the window; a press
// before the stop carries on to the second punch.
TEST(FightMechanics, ComboCarriesOnWithAPressBeforeTheStop) {
    CombatStreet s;
    s.t.tap(InputButtons::Fire1);
    s.frames(30);
    EXPECT_FALSE(s.animator->getBool(N::Fight1));
    EXPECT_FALSE(s.fight->meleeAttackStarted);
    EXPECT_NE(s.heroState(), N::FightMove1);

    CombatStreet combo;
    combo.t.tap(InputButtons::Fire1);
    combo.frames(15);  // about 0.25 s into the clip, before the stop at 0.32 s
    ASSERT_TRUE(combo.attack->leftFist);
    combo.attack->leftFist = false;
    combo.t.tap(InputButtons::Fire1);
    combo.frames(20);
    EXPECT_TRUE(combo.attack->rightFist);
    EXPECT_TRUE(combo.animator->getBool(N::Fight1));
}

// An air combo is closed 0.8 s after its first attack, or 1.89 s after a web drag, until touchdown.
TEST(FightMechanics, AirComboClosesUntilTouchdown) {
    struct Case {
        const char* name;
        bool dragged;
        float open;  // s
    } cases[] = {{"first air attack", false, 0.8f}, {"after a web drag", true, 1.89f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatStreet s;  // on the street first, as a hero always has been
        s.hero->transform().setPosition({0.0f, 150.0f, 0.0f});
        s.frames(2);
        ASSERT_FALSE(s.ground->isGrounded);
        if (c.dragged) s.web->webDragged = true;
        s.t.tap(InputButtons::Fire1);
        EXPECT_TRUE(s.fight->startSkyFightTime);
        const int openFrames = static_cast<int>(c.open * 60.0f);
        s.frames(openFrames - 2);
        EXPECT_TRUE(s.fight->allowFighting2);
        s.frames(4);
        EXPECT_FALSE(s.fight->allowFighting2);
        s.frames(30);
        s.t.tap(InputButtons::Fire1);
        EXPECT_LE(s.fight->fightingTime, 0.0f);

        s.hero->transform().setPosition({0.0f, 0.05f, 0.0f});
        for (int i = 0; i < 20 && !s.ground->isGrounded; ++i)
            s.frames(1);
        s.frames(1);
        EXPECT_TRUE(s.fight->allowFighting2);
        EXPECT_FLOAT_EQ(s.fight->skyFightTime, FightMechanics::kSkyFightTime);
        auto* landing = s.hero->getComponent<PlayerLanding>();
        for (int i = 0; i < 60 && landing->playingLandAnim; ++i)
            s.frames(1);  // the touchdown's landing first
        s.t.tap(InputButtons::Fire1);
        EXPECT_FLOAT_EQ(s.fight->fightingTime, FightMechanics::kWindow);
    }
}

// An air attack softens gravity; holding "Jump" holds the lunge back, and 0.4 s after its release.
TEST(FightMechanics, AirGravityAndTheLungeHold) {
    CombatStreet::Setup setup;
    setup.hero.y = 150.0f;
    CombatStreet air(setup);
    air.t.tap(InputButtons::Fire1);
    air.frames(1);
    EXPECT_FALSE(air.web->allowGravity);
    EXPECT_FLOAT_EQ(air.controller->gravity, 15.0f);

    CombatStreet s;
    s.t.input().hold(InputButtons::Jump);
    s.t.tap(InputButtons::Fire1);
    EXPECT_FALSE(s.controller->moveForward);
    s.t.input().release(InputButtons::Jump);
    s.frames(20);  // 0.33 s after the release
    EXPECT_FALSE(s.controller->moveForward);
    EXPECT_GT(s.fight->attacking, 0.0f);
    s.frames(6);
    EXPECT_TRUE(s.controller->moveForward);
}

// Strikes on a touched criminal play their effect and a hit sound; the melee damage follows the ground,
// the air and super strength.
TEST(PlayerAttack, StrikesOnATouchedCriminal) {
    CombatStreet s(withCriminal());
    s.frames(2);
    EXPECT_TRUE(s.attack->touchingEnemy);
    EXPECT_EQ(s.attack->enemyTouched.get(), s.criminal);
    EXPECT_FLOAT_EQ(s.attack->meleeDamage, 14.0f);

    s.t.tap(InputButtons::Fire1);
    s.frames(8);
    EXPECT_TRUE(s.attack->leftFist);
    EXPECT_TRUE(s.attack->meleeAttacking);
    EXPECT_TRUE(s.attack->fxPlaying);
    EXPECT_EQ(s.fight->Left_Hand_Skill_Attack->playCount(), 1);
    EXPECT_EQ(s.fight->Hit_Sound->playCount(), 1);
    // The first strike flag of each kind lives 0.3 s, later ones 0.4 s.
    s.frames(20);
    EXPECT_FALSE(s.attack->leftFist);

    s.attack->superStrength = true;
    s.frames(1);
    EXPECT_FLOAT_EQ(s.attack->meleeDamage, 30.0f);

    CombatStreet::Setup setup;
    setup.hero.y = 150.0f;
    CombatStreet air(setup);
    EXPECT_FLOAT_EQ(air.attack->meleeDamage, 16.7f);
}

// A sword swing that touches a criminal shows blood once per window on the side of the last sway.
TEST(PlayerAttack, SwordBloodOncePerWindow) {
    CombatStreet s(withCriminal());
    s.frames(2);
    s.t.tap(InputButtons::Fire2);
    s.frames(8);  // the first blow at 0.1 s, after a sway to the left
    EXPECT_TRUE(s.attack->swordFighting);
    EXPECT_TRUE(s.attack->swordSwayLeft);
    BloodFX& left = *s.attack->bloodFXLeft;
    BloodFX& right = *s.attack->bloodFXRight;
    EXPECT_GT(left.bloodTime, 0.4f);
    EXPECT_TRUE(left.bloodObject->activeSelf());
    EXPECT_FLOAT_EQ(right.bloodTime, 0.0f);
    const float shown = left.bloodTime;
    s.frames(3);
    EXPECT_LT(left.bloodTime, shown);  // not shown again while the window touches
    EXPECT_EQ(s.fight->Sword_Skill_Attack->playCount(), 1);
    s.frames(40);
    EXPECT_FALSE(left.bloodObject->activeSelf());
}

// Against a guarding boss the strikes make no effects and no hit sound; 0.3 s after no enemy is
// touched the effects show again.
TEST(PlayerAttack, GuardingBossHidesTheEffects) {
    CombatStreet s(withCriminal());
    s.enemy().isBoss = true;
    s.enemy().takingHits = -1.0f;
    s.frames(2);
    const Renderer* fx = s.fight->Left_Hand_Skill_Attack->object().getComponent<Renderer>();
    EXPECT_FALSE(s.attack->allowFXRenderer);
    EXPECT_FALSE(fx->enabled());
    EXPECT_TRUE(s.attack->hitSound->mute);

    s.criminal->transform().setPosition({0.0f, 0.0f, 30.0f});
    s.frames(20);  // 0.3 s of hold, then the renderer hold
    EXPECT_FALSE(fx->enabled());
    s.frames(20);
    EXPECT_TRUE(fx->enabled());
    EXPECT_FALSE(s.attack->hitSound->mute);
    EXPECT_FALSE(s.attack->touchingEnemy);
}

// A dead criminal is let go at once and shows no effects.
TEST(PlayerAttack, DeadCriminalIsLetGo) {
    CombatStreet s(withCriminal());
    s.frames(2);
    s.enemy().health = 0.0f;
    s.enemy().dead = true;
    s.frames(1);
    EXPECT_FALSE(s.fight->Left_Hand_Skill_Attack->object().getComponent<Renderer>()->enabled());
    EXPECT_FALSE(s.attack->touchingEnemy);
    EXPECT_EQ(s.attack->enemyTouched.get(), nullptr);
}

// Trails follow the clip's trail events on the ground and stop at the stop; the sword shows in the
// hand while it swings and goes back once the clip has left the sword state.
TEST(FightMechanics, TrailsAndTheSwordInHand) {
    CombatStreet s;
    s.t.tap(InputButtons::Fire1);
    s.frames(3);  // past the left fist's trail event
    EXPECT_TRUE(s.fight->leftFistCombatTrail->emitting);
    EXPECT_FALSE(s.fight->rightFistCombatTrail->emitting);
    s.frames(30);
    EXPECT_FALSE(s.fight->leftFistCombatTrail->emitting);

    SceneObject* sword = s.t->find("Sword_Model");
    SceneObject* pack = s.t->find("Sword_Pack");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(sword, nullptr);  // off
    s.t.tap(InputButtons::Fire2);
    s.frames(2);
    sword = s.t->find("Sword_Model");
    ASSERT_NE(sword, nullptr);
    EXPECT_FALSE(pack->activeSelf());
    EXPECT_TRUE(sword->getComponent<TrailEmitter>()->emitting);
    s.frames(60);
    EXPECT_NE(s.heroState(), N::SwordFight);
    EXPECT_FALSE(sword->activeSelf());
    EXPECT_TRUE(pack->activeSelf());
}

// A playing strike effect stays where it started: its pivot leaves the limb tracker while it plays.
TEST(BoneTrackers, PlayingEffectStaysWhereItStarted) {
    CombatStreet s(withCriminal());
    s.frames(2);
    SceneObject& pivot = *s.t->find("Left_Hand_Skill_Pivot");
    SceneObject& tracker = *s.t->find("Left_Hand_Tracker");
    EXPECT_EQ(pivot.transform().parent(), &tracker.transform());
    // The trackers ride the figure's humanoid bones.
    const Transform* hand = s.animator->getBoneTransform(HumanBone::LeftHand);
    ASSERT_NE(hand, nullptr);
    EXPECT_LT((tracker.transform().position() - hand->position()).magnitude(), 1e-4f);
    s.t.tap(InputButtons::Fire1);
    s.frames(8);
    ASSERT_TRUE(s.fight->Left_Hand_Skill_Attack->isPlaying());
    EXPECT_EQ(pivot.transform().parent()->object().name(), "Bone_Trackers");
    s.frames(20);
    EXPECT_EQ(pivot.transform().parent(), &tracker.transform());
}

// A pedestrian counts while it stays in the hitbox and no longer once it leaves; a "Pedestrian" that is
// no pedestrian (a car) does not count.
TEST(PlayerAttack, TouchesPedestriansOnly) {
    for (bool walker : {true, false}) {
        SCOPED_TRACE(walker);
        CombatStreet s;
        SceneObject* ped = nullptr;
        s.t.build([&](World& w) {
            ped = &w.createObject("Ped");
            ped->setTag(Tags::Pedestrian);
            ped->transform().setPosition({0.0f, 0.0f, 1.2f});
            ped->addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
                c.setCenter({0.0f, 0.9f, 0.0f});
            });
            if (walker) ped->addComponent<PedestrianAI>();
        });
        s.frames(2);
        EXPECT_EQ(s.attack->touchingPed, walker);
        s.t.tap(InputButtons::Fire1);
        s.frames(8);
        EXPECT_EQ(s.attack->meleeAttacking, walker);
        ped->transform().setPosition({0.0f, 0.0f, 30.0f});
        s.frames(2);
        EXPECT_FALSE(s.attack->touchingPed);
    }
}

// The sword button shows only while the first playable's model is worn.
TEST(SwordButtonDisplay, FollowsTheFirstPlayable) {
    CombatStreet s;
    SceneObject* button = nullptr;
    s.t.build([&](World& w) { button = &w.createObject("SwordButton"); });
    auto* display = s.hero->getComponent<SwordButtonDisplay>();
    display->swordButton = button;
    s.frames(1);
    EXPECT_TRUE(button->activeSelf());
    display->player1Model->setActive(false);
    s.frames(1);
    EXPECT_FALSE(button->activeSelf());
}
