#include <gtest/gtest.h>

#include <algorithm>

#include "ControllerFixtures.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "platform/physics/RigidBody.h"

using namespace ch;
using namespace ch::test;

namespace {

size_t countObjects(World& w, const std::string& name) {
    size_t n = 0;
    for (const auto& o : w.objects())
        n += o->name() == name && !o->removalPending();
    return n;
}

}  // namespace

TEST(PlayerControllerState, FreshComponentHoldsTheDefaults) {
    TestWorld t;
    PlayerController& pc = *buildHeroOnFloor(t).hero.controller;
    EXPECT_EQ(pc.jumping.numberAndHeightOfJumps, (std::vector<float>{6.0f, 8.0f, 12.0f}));
    EXPECT_EQ(pc.jumping.doubleJumpHeight, 7.0f);
    EXPECT_EQ(pc.jumping.maxFallingSpeed, 90.0f);
    EXPECT_EQ(pc.gravity, 20.0f);
    EXPECT_EQ(pc.slopeLimit, 25.0f);
    ASSERT_EQ(pc.climbing.size(), 1u);
    EXPECT_FALSE(pc.climbing[0].has_value());  // a slot that holds no profile
    EXPECT_EQ(pc.swimming.scriptsToDisableOnEnter, (std::vector<std::string>{"LedgeClimbController"}));
    EXPECT_EQ(PlayerController::Climbing{}.scriptsToDisableOnGrab,
              (std::vector<std::string>{"LedgeClimbController"}));
    EXPECT_FALSE(pc.collisionLayers.contains(2));
    EXPECT_TRUE(pc.collisionLayers.contains(4));
    EXPECT_FALSE(pc.noWaterCollisionLayers.contains(4));
    EXPECT_EQ(pc.executionOrder(), PlayerController::kExecutionOrder);

    // The one hero setting that belongs to the engine: it outlives whatever it rides.
    EXPECT_TRUE(pc.object().survivesAncestorRemoval());
}

// Abilities write tuning in their frame step; the controller's frame step comes after them and copies it.
class TuningWriter : public Component {
    CH_COMPONENT(TuningWriter)
  public:
    float forwardSpeed = 0.0f;
    void onFrame() override {
        if (auto* pc = world().find("PlayerController")->getComponent<PlayerController>())
            pc->movement.forwardSpeed = forwardSpeed;
    }
};

TEST(PlayerControllerState, WorkingCopiesFollowTheRecordsAtEachFrameStep) {
    TestWorld t;
    HeroOnFloor scene = buildHeroOnFloor(t);
    PlayerController& pc = scene.pc();
    t.build([&](World& w) {
        w.createObject("Landing").addComponent<TuningWriter>().forwardSpeed = 0.0f;
        w.createObject("Web").addComponent<TuningWriter>().forwardSpeed = 6.5f;
    });
    t.step();  // start-up runs the switch-off reset once
    pc.grounded.maxGroundedRadius = 0.2f;
    pc.inMidAirFromWallJump = true;
    pc.attackState = 1;
    t.step();
    EXPECT_EQ(pc.forwardSpeed2, 6.5f);  // the last writer of the frame wins
    EXPECT_FLOAT_EQ(pc.maxGroundedRadius2, 0.1925f);
    EXPECT_EQ(pc.midAirMovementSpeedMultiple2, 0.0f);  // no air steering in a wall-jump flight
    EXPECT_EQ(pc.attacksToPerform, pc.attacking.air.numberAndStrengthOfMidAirAttacks);
    EXPECT_FLOAT_EQ(pc.jumpOutHeight2, -0.4f);

    // A record change shows only from the next frame step on.
    pc.jumping.doubleJumpHeight = 9.0f;
    pc.inMidAirFromWallJump = false;
    pc.attackState = 0;
    EXPECT_EQ(pc.doubleJumpHeight2, 7.0f);
    t.step();
    EXPECT_EQ(pc.doubleJumpHeight2, 9.0f);
    EXPECT_FLOAT_EQ(pc.midAirMovementSpeedMultiple2, 1.1f);
    EXPECT_EQ(pc.attacksToPerform, pc.attacking.ground.numberAndStrengthOfAttacks);
}

