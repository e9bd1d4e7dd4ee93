#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "MovementFixtures.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kHangHeight = 10.0f;  // where the hero meets the walls, far above any floor
constexpr float kWallGap = 0.3f;      // from the hero's position to the wall's face, ahead (+z)

/// A wall 20 m tall across x from `left` to `right`, its face `kWallGap` ahead of the hero's start.
SceneObject& addWall(World& w, float left = -3.0f, float right = 3.0f,
                     const std::string& tag = Tags::Untagged) {
    return addBox(w, "Wall", {(left + right) * 0.5f, kHangHeight, kWallGap + 0.2f},
                  {right - left, 20.0f, 0.4f}, tag);
}

/// A wall whose face has the given steepness, leaning back from the hero; the face is `kWallGap`
/// ahead at the hero's feet.
SceneObject& addLeaningWall(World& w, float steepness) {
    const float lean = (90.0f - steepness) * Mathf::Deg2Rad;
    const Vector3 normal(0.0f, std::sin(lean), -std::cos(lean));
    const Vector3 up(0.0f, std::cos(lean), std::sin(lean));
    const Vector3 foot(0.0f, kHangHeight - 0.5f, kWallGap - 0.5f * std::tan(lean));
    SceneObject& wall = addBox(w, "Wall", foot + up * 5.0f - normal * 0.2f, {6.0f, 10.0f, 0.4f});
    wall.transform().setRotation(Quaternion::FromToRotation(Vector3::back(), normal));
    return wall;
}

}  // namespace

