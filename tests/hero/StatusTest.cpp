#include <gtest/gtest.h>

#include <cmath>

#include "CombatFixture.h"
#include "contract/BoneNames.h"
#include "contract/InputNames.h"
#include "game_state/PauseGame.h"
#include "hero/FreezePlayer.h"
#include "hero/GetUpMechanic.h"
#include "hero/InGamePlayablesDisplay.h"
#include "hero/PlayerStatus.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/RigidBody.h"
#include "player_controller/PlayerController.h"

using namespace ch;
using namespace ch::test;

// Health and stamina read 0..100 from the next frame on; health at 0 is death.
TEST(PlayerStatus, ClampsAndDeath) {
    struct Case {
        float health;
        float reads;
        bool dead;
    } cases[] = {{130.0f, 100.0f, false},
                 {-5.0f, 0.0f, true},
                 {0.0f, 0.0f, true},
                 {0.5f, 0.5f, false},
                 {std::nanf(""), 0.0f, true}};  // a broken write never reads as full health
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        CombatStreet s;
        s.status->health = c.health;
        s.status->stamina = 250.0f;
        s.frames(1);
        EXPECT_FLOAT_EQ(s.status->health, c.reads);
        EXPECT_FLOAT_EQ(s.status->stamina, 100.0f);
        EXPECT_EQ(s.status->dead, c.dead);
    }
}

// A sword strike at 25 stamina leaves 15; regeneration starts 1 s after the spending and adds 40 a
// second, up to 100.
TEST(PlayerStatus, StaminaRegeneratesAfterASecond) {
    CombatStreet s;
    s.status->stamina = s.status->staminaSet = 25.0f;
    s.status->staminaDelayTime = 5.0f;  // spent just now
    s.frames(1);
    s.t.tap(InputButtons::Fire2);
    for (int i = 0; i < 20 && s.status->stamina > 20.0f; ++i)
        s.frames(1);  // up to the blow
    ASSERT_FLOAT_EQ(s.status->stamina, 15.0f);
    s.frames(59);  // just under a second since the strike
    EXPECT_FLOAT_EQ(s.status->stamina, 15.0f);
    s.frames(31);  // half a second of regeneration
    EXPECT_NEAR(s.status->stamina, 35.0f, 0.1f);
    s.frames(150);
    EXPECT_FLOAT_EQ(s.status->stamina, 100.0f);
}