// What the switch-off reset clears and what it keeps, as every component that takes the body over
// relies on it.
TEST(PlayerControllerState, SwitchOffResetClearsTheMovementStateAndKeepsTheRest) {
    struct FlagCase {
        const char* name;
        bool PlayerController::*field;
        bool afterReset;
    };
    const FlagCase cleared[] = {
        {"inMidAirFromJump", &PlayerController::inMidAirFromJump, false},
        {"jumpEnabled", &PlayerController::jumpEnabled, false},
        {"jumpPossible", &PlayerController::jumpPossible, false},
        {"doubleJumpPossible", &PlayerController::doubleJumpPossible, true},
        {"inMidAirFromWallJump", &PlayerController::inMidAirFromWallJump, false},
        {"jumpPressed", &PlayerController::jumpPressed, false},
        {"middleWallJumpable", &PlayerController::middleWallJumpable, false},
        {"leftWallJumpable", &PlayerController::leftWallJumpable, false},
        {"rightWallJumpable", &PlayerController::rightWallJumpable, false},
        {"currentlyOnWall", &PlayerController::currentlyOnWall, false},
        {"currentlyClimbingWall", &PlayerController::currentlyClimbingWall, false},
        {"turnBack", &PlayerController::turnBack, false},
        {"back2", &PlayerController::back2, false},
        {"canCrouch", &PlayerController::canCrouch, false},
        {"crouching", &PlayerController::crouching, false},
        {"submergedEnough", &PlayerController::submergedEnough, false},
        {"inWater", &PlayerController::inWater, false},
        {"swimmingMovementTransferred", &PlayerController::swimmingMovementTransferred, true},
        {"enabledLastUpdate", &PlayerController::enabledLastUpdate, false},
    };
    const FlagCase kept[] = {
        {"Extra_Jump", &PlayerController::Extra_Jump, true},
        {"webDragJump", &PlayerController::webDragJump, true},
        {"moveForward", &PlayerController::moveForward, true},
        {"useSubVector", &PlayerController::useSubVector, true},
        {"sliding", &PlayerController::sliding, true},
        {"attackedInMidAir", &PlayerController::attackedInMidAir, true},
    };

    TestWorld t;
    HeroOnFloor scene = buildHeroOnFloor(t);
    PlayerController& pc = scene.pc();
    SceneObject* connector = nullptr;
    t.build([&](World& w) { connector = &w.createObject("Connector"); });
    t.step();
    ASSERT_EQ(pc.totalJumpNumber, 3);

    for (const FlagCase& c : cleared)
        pc.*c.field = !c.afterReset;
    for (const FlagCase& c : kept)
        pc.*c.field = c.afterReset;
    pc.moveDirection = {1.0f, 5.0f, 2.0f};
    pc.currentJumpNumber = 1;
    pc.moveSpeed = 4.0f;
    pc.swimDirection = {1.0f, 1.0f, 1.0f};
    pc.swimmingMovementSpeed = 3.0f;
    pc.slidingVector = {0.0f, 1.0f, 0.0f};
    pc.slideMovement = {0.0f, -1.0f, 0.0f};
    pc.slideSpeed = 3.0f;
    pc.currentAttackNumber = 2;
    pc.gravity = 45.0f;
    pc.movement.forwardSpeed = 0.0f;
    pc.emptyObject = connector;

    pc.setEnabled(false);

    for (const FlagCase& c : cleared)
        EXPECT_EQ(pc.*c.field, c.afterReset) << c.name;
    for (const FlagCase& c : kept)
        EXPECT_EQ(pc.*c.field, c.afterReset) << c.name << " is kept";
    EXPECT_EQ(pc.moveDirection, Vector3(1.0f, 0.0f, 2.0f));  // only the vertical speed restarts
    EXPECT_EQ(pc.currentJumpNumber, 3);                      // the next ground jump starts a chain
    EXPECT_EQ(pc.moveSpeed, 0.0f);
    EXPECT_EQ(pc.swimDirection, Vector3::zero());
    EXPECT_EQ(pc.swimmingMovementSpeed, 0.0f);
    EXPECT_EQ(pc.slidingVector, Vector3::zero());
    EXPECT_EQ(pc.slideMovement, Vector3::zero());
    EXPECT_EQ(pc.slideSpeed, 3.0f);
    EXPECT_EQ(pc.currentAttackNumber, 2);
    EXPECT_EQ(pc.gravity, 45.0f);
    EXPECT_EQ(pc.movement.forwardSpeed, 0.0f);
    EXPECT_EQ(pc.emptyObject.get(), connector);

    // Switching on again forgets any water contact.
    pc.inWater = true;
    pc.submergedEnough = true;
    pc.jumpPressed = true;
    pc.noCollisionWithWaterTimer = 0.0f;
    pc.noCollisionWithWaterSplashTimer = 0.0f;
    pc.setEnabled(true);
    EXPECT_FALSE(pc.inWater);
    EXPECT_FALSE(pc.submergedEnough);
    EXPECT_FALSE(pc.jumpPressed);
    EXPECT_EQ(pc.noCollisionWithWaterTimer, 5.0f);
    EXPECT_EQ(pc.noCollisionWithWaterSplashTimer, 5.0f);
}

