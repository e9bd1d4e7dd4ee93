#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ClimbFixtures.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kRoof = 3.0f;  // m, the flat top of the climbable block; its front edge is at z = 0

struct WalkOffSetup {
    float startZ = -1.0f;
    Vector3 offset{};  // where the whole fixture stands
    bool snap = false;
    std::function<void(World&, Vector3)> extra{};
};

/// A climbable block 3 m high with its front edge at z = 0, the ground 3 m below, and the hero on the
/// block facing the edge.
std::unique_ptr<HeroScene> roofScene(const WalkOffSetup& setup) {
    const Vector3 o = setup.offset;
    return std::make_unique<HeroScene>(
        [&](World& w) {
            addBox(w, "Ground", o + Vector3(0.0f, -0.5f, 0.0f), {40.0f, 1.0f, 40.0f});
            addBox(w, "Block", o + Vector3(0.0f, kRoof * 0.5f, -3.0f), {6.0f, kRoof, 6.0f}, Tags::Climbable);
            if (setup.extra) setup.extra(w, o);
        },
        HeroSetup{.position = o + Vector3(0.0f, kRoof, setup.startZ), .configure = [&](PlayerController& pc) {
                      pc.climbing = {climbingProfile(Tags::Climbable)};
                      pc.climbing[0]->snapToCenterOfObject = setup.snap;
                      pc.climbing[0]->climbHorizontally = true;
                  }});
}

float yawOf(const HeroScene& s) {
    return s.body().rotation().eulerAngles().y;
}

}  // namespace

// Walking over the top edge, the hero turns round, is lowered to just below the edge (1.17 m below the
// grip 0.1 m under the top) and climbs from there, facing the block.
TEST(PlayerControllerWalkOff, TurnsRoundAndGrabsBackOnBelowTheEdge) {
    auto s = roofScene({});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(5);
    const float standing = s->position().y;  // on the top, in the capsule's skin
    setStick2(*s, 0.0f, 1.0f);
    ASSERT_GT(s->physicsStepsUntil([&] { return pc.turnBack; }, 60), 0);
    EXPECT_TRUE(pc.turnBackMiddle);
    EXPECT_FALSE(pc.currentlyClimbingWall);
    EXPECT_NEAR(pc.playerPosY, standing - 0.1f - 1.17f, 1e-3f);
    const int turn = s->physicsStepsUntil([&] { return pc.currentlyClimbingWall; }, 40);
    ASSERT_GT(turn, 0);
    EXPECT_LE(turn, 25);
    setStick2(*s, 0.0f, 0.0f);
    EXPECT_NEAR(yawOf(*s), 180.0f, 0.01f);
    EXPECT_LT(s->position().y, kRoof - 1.0f);
    EXPECT_GT(s->position().z, 0.0f);  // out in front of the face
    s->t.physicsSteps(20);
    EXPECT_TRUE(pc.currentlyClimbingWall);
    EXPECT_FALSE(pc.turnBack);
}

// What keeps a walker on the top: an idle stick, something waist-high ahead, ground within reach below
// either drop line, or a face under the edge no steeper than 45 degrees (the middle lines need more,
// and a straight edge gives the ledge cases nothing).
TEST(PlayerControllerWalkOff, BlockersLeaveTheHeroWalking) {
    struct Case {
        const char* name;
        float startZ;
        float stick;
        std::function<void(World&, Vector3)> extra;
    };
    const Case cases[] = {
        {"stick idle at the edge", -0.1f, 0.0f, {}},
        {"a rail at waist height past the edge", -1.0f, 1.0f,
         [](World& w, Vector3 o) {
             addBox(w, "Rail", o + Vector3(0.0f, kRoof + 0.5f, 0.4f), {6.0f, 0.2f, 0.1f});
         }},
        {"a ledge under the drop lines", -1.0f, 1.0f,
         [](World& w, Vector3 o) {
             addBox(w, "Ledge", o + Vector3(0.0f, kRoof - 1.2f, 0.75f), {6.0f, 0.4f, 1.5f});
         }},
        {"a 45 degree face under the edge", -1.0f, 1.0f,
         [](World& w, Vector3 o) {
             addSlopeBox(w, "Chamfer", o + Vector3(0.0f, kRoof - 0.3f, 0.3f), {0.0f, 0.0f, -1.0f}, 45.0f,
                         0.3f * std::sqrt(2.0f), 6.0f)
                 .setTag(Tags::Climbable);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = roofScene({.startZ = c.startZ, .extra = c.extra});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(5);
        setStick2(*s, 0.0f, c.stick);
        bool turned = false;
        for (int step = 0; step < 60; ++step) {
            s->t.physicsSteps(1);
            turned = turned || pc.turnBack || pc.currentlyClimbingWall;
        }
        EXPECT_FALSE(turned);
    }
}

// The turn moves the hero toward the hang point along the same path wherever the block stands (a
// spherical interpolation about the world's origin would not), with the capsule and with the snap;
// and a turn gets its whole time even when an earlier one was cut short with the timer part-way.
TEST(PlayerControllerWalkOff, TurnPathDoesNotDependOnWhereTheBlockStands) {
    for (bool snap : {false, true}) {
        SCOPED_TRACE(snap ? "snapping" : "not snapping");
        std::vector<Vector3> paths[2];
        const Vector3 offsets[2] = {{0.0f, 0.0f, 0.0f}, {300.0f, 0.0f, 200.0f}};
        for (int k = 0; k < 2; ++k) {
            auto s = roofScene({.offset = offsets[k], .snap = snap});
            PlayerController& pc = s->pc();
            s->t.physicsSteps(5);
            pc.turnBackTimer = 0.4f;  // left over from a turn ended by a jump
            setStick2(*s, 0.0f, 1.0f);
            ASSERT_GT(s->physicsStepsUntil([&] { return pc.turnBack; }, 60), 0);
            paths[k].push_back(s->position() - offsets[k]);
            for (int step = 0; step < 40 && pc.turnBack; ++step) {
                s->t.physicsSteps(1);
                paths[k].push_back(s->position() - offsets[k]);
            }
            EXPECT_GT(paths[k].size(), 7u);
        }
        ASSERT_EQ(paths[0].size(), paths[1].size());
        for (size_t k = 0; k < paths[0].size(); ++k)
            EXPECT_LT(Vector3::Distance(paths[0][k], paths[1][k]), 2e-3f) << "step " << k;
    }
}

// A rigid body far from the world's origin is carried along the straight line to the hang point.
TEST(PlayerControllerWalkOff, RigidBodyTurnsAlongAStraightLine) {
    const Vector3 offset(300.0f, 0.0f, 200.0f);
    auto s = roofScene({.offset = offset});
    s->useRigidBody(true);
    PlayerController& pc = s->pc();
    s->t.physicsSteps(5);
    setStick2(*s, 0.0f, 1.0f);
    ASSERT_GT(s->physicsStepsUntil([&] { return pc.turnBack; }, 60), 0);
    const Vector3 start = s->position();
    const Vector3 hang(pc.turnBackPoint.x, pc.playerPosY, pc.turnBackPoint.z);
    const Vector3 line = (hang - start).normalized();
    for (int step = 1; step <= 10 && pc.turnBack; ++step) {
        s->t.physicsSteps(1);
        const Vector3 off = s->position() - start;
        EXPECT_LT(Vector3::Cross(off, line).magnitude(), 2e-3f) << "step " << step;
        EXPECT_LT(off.magnitude(), (hang - start).magnitude() + 1e-3f) << "step " << step;
    }
}