// The hero dies while wearing playable 7: frozen at once, the seventh ragdoll instead of the model
// after 0.1 s (and no more model switching), and after 5 s the end screen with the pause owner told
// that a full-screen menu owns the screen, every frame from then on.
TEST(PlayerStatus, DeathSequence) {
    struct Case {
        const char* name;
        bool duringMission;
    } cases[] = {{"died", false}, {"mission failed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatStreet s;
        auto* playables = s.hero->getComponent<InGamePlayablesDisplay>();
        playables->playableInUse = 7;
        s.status->duringMission = c.duringMission;
        s.status->health = 0.0f;
        s.frames(1);
        EXPECT_TRUE(s.freeze->playerFrozen);
        EXPECT_FALSE(s.controller->enabled());
        EXPECT_FALSE(s.hero->getComponent<CharacterBody>()->enabled());
        EXPECT_TRUE(s.status->playerModel->activeSelf());

        s.frames(6);  // 0.1 s
        EXPECT_FALSE(s.status->playerModel->activeSelf());
        EXPECT_FALSE(playables->allowActivation);
        for (int i = 0; i < PlayerStatus::kRagdollCount; ++i)
            EXPECT_EQ(s.status->playableRagdolls[static_cast<size_t>(i)]->activeSelf(), i == 6) << i;

        auto* pause = s.manageHUD->getComponent<PauseGame>();
        s.frames(290);  // just under 5 s
        EXPECT_FALSE(pause->usingOtherMenu);
        EXPECT_FALSE(s.diedCanvas->activeSelf());
        s.frames(5);
        EXPECT_TRUE(pause->usingOtherMenu);
        EXPECT_EQ(s.diedCanvas->activeSelf(), !c.duringMission);
        EXPECT_EQ(s.missionFailedCanvas->activeSelf(), c.duringMission);
        pause->usingOtherMenu = false;
        s.frames(1);
        EXPECT_TRUE(pause->usingOtherMenu);
        EXPECT_FLOAT_EQ(s.t->timeScale(), 0.0f);  // the pause owner froze the game
    }
}

// A playable number outside 1..16 switches no ragdoll on; the model still hides.
TEST(PlayerStatus, UnknownPlayableHasNoRagdoll) {
    for (int playable : {0, 17}) {
        SCOPED_TRACE(playable);
        CombatStreet s;
        s.hero->getComponent<InGamePlayablesDisplay>()->playableInUse = playable;
        s.status->health = 0.0f;
        s.frames(10);
        EXPECT_FALSE(s.status->playerModel->activeSelf());
        for (const Ref<SceneObject>& ragdoll : s.status->playableRagdolls)
            EXPECT_FALSE(ragdoll->activeSelf());
    }
}

// A ragdoll falls: the figure's bones are jointed bodies that come down onto the street, the head
// below the standing hips.
TEST(PlayerStatus, RagdollFallsOntoTheStreet) {
    CombatStreet s;
    s.status->health = 0.0f;
    s.frames(150);
    SceneObject& ragdoll = *s.status->playableRagdolls[0];
    ASSERT_TRUE(ragdoll.activeInHierarchy());
    const std::vector<RigidBody*> bodies = ragdoll.getComponentsInChildren<RigidBody>();
    EXPECT_GE(bodies.size(), 15u);
    EXPECT_EQ(ragdoll.getComponentsInChildren<ConeTwistJoint>().size(), bodies.size() - 1);
    const Transform* head = nullptr;
    for (const RigidBody* b : bodies) {
        const Vector3 p = b->transform().position();
        EXPECT_GT(p.y, -0.05f) << b->object().name();
        if (b->object().name() == Bones::Head) head = &b->transform();
    }
    ASSERT_NE(head, nullptr);
    EXPECT_LT(head->position().y, 0.9f);
}

// A death in a fall squash keeps the squash: frozen by the squash, no ragdoll, but the end screen comes.
TEST(PlayerStatus, SquashedDeathKeepsTheSquash) {
    CombatStreet s;
    auto& getUp = *s.hero->getComponent<GetUpMechanic>();
    getUp.squashed = true;
    s.status->health = 0.0f;
    s.frames(10);
    EXPECT_TRUE(s.freeze->playerFrozen);
    EXPECT_TRUE(s.status->playerModel->activeSelf());
    EXPECT_FALSE(s.status->playableRagdolls[0]->activeSelf());
    s.frames(300);
    EXPECT_TRUE(s.diedCanvas->activeSelf());
}

// The freeze switches its four things once each way, so others may switch them in between.
TEST(FreezePlayer, SwitchesOnceEachWay) {
    CombatStreet s;
    SceneObject* stick = nullptr;
    SceneObject* buttons = nullptr;
    s.t.build([&](World& w) {
        stick = &w.createObject("WalkRegion");
        buttons = &w.createObject("AllButtons");
    });
    s.freeze->walkRegion = stick;
    s.freeze->allButtons = buttons;
    auto* body = s.hero->getComponent<CharacterBody>();

    s.freeze->playerFrozen = true;
    s.frames(1);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(s.controller->enabled());
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_FALSE(buttons->activeSelf());
    stick->setActive(true);
    s.frames(2);
    EXPECT_TRUE(stick->activeSelf());

    s.freeze->playerFrozen = false;
    s.frames(1);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(s.controller->enabled());
    EXPECT_TRUE(buttons->activeSelf());
    buttons->setActive(false);
    s.frames(2);
    EXPECT_FALSE(buttons->activeSelf());
}