TEST(PlayerControllerState, SwitchOffStopsARigidBodyHero) {
    TestWorld t;
    HeroOnFloor scene = buildHeroOnFloor(t, {.position = {0.0f, 3.0f, 0.0f}});
    RigidBody* body = nullptr;
    t.build([&](World&) {
        scene.hero.body->setEnabled(false);
        body = &scene.hero.root->addComponentWith<RigidBody>([](RigidBody& b) { b.setUseGravity(false); });
    });
    t.step();
    ASSERT_EQ(scene.pc().rigidBody.get(), body);
    body->setVelocity({1.0f, 2.0f, 3.0f});
    scene.pc().setEnabled(false);
    EXPECT_EQ(body->velocity(), Vector3::zero());
}

// The web boosts asked for while another component holds the controller switched off are served by the
// first frame step after it is switched back on; both in one frame end with the drag boost.
TEST(PlayerControllerState, BoostRequestsWaitForTheSwitchOnAndTheDragBoostComesLast) {
    struct Case {
        bool zip;
        bool drag;
        float verticalSpeed;
        size_t effects;
        float rise;  // the launch moves the capsule at once by the frame's share of each boost
    };
    const Case cases[] = {
        {true, false, 15.0f, 1, 15.0f / 60.0f},
        {false, true, 12.0f, 1, 12.0f / 60.0f},
        {true, true, 12.0f, 2, 27.0f / 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zip " << c.zip << ", drag " << c.drag);
        TestWorld t;
        SceneObject* effect = nullptr;
        t.build([&](World& w) {
            effect = &w.createTemplate("BoostEffect");
            effect->transform().setRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
        });
        HeroOnFloor scene = buildHeroOnFloor(
            t, {.configure = [&](PlayerController& pc) { pc.jumping.doubleJumpEffect = effect; }});
        PlayerController& pc = scene.pc();
        t.step(2);
        pressDown(t, *scene.pusher);  // settle the capsule on its skin

        pc.setEnabled(false);
        pc.Extra_Jump = c.zip;
        pc.webDragJump = c.drag;
        t.step(3);
        EXPECT_EQ(pc.Extra_Jump, c.zip);
        EXPECT_EQ(pc.webDragJump, c.drag);
        EXPECT_EQ(pc.moveDirection.y, 0.0f);

        pc.setEnabled(true);
        const float startHeight = scene.hero.root->transform().position().y;
        t.step();
        EXPECT_FALSE(pc.Extra_Jump);
        EXPECT_FALSE(pc.webDragJump);
        EXPECT_EQ(pc.moveDirection.y, c.verticalSpeed);
        EXPECT_TRUE(pc.inMidAirFromJump);
        EXPECT_TRUE(pc.doubleJumpPossible);  // a boost leaves the double jump available
        const float height = scene.hero.root->transform().position().y;
        EXPECT_NEAR(height - startHeight, c.rise, 0.01f);

        EXPECT_EQ(countObjects(t.world(), "BoostEffect"), c.effects);
        float highestEffect = -1.0f;
        for (const auto& o : t->objects()) {
            if (o->name() != "BoostEffect") continue;
            highestEffect = std::max(highestEffect, o->transform().position().y);
            EXPECT_EQ(o->transform().rotation(), effect->transform().rotation());
        }
        EXPECT_NEAR(highestEffect, height + 0.2f, 1e-4f);  // 0.2 above the body after its launch
    }
}

TEST(PlayerControllerState, BoostOutOfAWallJumpFlightLevelsTheBody) {
    TestWorld t;
    HeroOnFloor scene = buildHeroOnFloor(t);
    PlayerController& pc = scene.pc();
    t.step();
    scene.hero.root->transform().setRotation(Quaternion::Euler(20.0f, 70.0f, 10.0f));
    pc.inMidAirFromWallJump = true;
    pc.Extra_Jump = true;
    t.step();
    EXPECT_FALSE(pc.inMidAirFromWallJump);
    EXPECT_EQ(scene.hero.root->transform().rotation(), Quaternion::Euler(0.0f, 70.0f, 0.0f));
}

TEST(PlayerControllerState, FlightVectorFollowsTheStickAlongTheBodysForward) {
    struct Case {
        float horizontal, vertical;
        Vector3 expected;
    };
    // The body faces +x; forward speed 6.
    const Case cases[] = {
        {0.0f, 1.0f, {6.0f, 0.0f, 0.0f}},    // forward
        {-0.5f, 0.2f, {6.0f, 0.0f, 0.0f}},   // any forward push flies forward at full speed
        {0.0f, -1.0f, {-3.0f, 0.0f, 0.0f}},  // back: half speed backwards
        {1.0f, 0.0f, {-3.0f, 0.0f, 0.0f}},   // sideways counts as back
        {0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},    // centred
    };
    TestWorld t;
    // The body keeps its facing: no turning toward the stick.
    HeroOnFloor scene =
        buildHeroOnFloor(t, {.configure = [](PlayerController& pc) { pc.movement.rotationSpeed = 0.0f; }});
    scene.hero.root->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.horizontal << ", " << c.vertical);
        t.input().setStick(c.horizontal, c.vertical);
        t.step();
        EXPECT_EQ(scene.pc().moveDirection2, c.expected);
    }
}

