/*
 * Exercises the web drag: a press with nothing to pull, the boost in the air, the ground drag that
 * hauls in a ragdoll and puts it down, and the air fight that parents the hero to the criminal's
 * air spot. The tests hand a criminal to the drag's sensor, and the drag follows that sensor from
 * step to step. A kinematic root bone shows that the drag holds a ragdoll; the hero's parent and
 * his character body show whether he is held himself. The release after an air fight must happen
 * only once, or it would tear the hero from whatever holds him next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FrameBoostProbe.h"
#include "contract/AnimationNames.h"
#include "hero/DragEnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/GetUpMechanic.h"
#include "hero/WebDragMechanic.h"
#include "hero/WebMechanics.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioSource.h"
#include "world/EnemyAI.h"
#include "world/SARagdollTarget.h"

using namespace ch;
using namespace ch::test;

namespace {

/// A criminal with what the drag reads: its ragdoll (a root bone with a rigid body) and its air spot.
struct Criminal {
    // Plain pointers to objects that live in the world. They do not keep an object alive, so a
    // test that outlasts one has to hold a Ref.
    SceneObject* body = nullptr;
    EnemyAI* enemy = nullptr;
    SceneObject* bone = nullptr;
    RigidBody* boneBody = nullptr;
    SceneObject* airSpot = nullptr;
};

/// The hero on an empty street (or in the air over it); the drag sensor holds what the test gives it.
struct DragStreet : ProbedStreet {
    // The flag picks the default street, with a wall 7 m to the right for the web to catch, over
    // the one whose wall is 40 m off.
    explicit DragStreet(float height = 0.05f, bool buildingInReach = false)
        : ProbedStreet(buildingInReach ? inTheAir(height) : farFromWalls(height)) {
        drag = hero->getComponent<WebDragMechanic>();
        sensor = drag->dragEnemyDetector.get();
        fight = hero->getComponent<FightMechanics>();
        getUp = hero->getComponent<GetUpMechanic>();
    }
    Criminal criminal(Vector3 at) {
        Criminal c;
        t.build([&](World& w) {
            c.body = &w.createObject("Criminal");
            c.body->transform().setPosition(at);
            c.enemy = &c.body->addComponent<EnemyAI>();
            // The ragdoll is an object of its own and no child of the criminal, so pulling its
            // pelvis leaves the criminal's body where it is.
            SceneObject& ragdoll = w.createObject("Ragdoll");
            c.bone = &w.createObject("Pelvis", &ragdoll.transform());
            c.bone->transform().setPosition(at + Vector3{0.0f, 1.0f, 0.0f});
            c.boneBody = &c.bone->addComponent<RigidBody>();
            // The bone starts non-kinematic, so a later true can only come from the drag taking
            // hold. Without gravity it also stays 1 m up until something pulls it.
            c.boneBody->setKinematic(false);
            c.boneBody->setUseGravity(false);
            // A child of the criminal, 2 m up and 1 m nearer to the hero: a criminal at (0, 12, 4)
            // has it at (0, 14, 3).
            c.airSpot = &w.createObject("AirSpot", &c.body->transform());
            c.airSpot->transform().setPosition(at + Vector3{0.0f, 2.0f, -1.0f});
            c.enemy->enemyRagdollClone = &ragdoll;
            ragdoll.addComponentWith<SARagdollTarget>([&](SARagdollTarget& aim) {
                aim.pelvis = c.bone;
                aim.initialPelvisContain = &ragdoll;
                aim.initialPelvisRot = &ragdoll;
            });
            c.enemy->playerAirSpot = c.airSpot;
        });
        return c;
    }
    // Stores just the body, so the Criminal passed in need not outlive the call. Null empties the
    // sensor but leaves its oldEnemyDetected alone; a test that needs that field changed writes it
    // itself.
    void target(const Criminal* c) { sensor->enemyDetected = c ? c->body : nullptr; }
    WebDragMechanic* drag = nullptr;
    DragEnemyDetection* sensor = nullptr;
    FightMechanics* fight = nullptr;
    GetUpMechanic* getUp = nullptr;
};

}  // namespace

TEST(WebDrag, APressWithoutATargetOnlyPlaysThePullAndTheSound) {
    for (const bool inAir : {false, true}) {
        SCOPED_TRACE(inAir ? "in the air" : "on the ground");
        DragStreet s(inAir ? 12.0f : 0.05f);
        // Starts well above zero so that the reset shows. The bound of 0.05 below leaves room for
        // about two steps of 0.02 s.
        s.getUp->fallTime = 3.0f;
        s.tapStep(InputButtons::WebDrag);
        EXPECT_EQ(s.heroState(), inAir ? AnimStates::WebDragAir : AnimStates::WebDragGround);
        EXPECT_TRUE(s.drag->webSound->isPlaying());
        EXPECT_LT(s.getUp->fallTime, 0.05f) << "reset; the timer counts on from zero";
        EXPECT_EQ(s.probe->dragJumps, 0) << "no boost";
        EXPECT_FALSE(s.drag->dragged);
        EXPECT_FALSE(s.web->webDragged);
        s.steps(1);
        EXPECT_FALSE(s.fight->allowFighting) << "the pose holds the fight back";
    }
}

TEST(WebDrag, InTheAirWithATargetTheBoostAndTheLongCombo) {
    DragStreet s(12.0f);
    Criminal c = s.criminal({0.0f, 12.0f, 6.0f});
    s.target(&c);
    s.getUp->fallTime = 3.0f;
    s.tapStep(InputButtons::WebDrag);
    EXPECT_EQ(s.probe->dragJumps, 1);
    EXPECT_FLOAT_EQ(s.fight->skyFightTime, WebDragMechanic::kDraggedSkyFight);
    EXPECT_TRUE(s.web->webDragged);
    EXPECT_TRUE(s.drag->dragged);
    EXPECT_LT(s.getUp->fallTime, 0.05f) << "reset; the timer counts on from zero";
}

TEST(WebDrag, TheGroundDragPullsTheRagdollToTheSpotAndPutsItDown) {
    DragStreet s;
    Criminal c = s.criminal({0.0f, 0.0f, 6.0f});
    s.target(&c);
    s.tapStep(InputButtons::WebDrag);
    ASSERT_TRUE(s.drag->dragged);
    EXPECT_TRUE(c.enemy->isRagdoll);
    EXPECT_TRUE(c.boneBody->isKinematic());
    Vector3 last = c.bone->transform().position();
    s.steps(1);
    const Vector3 spot = s.drag->dragSpot->transform().position();
    // One step covers 13 x 0.02 = 0.26 m. The length alone says nothing of the direction, so the
    // next check asks that the distance to the spot shrinks.
    EXPECT_NEAR((c.bone->transform().position() - last).magnitude(), 13.0f * 0.02f, 1e-3f);
    EXPECT_LT(Vector3::Distance(c.bone->transform().position(), spot), Vector3::Distance(last, spot));
    // On the way the ragdoll turns to the spot, and its held pelvis with it.
    s.steps(1);
    const Transform& ragdoll = c.enemy->enemyRagdollClone->transform();
    const Vector3 toSpot = (s.drag->dragSpot->transform().position() - ragdoll.position()).normalized();
    // A dot product of 0.999 allows about 2.6 degrees between the two directions.
    EXPECT_GT(Vector3::Dot(ragdoll.forward(), toSpot), 0.999f);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation.
    EXPECT_GT(std::abs(Quaternion::Dot(c.bone->transform().rotation(), ragdoll.rotation())), 0.9999f);
    // The put-down may remove the ragdoll's bones; the criminal then stands where its root bone lay.
    const Ref<SceneObject> bone(c.bone);
    const Ref<SceneObject> body(c.body);
    // The cap keeps a drag that never ends from hanging the test. At 0.26 m a step, 100 steps
    // cover 26 m, far more than the 6 m to go.
    for (int i = 0; i < 100 && s.drag->dragged; ++i)
        s.steps(1);
    EXPECT_FALSE(s.drag->dragged);
    EXPECT_FALSE(c.enemy->isRagdoll) << "put down, it stops being a ragdoll";
    ASSERT_TRUE(bone || body);
    const Vector3 putDown = bone ? bone->transform().position() : body->transform().position();
    EXPECT_LT(Vector3::Distance(putDown, s.drag->dragSpotFloor->transform().position()), 0.2f);
}

TEST(WebDrag, AnyChangeOfTargetGivesThePreviousItsRagdollBack) {
    enum Change { NewCriminal, LetGoBySensor, Died };
    for (const Change change : {NewCriminal, LetGoBySensor, Died}) {
        SCOPED_TRACE(change);
        DragStreet s;
        Criminal first = s.criminal({0.0f, 0.0f, 8.0f});
        Criminal second = s.criminal({2.0f, 0.0f, 8.0f});
        s.target(&first);
        s.tapStep(InputButtons::WebDrag);
        s.steps(1);
        ASSERT_TRUE(first.boneBody->isKinematic());
        if (change == NewCriminal) {
            // A handover as the sensor reports it: the previous target moves to oldEnemyDetected
            // while the new one takes its place.
            s.sensor->oldEnemyDetected = first.body;
            s.target(&second);
        } else if (change == LetGoBySensor) {
            s.sensor->enemyDetected = nullptr;
            s.sensor->oldEnemyDetected = nullptr;
        } else {
            // The sensor goes on reporting the dead criminal, so the drag has to drop it by its
            // own check.
            first.enemy->dead = true;
        }
        s.steps(1);
        if (change == Died) {
            EXPECT_EQ(s.drag->enemyDetected.get(), nullptr) << "a dead target is dropped at once";
        } else {
            EXPECT_FALSE(first.boneBody->isKinematic());
        }
        // There was no second press: the running drag takes hold of the new target by itself.
        if (change == NewCriminal) {
            EXPECT_EQ(s.drag->enemyDetected.get(), second.body);
            EXPECT_TRUE(second.boneBody->isKinematic());
        }
    }
}

TEST(WebDrag, TheAirFightHoldsTheHeroAtTheAirSpotAndLetsGoOnce) {
    DragStreet s(12.0f);
    Criminal c = s.criminal({0.0f, 12.0f, 4.0f});
    s.target(&c);
    const Vector3 start = s.hero->transform().position();
    // No key is pressed here. A running fight time with a target in the air is enough to start the
    // hold.
    s.fight->fightingTime = 0.27f;
    s.steps(1);
    EXPECT_EQ(s.hero->transform().parent(), &c.airSpot->transform());
    EXPECT_FLOAT_EQ(c.enemy->beingAirFought, WebDragMechanic::kAirFoughtTime);
    EXPECT_FALSE(s.hero->getComponent<CharacterBody>()->enabled());
    // How much nearer the hero came in one step. The air spot is roughly 3.6 m away and he closes
    // in at 18 m/s, so 18 x 0.02 = 0.36 m is expected.
    const float homed = Vector3::Distance(start, c.airSpot->transform().position()) -
                        Vector3::Distance(s.hero->transform().position(), c.airSpot->transform().position());
    EXPECT_NEAR(homed, 18.0f * 0.02f, 0.05f);

    s.target(nullptr);
    s.steps(1);
    EXPECT_EQ(s.hero->transform().parent(), nullptr) << "the target lost, the hero is let go";
    EXPECT_TRUE(s.hero->getComponent<CharacterBody>()->enabled());
    EXPECT_TRUE(s.drag->unParentPlayer2);
    // Only once: whatever holds the hero next (a car, a platform) keeps it.
    SceneObject& holder = *c.body;
    s.hero->transform().setParent(&holder.transform());
    s.steps(2);
    EXPECT_EQ(s.hero->transform().parent(), &holder.transform());
}

TEST(WebDrag, AWebSwingWithAnEmptyDragSensorKeepsTheHeroOnTheRope) {
    DragStreet s(12.0f, true);
    Criminal c = s.criminal({0.0f, 12.0f, 4.0f});
    s.target(&c);
    s.fight->fightingTime = 0.27f;
    s.steps(1);
    s.target(nullptr);
    s.steps(1);  // the one release
    // The release is already spent, and the sensor stays empty through the whole swing. A drag
    // that let go again on each step would clear the hero's parent and switch his character body
    // back on, taking him off the rope.
    s.holdWeb();
    s.steps(20);
    ASSERT_TRUE(s.web->Webbing);
    const Transform* rope = s.hero->transform().parent();
    EXPECT_NE(rope, nullptr);
    s.steps(20);
    EXPECT_EQ(s.hero->transform().parent(), rope);
    EXPECT_FALSE(s.hero->getComponent<CharacterBody>()->enabled());
}
