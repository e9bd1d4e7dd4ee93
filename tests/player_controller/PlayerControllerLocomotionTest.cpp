#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MovementFixtures.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/SimpleGroundDetection.h"

using namespace ch;
using namespace ch::test;

namespace {

// Room to walk for a few seconds.
void wideFloor(World& w) {
    addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
}

// No floor, and no falling: the hero hangs where it is put.
void hovering(PlayerController& pc) {
    pc.jumping.maxFallingSpeed = 0.0f;
}

float yawOf(const Transform& t) {
    float yaw = t.eulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

}  // namespace

// The stick's reach is squared (half a push gives a quarter), and that and the run and crouch factors
// scale the speed the walk settles at. Side and forward speeds are equal here, so the stick's mix of
// sideways and forward weights leaves the target alone.
TEST(PlayerControllerLocomotion, StickReachRunAndCrouchScaleTheSpeed) {
    struct Case {
        const char* name;
        float stick;
        bool run;
        bool crouch;
        float reach;
        float speed;
    };
    const Case cases[] = {
        {"full push", 1.0f, false, false, 1.0f, 6.0f},
        {"half push", 0.5f, false, false, 0.25f, 1.5f},
        {"running", 1.0f, true, false, 1.0f, 6.0f * 1.3f},
        {"crouched", 1.0f, false, true, 1.0f, 6.0f * 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene s(wideFloor, {.configure = [](PlayerController& pc) {
                        pc.movement.sideSpeed = pc.movement.forwardSpeed;
                        pc.movement.running.useRunningButton = true;
                    }});
        s.t.physicsSteps(5);
        if (c.crouch) {
            s.t.input().tapKey(PlayerController::kCrouchKeyA);
            s.t.physicsSteps(2);
            ASSERT_TRUE(s.pc().crouching);
        }
        if (c.run) s.t.input().hold("Fire3");
        s.t.input().setStick(0.0f, c.stick);
        s.t.physicsSteps(150);
        EXPECT_NEAR(s.pc().directionVector.magnitude(), c.reach, 1e-6f);
        EXPECT_NEAR(s.pc().moveSpeed, c.speed, 1e-3f);
        const float before = s.position().z;
        s.t.physicsSteps(1);
        EXPECT_NEAR((s.position().z - before) / 0.02f, c.speed, 0.01f);
    }
}

// The build-up grows by acceleration x 0.01 per physics step with stick input (it may pass 1 for one
// step) and starts over whenever the stick is let go.
TEST(PlayerControllerLocomotion, AccelerationBuildsUpStepByStepAndStartsOverOnRelease) {
    struct Case {
        float acceleration;
        std::vector<float> rates;
    };
    const Case cases[] = {
        {50.0f, {0.5f, 1.0f, 1.0f, 1.0f}},
        {30.0f, {0.3f, 0.6f, 0.9f, 1.2f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "acceleration " << c.acceleration);
        HeroScene s(wideFloor,
                    {.configure = [&](PlayerController& pc) { pc.movement.acceleration = c.acceleration; }});
        s.t.physicsSteps(5);
        for (int round = 0; round < 2; ++round) {
            s.t.input().setStick(0.0f, 1.0f);
            float lastSpeed = 0.0f;
            for (size_t k = 0; k < c.rates.size(); ++k) {
                s.t.physicsSteps(1);
                EXPECT_NEAR(s.pc().accelerationRate, c.rates[k], 1e-5f) << "step " << k + 1;
                EXPECT_GT(s.pc().moveSpeed, lastSpeed);
                lastSpeed = s.pc().moveSpeed;
            }
            s.t.input().setStick(0.0f, 0.0f);
            s.t.physicsSteps(1);
            EXPECT_EQ(s.pc().accelerationRate, 0.0f);
            s.t.physicsSteps(20);
        }
    }
}

// On the ground a released stick lets the speed decay by 10 %, then 20 % of what is left and so on, to
// 0 in ten steps, the hero going on along its facing meanwhile; in the air the move stops at once.
TEST(PlayerControllerLocomotion, ReleasingTheStickDecaysTheWalkOnTheGroundAndStopsItInTheAir) {
    for (bool inAir : {false, true}) {
        SCOPED_TRACE(inAir ? "in the air" : "on the ground");
        HeroScene s(inAir ? nullptr : wideFloor, {.configure = inAir ? hovering : nullptr});
        PlayerController& pc = s.pc();
        s.t.physicsSteps(5);
        s.t.input().setStick(0.0f, 1.0f);
        s.t.physicsSteps(100);
        ASSERT_EQ(pc.grounded.currentlyGrounded, !inAir);
        float speed = pc.moveSpeed;
        ASSERT_GT(speed, 5.0f);

        s.t.input().setStick(0.0f, 0.0f);
        if (inAir) {
            const Vector3 before = s.position();
            s.t.physicsSteps(1);
            EXPECT_EQ(pc.moveSpeed, 0.0f);
            EXPECT_EQ(s.position(), before);
            continue;
        }
        float rate = 0.0f;
        for (int step = 1; step <= 10; ++step) {
            const float z = s.position().z;
            s.t.physicsSteps(1);
            rate += 0.1f;
            speed = std::max(0.0f, speed - speed * rate);
            EXPECT_FLOAT_EQ(pc.moveSpeed, speed) << "step " << step;
            EXPECT_GT(s.position().z, z) << "step " << step;
        }
        EXPECT_EQ(pc.moveSpeed, 0.0f);
    }
}

// The walk is camera-relative: with the camera turned to +x, the stick pushed forward moves the hero
// toward +x from the first step, while the body turns there only gradually.
TEST(PlayerControllerLocomotion, WalkFollowsTheCameraAtOnceAndTheBodyTurnsAfter) {
    SceneObject* camera = nullptr;
    HeroScene s([&](World& w) {
        wideFloor(w);
        camera = &w.createObject("Camera");
        camera->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    });
    s.pc().playerCamera = camera;
    s.t.physicsSteps(5);
    s.t.input().setStick(0.0f, 1.0f);

    float lastYaw = yawOf(s.body());
    for (int step = 1; step <= 60; ++step) {
        const Vector3 before = s.position();
        s.t.physicsSteps(1);
        const Vector3 moved = s.position() - before;
        EXPECT_GT(moved.x, 0.0f) << "step " << step;
        EXPECT_NEAR(moved.z, 0.0f, 1e-5f) << "step " << step;
        const float yaw = yawOf(s.body());
        if (step <= 3) {
            EXPECT_LT(yaw, 60.0f) << "step " << step;
        }
        EXPECT_GE(yaw, lastYaw) << "step " << step;
        lastYaw = yaw;
    }
    EXPECT_NEAR(lastYaw, 90.0f, 0.5f);
    EXPECT_NEAR(s.pc().bodyRotation, 90.0f, 1e-4f);
}

// A single lock pins the body to its line (in the air too) and faces it along the line a thousandth of
// a degree off the axis; both locks walk camera-relative again but move nowhere.
TEST(PlayerControllerLocomotion, SideScrollLocksPinTheBodyAndFaceItAlongTheLine) {
    struct Case {
        const char* name;
        bool lockX, lockZ, flip, inAir;
        float horizontal;
        float yaw;       // target
        Vector3 travel;  // direction of the move, or zero
    };
    const Case cases[] = {
        {"x lock, stick right", true, false, false, false, 1.0f, 180.001f, {0.0f, 0.0f, -1.0f}},
        {"x lock in the air", true, false, false, true, 1.0f, 180.001f, {0.0f, 0.0f, -1.0f}},
        {"z lock, stick left", false, true, false, false, -1.0f, -90.001f, {-1.0f, 0.0f, 0.0f}},
        {"z lock flipped, stick right", false, true, true, false, 1.0f, 270.001f, {-1.0f, 0.0f, 0.0f}},
        {"both locks", true, true, false, false, 1.0f, 90.0f, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene s(c.inAir ? nullptr : wideFloor, {.configure = [&](PlayerController& pc) {
                        if (c.inAir) hovering(pc);
                        PlayerController::Movement::SideScrolling& scroll = pc.movement.sideScrolling;
                        scroll.lockMovementOnXAxis = c.lockX;
                        scroll.lockMovementOnZAxis = c.lockZ;
                        scroll.flipAxisRotation = c.flip;
                        scroll.xValue = 2.0f;
                        scroll.zValue = -1.0f;
                    }});
        auto expectPinned = [&] {
            if (c.lockX) {
                EXPECT_EQ(s.position().x, 2.0f);
            }
            if (c.lockZ) {
                EXPECT_EQ(s.position().z, -1.0f);
            }
        };
        s.t.physicsSteps(2);
        expectPinned();

        s.t.input().setStick(c.horizontal, 0.0f);
        s.t.physicsSteps(80);
        EXPECT_NEAR(s.pc().bodyRotation, c.yaw, 1e-4f);
        const Vector3 before = s.position();
        s.t.physicsSteps(1);
        const Vector3 moved = s.position() - before;
        expectPinned();
        if (c.travel == Vector3::zero()) {
            EXPECT_NEAR(Vector3(moved.x, 0.0f, moved.z).magnitude(), 0.0f, 1e-6f);
        } else {
            // The locked speed, along the line.
            EXPECT_NEAR(Vector3::Dot(moved, c.travel) / 0.02f, 6.0f * (c.inAir ? 1.1f : 1.0f), 0.05f);
        }
    }
}

// While fighting on the ground the walk is held: only the melee lunge moves the hero, 2.5 units per
// second along its facing. Off the ground the lunge comes on top of the walk. Under the lock-on the
// walk ignores "Horizontal" and the controller does not turn the body (here the camera faces +x).
TEST(PlayerControllerLocomotion, FightHoldLeavesOnlyTheLungeAndTheLockOnDoesNotTurn) {
    struct Case {
        const char* name;
        bool lunge, fighting, onFightGround, lockOn;
        Vector3 velocity;
    };
    // Under the lock-on the stick (1, 0.5) reaches 0.25 with a forward weight of 0.25.
    const Case cases[] = {
        {"lunge while held", true, false, true, false, {0.0f, 0.0f, 2.5f}},
        {"fighting while held", false, true, true, false, {0.0f, 0.0f, 0.0f}},
        {"lunge on top of the walk", true, false, false, false, {0.0f, 0.0f, 6.0f + 2.5f}},
        {"lock-on", false, false, false, true, {6.0f * 0.25f * 0.25f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* criminal = nullptr;
        SceneObject* camera = nullptr;
        HeroScene s([&](World& w) {
            wideFloor(w);
            criminal = &w.createObject("Criminal");
            camera = &w.createObject("Camera");
            camera->transform().setRotation(Quaternion::Euler(0.0f, c.lockOn ? 90.0f : 0.0f, 0.0f));
        });
        PlayerController& pc = s.pc();
        pc.playerCamera = camera;
        pc.moveForward = c.lunge;
        s.hero.enemyDetector->playerFighting = c.fighting;
        s.hero.fightGround->isGrounded = c.onFightGround;
        if (c.lockOn) {
            s.hero.fight->fighting = true;
            s.hero.enemyDetector->enemyFound = criminal;
        }
        s.t.physicsSteps(5);  // the lock-on's turning speed of 0 is in force before the stick moves
        s.t.input().setStick(c.lockOn ? 1.0f : 0.0f, c.lockOn ? 0.5f : 1.0f);
        s.t.physicsSteps(150);
        const Vector3 before = s.position();
        s.t.physicsSteps(1);
        const Vector3 velocity = (s.position() - before) / 0.02f;
        EXPECT_NEAR(velocity.x, c.velocity.x, 0.01f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-3f);
        EXPECT_NEAR(velocity.z, c.velocity.z, 0.01f);
        EXPECT_NEAR(yawOf(s.body()), 0.0f, 1e-3f);
    }
}

// In flight the move is the flight vector: forward at the forward speed, with no fall.
TEST(PlayerControllerLocomotion, FlightMovesByTheFlightVector) {
    HeroScene s(nullptr, {.configure = [](PlayerController& pc) {
                    pc.useSubVector = true;
                    pc.movement.forwardSpeed = 50.0f;
                }});
    s.t.physicsSteps(5);
    s.t.input().setStick(0.0f, 1.0f);
    s.t.physicsSteps(3);
    const Vector3 before = s.position();
    s.t.physicsSteps(1);
    EXPECT_EQ(s.position() - before, Vector3(0.0f, 0.0f, 50.0f * 0.02f));
    EXPECT_LT(s.pc().moveDirection.y, 0.0f);  // gravity goes on, but the flight move does not use it
}
