#include <gtest/gtest.h>

#include "ControllerFixtures.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"

using namespace ch;
using namespace ch::test;

// A wall-jump flight ends (body levelled) at the first contact after five contact-free physics steps;
// a contact sooner is still the take-off wall. The hero floats clear of the floor (landing would end
// the flight too) and touches a ceiling.
TEST(PlayerControllerContacts, WallJumpFlightIsLevelledAtTheFirstContactAfterFiveFreeSteps) {
    struct Case {
        int freeSteps;
        bool levelled;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(testing::Message() << c.freeSteps << " free steps");
        TestWorld t;
        HeroOnFloor scene =
            buildHeroOnFloor(t, {.position = {0.0f, 0.5f, 0.0f}, .configure = withoutGravity});
        t.build([&](World& w) { addBox(w, "Ceiling", {0.0f, 2.85f, 0.0f}, {4.0f, 0.5f, 4.0f}); });
        PlayerController& pc = scene.pc();
        Transform& body = scene.hero.root->transform();
        BodyPusher& pusher = *scene.pusher;
        auto touchCeiling = [&] {
            pusher.push = {0.0f, 0.5f, 0.0f};
            t.physicsSteps(1);
            pusher.push = Vector3::zero();
        };
        t.physicsSteps(2);
        touchCeiling();
        ASSERT_EQ(pc.noCollisionTimer, 0.0f);

        const Quaternion tilted = Quaternion::Euler(15.0f, 40.0f, 10.0f);
        body.setRotation(tilted);
        pc.inMidAirFromWallJump = true;
        t.physicsSteps(c.freeSteps);
        EXPECT_EQ(body.rotation(), tilted);

        touchCeiling();
        EXPECT_EQ(pc.noCollisionTimer, 0.0f);
        t.step(1, 0.001f);  // a frame step without a physics step
        EXPECT_EQ(pc.inMidAirFromWallJump, !c.levelled);
        EXPECT_EQ(body.rotation(), c.levelled ? Quaternion::Euler(0.0f, 40.0f, 0.0f) : tilted);
    }
}