// The airborne hero pushed against a wall is caught only with enough stick, on a steep enough face,
// clear of the floor, with the middle column and one side column on the wall, not on a climbable
// surface and not on the ground.
TEST(PlayerControllerWalls, CatchNeedsStickSteepWallRoomBelowAndTwoColumns) {
    struct Case {
        const char* name;
        float stick;
        std::function<void(World&)> terrain;
        bool caught;
        bool gravity = false;
        bool climbingProfile = false;
    };
    const auto floorBelow = [](float depth) {
        return [depth](World& w) {
            addWall(w);
            addBox(w, "Floor", {0.0f, kHangHeight - depth - 0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
        };
    };
    const Case cases[] = {
        {"full stick", 1.0f, [](World& w) { addWall(w); }, true},
        {"stick 0.72 reaches half", 0.72f, [](World& w) { addWall(w); }, true},
        {"stick 0.70 stays below half", 0.70f, [](World& w) { addWall(w); }, false},
        // A face built at exactly 80 measures a hair under it (the angle is taken by acos).
        {"steepness just over 80", 1.0f, [](World& w) { addLeaningWall(w, 80.01f); }, true},
        {"steepness just under 80", 1.0f, [](World& w) { addLeaningWall(w, 79.99f); }, false},
        {"steepness 79", 1.0f, [](World& w) { addLeaningWall(w, 79.0f); }, false},
        {"floor 0.25 below", 1.0f, floorBelow(0.25f), false},
        {"floor 0.35 below", 1.0f, floorBelow(0.35f), true},
        {"wall under the middle and the right column", 1.0f, [](World& w) { addWall(w, -0.1f, 3.0f); }, true},
        {"wall under the middle column only", 1.0f, [](World& w) { addWall(w, -0.1f, 0.1f); }, false},
        {"climbable wall", 1.0f, [](World& w) { addWall(w, -3.0f, 3.0f, Tags::Climbable); }, false, false,
         true},
        {"standing on the ground", 1.0f,
         [](World& w) {
             addWall(w);
             addBox(w, "Floor", {0.0f, kHangHeight - 0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene s(c.terrain,
                    {.position = {0.0f, kHangHeight, 0.0f}, .configure = [&](PlayerController& pc) {
                         // Probes 0.8 long: a hero resting against a wall that leans back still
                         // reaches it with the top probe.
                         pc.wallJumping.spaceOnWallNeededToWallJumpLength = 0.3f;
                         if (!c.gravity) pc.gravity = 0.0f;
                         if (c.climbingProfile) pc.climbing = {climbingProfile(Tags::Climbable)};
                     }});
        s.t.physicsSteps(3);
        s.t.input().setStick(0.0f, c.stick);
        const int caughtAt = s.physicsStepsUntil([&] { return s.pc().currentlyOnWall; }, 40);
        EXPECT_EQ(caughtAt > 0, c.caught) << "caught at step " << caughtAt;
        if (c.climbingProfile) {
            EXPECT_FALSE(s.pc().middleWallJumpable);
        }
    }
}

// Caught, the hero turns its back to the wall and hangs there without gravity, sliding down ever
// faster, and drops off after 2 s without a jump; with either body.
TEST(PlayerControllerWalls, HangTurnsAwaySlidesFasterAndDropsAfterTwoSeconds) {
    for (bool rigid : {false, true}) {
        SCOPED_TRACE(rigid ? "rigid body" : "capsule");
        HeroScene s([](World& w) { addWall(w); }, {.position = {0.0f, kHangHeight, 0.0f}});
        if (rigid) s.useRigidBody();
        s.t.physicsSteps(1);
        s.t.input().setStick(0.0f, 1.0f);
        ASSERT_GT(s.physicsStepsUntil([&] { return s.pc().currentlyOnWall; }, 30), 0);
        PlayerController& pc = s.pc();
        EXPECT_EQ(pc.wallNormal, Vector3::back());

        int hangSteps = 1;  // the catching step
        float lastY = s.position().y;
        float lastDrop = 0.0f;
        bool facedAway = false;
        while (pc.currentlyOnWall && hangSteps < 200) {
            s.t.physicsSteps(1);
            if (!pc.currentlyOnWall) break;
            ++hangSteps;
            const float drop = lastY - s.position().y;
            EXPECT_GT(drop, lastDrop) << "step " << hangSteps;
            EXPECT_NEAR(drop, pc.slideDownSpeed2 * World::kFixedDeltaTime, 1e-4f) << "step " << hangSteps;
            EXPECT_EQ(pc.moveDirection, Vector3::zero());
            lastY = s.position().y;
            lastDrop = drop;
            facedAway = facedAway || Quaternion::Angle(s.body().rotation(),
                                                       Quaternion::LookRotation(pc.wallNormal)) < 1.0f;
            // Held at the wall: the hang point creeps off it until the body no longer touches it.
            EXPECT_GT(s.position().z, kWallGap - 0.27f - 0.15f) << "step " << hangSteps;
            EXPECT_LT(s.position().z, kWallGap - 0.27f + 0.01f) << "step " << hangSteps;
        }
        EXPECT_TRUE(facedAway);
        EXPECT_GE(hangSteps, 100);
        EXPECT_LE(hangSteps, 101);
        EXPECT_GT(pc.wallJumpTimer, pc.wallJumping.wallJumpTimeLimit);
    }
}

// "Jump" released on the wall leaves it along the new facing at 6 ahead and 10 up; five contact-free
// steps later the flight's horizontal speed fades, and the next contact levels the body.
TEST(PlayerControllerWalls, WallJumpLeavesAwayFromTheWallFadesAndLevelsAtTheNextContact) {
    HeroScene s(
        [](World& w) {
            addWall(w);
            addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        },
        {.position = {0.0f, kHangHeight, 0.0f}});
    PlayerController& pc = s.pc();
    s.t.physicsSteps(1);
    s.t.input().setStick(0.0f, 1.0f);
    ASSERT_GT(s.physicsStepsUntil([&] { return s.pc().currentlyOnWall; }, 30), 0);
    ASSERT_GT(s.physicsStepsUntil([&] { return !pc.turningToWall; }, 60), 0);
    s.t.physicsSteps(5);
    ASSERT_TRUE(pc.currentlyOnWall);
    s.t.input().setStick(0.0f, 0.0f);

    s.t.input().tap(InputButtons::Jump);  // pressed and released in one frame
    s.t.physicsSteps(1);
    EXPECT_TRUE(pc.currentlyOnWall);  // the release is seen by the next physics step
    s.t.physicsSteps(1);
    EXPECT_FALSE(pc.currentlyOnWall);
    EXPECT_TRUE(pc.inMidAirFromWallJump);
    EXPECT_NEAR(pc.wallJumpDirection.z, -6.0f, 0.05f);
    EXPECT_NEAR(pc.wallJumpDirection.y, 10.0f, 1e-4f);
    EXPECT_NEAR(pc.moveDirection.y, 10.0f - pc.gravity * World::kFixedDeltaTime, 1e-3f);

    float lastZ = s.position().z;
    float lastSpeed = -pc.wallJumpDirection.z;
    for (int step = 0; step < 20; ++step) {
        s.t.physicsSteps(1);
        EXPECT_LT(s.position().z, lastZ) << "step " << step;  // away from the wall
        const float speed = -pc.wallJumpDirection.z;
        if (pc.jumpedOffWallForWallJump) {
            EXPECT_LT(speed, lastSpeed) << "step " << step;
        } else {
            EXPECT_EQ(speed, lastSpeed) << "step " << step;
        }
        EXPECT_NEAR(pc.wallJumpDirection.y, 10.0f, 1e-4f);
        lastZ = s.position().z;
        lastSpeed = speed;
    }
    EXPECT_TRUE(pc.jumpedOffWallForWallJump);

    s.body().setRotation(Quaternion::Euler(12.0f, 180.0f, -7.0f));
    ASSERT_GT(s.physicsStepsUntil([&] { return !pc.inMidAirFromWallJump; }, 200), 0);
    EXPECT_EQ(s.body().rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

// A flight whose original direction points straight back along the facing has a direction factor of
// 0; the steering divides by it and must not send infinities into the move.
TEST(PlayerControllerWalls, SteeringOfAFlightStraightBackStaysFinite) {
    HeroScene s(nullptr, {.position = {0.0f, kHangHeight, 0.0f}, .configure = withoutGravity});
    PlayerController& pc = s.pc();
    s.t.physicsSteps(6);  // contact-free long enough for the flight to steer
    pc.inMidAirFromWallJump = true;
    pc.wallJumpDirection = {0.0f, 10.0f, -6.0f};
    pc.originalWallJumpDirection = {0.0f, 0.0f, -1.0f};  // d = -1 along the hero's forward (+z)
    for (int step = 0; step < 10; ++step) {
        s.t.physicsSteps(1);
        ASSERT_TRUE(pc.jumpedOffWallForWallJump);
        ASSERT_TRUE(pc.wallJumpDirection.isFinite()) << "step " << step;
        ASSERT_TRUE(s.position().isFinite()) << "step " << step;
    }
    EXPECT_LT(s.position().z, -0.5f);  // it still flies
}

// The body outline follows the collider for both bodies; only a hero with a rigid body gets the
// rigid-body move's wall flags, and `touchingWall` only with the wall hang switched off.
TEST(PlayerControllerWalls, OutlineAndWallFlagsOfBothBodies) {
    struct Case {
        const char* name;
        bool rigid;
        bool allowWallJumping;
        bool touching;
    };
    const Case cases[] = {
        {"capsule", false, false, false},
        {"rigid body with the wall hang", true, true, false},
        {"rigid body without the wall hang", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene s(
            [](World& w) {
                addWall(w);
                addBox(w, "Floor", {0.0f, kHangHeight - 0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
            },
            {.position = {0.0f, kHangHeight, 0.0f}});
        if (c.rigid) s.useRigidBody(false);
        PlayerController& pc = s.pc();
        pc.wallJumping.allowWallJumping = c.allowWallJumping;
        s.t.physicsSteps(3);
        // Standing on the floor right in front of the wall.
        s.body().setPosition({0.0f, kHangHeight, kWallGap - 0.28f});
        s.t.physicsSteps(5);
        EXPECT_NEAR(pc.colliderBottom.y, s.position().y, 0.02f);
        EXPECT_NEAR(pc.colliderTop.y, s.position().y + 1.8f, 0.02f);
        EXPECT_NEAR(pc.colliderFront.z - pc.colliderBack.z, 2.0f * 0.27f, 1e-3f);
        EXPECT_LT(pc.noCollisionTimer, 5.0f);
        EXPECT_TRUE(pc.middleTouchingWall);
        EXPECT_EQ(pc.touchingWall, c.touching);
        if (!c.rigid) {
            EXPECT_FALSE(pc.pushingThroughWall || pc.inCorner || pc.colliderInWall);
        }
    }
}
