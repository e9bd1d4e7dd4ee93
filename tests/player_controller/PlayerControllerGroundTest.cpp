#include <gtest/gtest.h>

#include <cmath>

#include "MovementFixtures.h"

using namespace ch;
using namespace ch::test;

namespace {

// A ledge whose top is at height 0 and whose edge runs along z at x = 0; nothing below it.
void ledge(World& w) {
    addBox(w, "Ledge", {-2.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
}

}  // namespace

// At the edge of a ledge only the outer probes of the ring (r and 0.75 r off centre) reach the ledge:
// a capsule stands there, with the slope angle of the empty centre probe (90); a rigid body needs
// ground under its centre.
TEST(PlayerControllerGround, OuterProbeGroundsACapsuleAtALedgeEdgeButNotARigidBody) {
    struct Case {
        const char* name;
        bool rigidBody;
        float x;  // of the hero's centre; the edge is at 0
        bool grounded;
    };
    const Case cases[] = {
        {"capsule over the edge", false, 0.12f, true},
        {"rigid body over the edge", true, 0.12f, false},
        {"rigid body over the ledge", true, -0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene s(ledge, {.position = {c.x, c.rigidBody ? 0.06f : 0.1f, 0.0f}});
        if (c.rigidBody) {
            s.useRigidBody();
            s.pc().gravity = 0.0f;  // kinematic: it stays where it was put
        }
        s.t.physicsSteps(20);
        EXPECT_NEAR(s.position().x, c.x, 1e-3f);
        EXPECT_EQ(s.pc().grounded.currentlyGrounded, c.grounded);
        if (!c.rigidBody) {
            EXPECT_FLOAT_EQ(s.pc().raycastSlopeAngle, 90.0f);
            EXPECT_FALSE(s.pc().sliding);
        }
    }
}

// The gutter test compares the world z of the two faces' normals: a gutter whose faces face each other
// along z holds the hero; the same gutter turned by 90 degrees goes unseen, and the hero slides.
TEST(PlayerControllerGround, GutterFacingAlongZHoldsTheHeroAndAlongXItSlides) {
    struct Case {
        const char* name;
        Vector3 across;
        bool between;
    };
    const Case cases[] = {
        {"faces facing along z", Vector3::forward(), true},
        {"faces facing along x", Vector3::right(), false},
    };
    for (Surface kind : {Surface::Mesh, Surface::Box})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " on a " << surfaceName(kind));
            HeroScene s(
                [&](World& w) { addGutter(w, "Gutter", Vector3::zero(), c.across, 30.0f, 3.0f, 8.0f, kind); },
                {.position = {0.0f, 0.3f, 0.0f}});
            s.t.physicsSteps(5);
            int slidingSteps = 0;
            for (int step = 0; step < 20; ++step) {
                s.t.physicsSteps(1);
                EXPECT_TRUE(s.pc().grounded.currentlyGrounded);
                EXPECT_EQ(s.pc().inBetweenSlidableSurfaces, c.between);
                slidingSteps += s.pc().sliding;
            }
            EXPECT_EQ(slidingSteps, c.between ? 0 : 20);
            // A level crease counts as uphill. Across the sliding faces the front and back probes
            // land at the same height, a tie that a box's rounded hit points break either way.
            if (c.between || kind == Surface::Mesh) {
                EXPECT_EQ(s.pc().jumpPossible, c.between);
            }
        }
}

// Steeper than the slope limit (25) the hero slides downhill ever faster; at 20 degrees it stands.
// Ramps rising along z and along x, of triangles and of boxes: on a steep box ramp rising along x a
// noisy normal would pass the gutter test now and then, pausing the slide and allowing a jump.
TEST(PlayerControllerGround, SlidesDownASteepRampFasterAndFasterAndStandsOnAGentleOne) {
    for (Surface kind : {Surface::Mesh, Surface::Box})
        for (Vector3 uphill : {Vector3::forward(), Vector3::right()})
            for (float degrees : {20.0f, 30.0f, 60.0f}) {
                SCOPED_TRACE(testing::Message() << degrees << " degrees up along (" << uphill.x << ", "
                                                << uphill.z << ") on a " << surfaceName(kind));
                const float run = 5.0f;
                const float surface = run * std::tan(degrees * Mathf::Deg2Rad);
                HeroScene s(
                    [&](World& w) {
                        addRamp(w, "Ramp", Vector3::zero(), uphill, degrees, 12.0f, 6.0f, kind);
                    },
                    {.position = uphill * run + Vector3::up() * (surface + 0.05f)});
                s.body().setRotation(Quaternion::LookRotation(uphill));
                s.t.physicsSteps(10);
                const bool steep = degrees > s.pc().slopeLimit;
                float lastAlong = Vector3::Dot(s.position(), uphill);
                float lastDrop = 0.0f;
                float lastSpeed = s.pc().slideSpeed;
                for (int step = 0; step < 15; ++step) {
                    s.t.physicsSteps(1);
                    const float along = Vector3::Dot(s.position(), uphill);
                    const float drop = lastAlong - along;
                    EXPECT_TRUE(s.pc().grounded.currentlyGrounded);
                    EXPECT_EQ(s.pc().sliding, steep);
                    EXPECT_FALSE(s.pc().inBetweenSlidableSurfaces);
                    if (steep) {
                        EXPECT_GT(drop, lastDrop);
                        EXPECT_GT(s.pc().slideSpeed, lastSpeed);
                    } else {
                        EXPECT_NEAR(drop, 0.0f, 1e-4f);
                    }
                    lastAlong = along;
                    lastDrop = drop;
                    lastSpeed = s.pc().slideSpeed;
                }
                EXPECT_EQ(s.pc().jumpPossible, !steep);  // it faces uphill, where sliding forbids a jump
            }
}

// Walking down a walkable slope faster than gravity pulls, the hero keeps touching it in every step.
TEST(PlayerControllerGround, WalkingDownARampKeepsTheHeroOnIt) {
    for (Surface kind : {Surface::Mesh, Surface::Box}) {
        SCOPED_TRACE(surfaceName(kind));
        const float degrees = 20.0f;
        const float z = 6.0f;
        const float surface = z * std::tan(degrees * Mathf::Deg2Rad);
        HeroScene s(
            [&](World& w) {
                addRamp(w, "Ramp", Vector3::zero(), Vector3::forward(), degrees, 12.0f, 6.0f, kind);
            },
            {.position = {0.0f, surface + 0.02f, z}});
        s.t.physicsSteps(10);
        s.t.input().setStick(0.0f, -1.0f);  // downhill
        s.t.physicsSteps(10);
        const float startZ = s.position().z;
        for (int step = 0; step < 30; ++step) {
            s.t.physicsSteps(1);
            EXPECT_TRUE(s.pc().grounded.currentlyGrounded) << "step " << step;
            EXPECT_EQ(s.pc().noCollisionTimer, 0.0f) << "step " << step;
        }
        EXPECT_LT(s.position().z, startZ - 1.5f);  // it did walk down
    }
}

// Gravity and its caps: the falling speed stops at the cap, and a cap of 0 holds the hero in the air.
// A rigid body that falls is moved by position with its velocity held near 0; its cap holds as well.
TEST(PlayerControllerGround, FallingSpeedStopsAtItsCap) {
    struct Case {
        float cap;
        bool rigidBody;
    };
    for (const Case c : {Case{90.0f, false}, Case{40.0f, false}, Case{0.0f, false}, Case{40.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "cap " << c.cap << (c.rigidBody ? ", rigid body" : ""));
        HeroScene s(nullptr,
                    {.configure = [&](PlayerController& pc) { pc.jumping.maxFallingSpeed = c.cap; }});
        if (c.rigidBody) s.useRigidBody().setKinematic(false);
        s.t.physicsSteps(2);
        // 20 per second squared reaches 90 in 225 steps.
        s.t.physicsSteps(240);
        EXPECT_EQ(s.pc().moveDirection.y, -c.cap);
        const float height = s.position().y;
        s.t.physicsSteps(1);
        EXPECT_NEAR(height - s.position().y, c.cap * 0.02f, 1e-3f);
    }
}

// Under a ceiling at 1.7 a crouched hero has no room to stand: a "Jump" release stays pending and no
// gravity is taken while it is; a boost into the ceiling is a head hit, which holds the vertical
// speed at 0.
TEST(PlayerControllerGround, HeadHitAndAPendingJumpHoldTheVerticalSpeed) {
    HeroScene s([](World& w) { addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}); });
    PlayerController& pc = s.pc();
    s.t.physicsSteps(5);
    s.t.input().tapKey(PlayerController::kCrouchKeyA);
    s.t.physicsSteps(2);
    ASSERT_TRUE(pc.crouching);
    s.t.build([](World& w) { addBox(w, "Ceiling", {0.0f, 1.8f, 0.0f}, {4.0f, 0.2f, 4.0f}); });
    s.t.physicsSteps(2);
    ASSERT_FALSE(pc.canCrouchToAction);
    EXPECT_FLOAT_EQ(pc.moveDirection.y, -pc.gravity * 0.02f);  // standing: one step of gravity

    s.t.input().tap("Jump");
    s.t.physicsSteps(1);
    EXPECT_TRUE(pc.jumpPressed);
    EXPECT_FALSE(pc.inMidAirFromJump);
    s.t.physicsSteps(1);
    EXPECT_EQ(pc.moveDirection.y, 0.0f);
    s.t.physicsSteps(11);  // the release is forgotten: gravity again
    EXPECT_FALSE(pc.jumpPressed);
    EXPECT_FLOAT_EQ(pc.moveDirection.y, -pc.gravity * 0.02f);

    pc.Extra_Jump = true;
    const int frames = s.stepUntil([&] { return pc.headHit; }, 10);
    ASSERT_GT(frames, 0);
    s.t.physicsSteps(1);
    EXPECT_EQ(pc.moveDirection.y, 0.0f);
    EXPECT_LT(s.position().y + s.hero.body->height() + 0.08f, 1.7f + 1e-3f);
}