// The floor is high above height 0, so a contact at the feet reads as ground only when the body's
// bottom is really followed.
TEST(PlayerControllerContacts, CollidingWithWallFollowsEachContact) {
    TestWorld t;
    constexpr float kFloor = 10.0f;
    Hero hero;
    BodyPusher* pusherPtr = nullptr;
    t.build([&](World& w) {
        addBox(w, "Roof", {0.0f, kFloor - 0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        addBox(w, "Wall", {0.9f, kFloor + 1.5f, 0.0f}, {0.4f, 3.0f, 4.0f});
        hero = buildHero(w, {.position = {0.0f, kFloor + 0.5f, 0.0f}});
        pusherPtr = &hero.root->addComponent<BodyPusher>();
    });
    PlayerController& pc = *hero.controller;
    BodyPusher& pusher = *pusherPtr;
    t.physicsSteps(2);

    auto push = [&](Vector3 by) {
        pusher.push = by;
        t.physicsSteps(1);
        pusher.push = Vector3::zero();
    };
    push({0.5f, 0.0f, 0.0f});  // into the wall, high on the body
    EXPECT_EQ(pc.noCollisionTimer, 0.0f);
    EXPECT_TRUE(pc.collidingWithWall);

    push({-0.5f, 0.0f, 0.0f});
    push({0.0f, -1.0f, 0.0f});  // down onto the roof: a low contact
    EXPECT_EQ(pc.noCollisionTimer, 0.0f);
    EXPECT_FALSE(pc.collidingWithWall);
    t.physicsSteps(1);
    EXPECT_NEAR(pc.colliderBottom.y, hero.root->transform().position().y, 0.05f);
    EXPECT_NEAR(pc.colliderBottom.y, kFloor, 0.1f);

    push({0.0f, 0.5f, 0.0f});
    push({0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(pc.collidingWithWall);
}

// A vertical wall met head-on slides at the slope limit; ground under the feet gives no slide.
TEST(PlayerControllerContacts, SlidingDataOfWallAndFloorContacts) {
    for (float limit : {25.0f, 60.0f, 90.0f}) {
        SCOPED_TRACE(testing::Message() << "slope limit " << limit);
        TestWorld t;
        HeroOnFloor scene =
            buildHeroOnFloor(t, {.position = {0.0f, 0.5f, 0.0f}, .configure = withoutGravity});
        t.build([&](World& w) { addBox(w, "Wall", {0.9f, 1.5f, 0.0f}, {0.4f, 3.0f, 4.0f}); });
        PlayerController& pc = scene.pc();
        t.physicsSteps(2);
        pc.slopeLimit = limit;
        pc.wallJumping.allowWallJumping = false;  // it would hang the floating hero on the wall
        // Floating without gravity, the hero moves along its facing: straight into the wall.
        scene.hero.root->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        t.input().setStick(1.0f, 0.0f);
        t.physicsSteps(30);
        ASSERT_GT(pc.moveDirection.x, 0.0f);
        EXPECT_EQ(pc.noCollisionTimer, 0.0f);
        EXPECT_FLOAT_EQ(pc.slidingAngle, limit);
        EXPECT_NEAR(pc.collisionSlopeAngle, 90.0f, 0.01f);

        t.input().setStick(0.0f, 0.0f);
        scene.pusher->push = {-0.5f, -1.0f, 0.0f};
        t.physicsSteps(1);
        EXPECT_EQ(pc.slidingVector, Vector3::zero());
        EXPECT_NEAR(pc.collisionSlopeAngle, 0.0f, 0.01f);
    }
}

TEST(PlayerControllerContacts, SteepSlopeGivesItsNormalAsTheSlidingVector) {
    TestWorld t;
    HeroOnFloor scene = buildHeroOnFloor(t, {.position = {0.0f, 3.0f, 0.0f}});
    t.build([&](World& w) {
        SceneObject& slope = addBox(w, "Slope", {0.0f, 1.0f, 0.0f}, {6.0f, 0.5f, 6.0f});
        slope.transform().setRotation(Quaternion::Euler(0.0f, 0.0f, 40.0f));
    });
    PlayerController& pc = scene.pc();
    t.physicsSteps(2);
    scene.pusher->push = {0.0f, -2.0f, 0.0f};
    t.physicsSteps(1);
    EXPECT_NEAR(pc.collisionSlopeAngle, 40.0f, 0.5f);
    EXPECT_NEAR(pc.slidingVector.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(pc.slidingVector, Vector3::up()), 40.0f, 0.5f);
}

TEST(PlayerControllerContacts, RigidBodyHeroTakesItsContactsFromCollisions) {
    TestWorld t;
    Hero hero;
    t.build([&](World& w) {
        addBox(w, "Deck", {0.0f, -0.5f, 0.0f}, {6.0f, 1.0f, 6.0f}, "Platform");
        hero = buildHero(w, {.position = {0.0f, 0.3f, 0.0f}});
        hero.body->setEnabled(false);
        hero.root->addComponentWith<RigidBody>(
            [](RigidBody& b) { b.setConstraints(RigidBody::FreezeRotation); });
        hero.root->addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
            c.setRadius(0.27f);
            c.setHeight(1.8f);
            c.setCenter({0.0f, 0.9f, 0.0f});
        });
    });
    PlayerController& pc = *hero.controller;
    t.physicsSteps(2);
    ASSERT_TRUE(pc.rigidBody);
    t.physicsSteps(30);  // falls onto the deck and rests there
    EXPECT_LT(pc.noCollisionTimer, 2.0f);
    EXPECT_NEAR(pc.contactPoint.y, 0.0f, 0.05f);
    EXPECT_NEAR(pc.collisionSlopeAngle, 0.0f, 1.0f);
    ASSERT_NE(hero.root->transform().parent(), nullptr);  // the deck is a platform
    EXPECT_EQ(hero.root->transform().parent()->object().name(), PlayerController::kConnectorName);
}

// Staying in a water volume keeps the water-contact counters at 0, unless swimming is not allowed.
TEST(PlayerControllerContacts, WaterVolumeKeepsTheWaterCountersAtZero) {
    for (bool allowSwimming : {true, false}) {
        SCOPED_TRACE(testing::Message() << "allowSwimming " << allowSwimming);
        TestWorld t;
        HeroOnFloor scene = buildHeroOnFloor(t);
        PlayerController& pc = scene.pc();
        pc.swimming.allowSwimming = allowSwimming;
        t.build([&](World& w) {
            addBox(w, "Water", {0.0f, 0.5f, 0.0f}, {4.0f, 2.0f, 4.0f}, "Untagged", true)
                .setLayer(kWaterLayer);
        });
        t.physicsSteps(3);
        EXPECT_EQ(pc.noCollisionWithWaterTimer == 0.0f, allowSwimming);
        EXPECT_EQ(pc.noCollisionWithWaterSplashTimer == 0.0f, allowSwimming);
        EXPECT_EQ(pc.collidingWithWater, allowSwimming);
    }
}