TEST(PlayerControllerState, CountersCountStepsAndTheGatesHoldInWater) {
    TestWorld t;
    HeroOnFloor scene = buildHeroOnFloor(t, {.configure = withoutGravity});
    PlayerController& pc = scene.pc();
    t.physicsSteps(7);  // one physics step per frame, nothing touched
    float waterTimer = 5.0f;
    for (int k = 0; k < 7; ++k)
        waterTimer += 0.2f;
    EXPECT_EQ(pc.noCollisionTimer, 7.0f);
    EXPECT_EQ(pc.noCollisionWithPlatformTimer, 7.0f);
    EXPECT_EQ(pc.ranThroughUpdateCount, 7.0f);
    EXPECT_EQ(pc.noCollisionWithWaterTimer, 12.0f);
    EXPECT_EQ(pc.outOfWaterTimer, waterTimer);  // 32-bit sums, as the thresholds expect
    EXPECT_FALSE(pc.collidingWithWater);

    // In water the dry steps (the platform upkeep among them) stand still; the rest goes on.
    pc.inWater = true;
    t.physicsSteps(3);
    EXPECT_EQ(pc.noCollisionTimer, 10.0f);
    EXPECT_EQ(pc.noCollisionWithPlatformTimer, 7.0f);
    EXPECT_EQ(pc.ranThroughUpdateCount, 10.0f);

    // Switched off, nothing runs.
    pc.setEnabled(false);
    t.physicsSteps(4);
    EXPECT_EQ(pc.noCollisionTimer, 10.0f);
    EXPECT_EQ(pc.ranThroughUpdateCount, 10.0f);
}

// The fight lock-on needs an attack under way and a found enemy; a hero whose scene left the fight
// sensors unset simply has no lock-on.
TEST(PlayerControllerState, FightLockOnNeedsTheSensorAndAFoundEnemy) {
    struct Case {
        const char* name;
        bool wired;
        bool fighting;
        bool enemy;
        bool lockOn;
    };
    const Case cases[] = {
        {"fighting a found enemy", true, true, true, true},
        {"not fighting", true, false, true, false},
        {"no enemy found", true, true, false, false},
        {"sensors not set in the scene", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        HeroOnFloor scene = buildHeroOnFloor(t, {.wireSensors = c.wired});
        SceneObject* criminal = nullptr;
        t.build([&](World& w) { criminal = &w.createObject("Criminal"); });
        scene.hero.fight->fighting = c.fighting;
        if (c.enemy) scene.hero.enemyDetector->enemyFound = criminal;
        t.input().setStick(1.0f, 0.5f);
        t.step(2);
        const Vector3 direction = scene.pc().directionVector;
        EXPECT_EQ(direction.x == 0.0f, c.lockOn);  // the lock-on ignores "Horizontal"
        EXPECT_GT(direction.z, 0.0f);
    }
}
