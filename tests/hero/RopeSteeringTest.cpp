/*
 * Lets the hero swing on the web and steers with the stick, to check which way the rope takes as
 * forward, when that choice is fixed and how its speed is bounded. The helper starts a new street
 * for each swing, so two runs that share the early stick differ by the late one alone.
 */
#include <gtest/gtest.h>

#include "WebFixture.h"
#include "hero/DirectionTimer.h"
#include "hero/RopeMechanics.h"
#include "hero/WebMechanics.h"
#include "platform/physics/RigidBody.h"

using namespace ch;
using namespace ch::test;

namespace {

struct Stick {
    float horizontal, vertical;
};

struct SwingEnd {
    Vector3 velocity;  // of the rope bone
    bool latched = false;
    bool forward = false;
};

/// A swing with one stick for its first 0.4 s (past the latch) and another for 0.2 s after.
SwingEnd swing(Stick early, Stick late) {
    WebStreet s(WebStreet::inTheAir());
    s.t.input().setStick(early.horizontal, early.vertical);
    s.holdWeb();
    // 24 frames are 0.4 s, past the 0.3 s at which the direction latches; 12 more are the 0.2 s.
    s.t.step(24);
    s.t.input().setStick(late.horizontal, late.vertical);
    s.t.step(12);
    return {s.bone->velocity(), s.rope->Set_Direction, s.rope->Forward};
}

}  // namespace

TEST(RopeSteering, TheStickEarlyInASwingBecomesForward) {
    struct Case {
        const char* name;
        Stick early;
        bool forward;
        Vector3 latePush;  // direction of a full forward stick after the latch
    } cases[] = {
        {"forward", {0, 1}, true, {0, 0, 1}},
        {"back", {0, -1}, false, {0, 0, -1}},
        {"straight sideways", {1, 0}, false, {0, 0, -1}},
        {"untouched", {0, 0}, true, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SwingEnd pushed = swing(c.early, {0, 1});
        EXPECT_TRUE(pushed.latched);
        EXPECT_EQ(pushed.forward, c.forward);
        // Subtracting the run with the stick centred removes gravity and the pull of the rope,
        // which leaves what the late stick added.
        const Vector3 push = pushed.velocity - swing(c.early, {0, 0}).velocity;
        EXPECT_GT(Vector3::Dot(push, c.latePush), 0.5f) << "the late stick pushes along the latched forward";
    }
}

TEST(RopeSteering, BeforeTheLatchTheStickSetsTheWayEveryFrame) {
    WebStreet s(WebStreet::inTheAir());
    auto& timer = *s.rig.rope->transform().parent()->object().getComponent<DirectionTimer>();
    s.holdWeb();
    s.t.input().setStick(0.0f, -1.0f);
    // 6 and 6 frames reach 0.2 s, still before the latch; the next 12 reach 0.4 s and cross it
    // with the stick held back.
    s.t.step(6);
    EXPECT_FALSE(s.rope->Set_Direction);
    EXPECT_FALSE(s.rope->Forward);
    s.t.input().setStick(0.0f, 1.0f);
    s.t.step(6);
    EXPECT_FALSE(s.rope->Set_Direction);
    EXPECT_TRUE(s.rope->Forward);
    s.t.input().setStick(0.0f, -1.0f);
    s.t.step(12);
    EXPECT_TRUE(s.rope->Set_Direction) << "0.3 s into the swing";
    EXPECT_FALSE(s.rope->Forward);
    s.t.input().setStick(0.0f, 1.0f);
    s.t.step(6);
    EXPECT_FALSE(s.rope->Forward) << "latched";

    // Off the rope the latch lets go and the timer starts again.
    s.releaseWeb();
    s.t.step(3);
    EXPECT_FALSE(s.rope->Set_Direction);
    EXPECT_TRUE(s.rope->Forward);
    EXPECT_EQ(timer.Direction_Timer, DirectionTimer::kLatchTime);
}

TEST(RopeSteering, TheRopeSpeedStaysIn30To35WhileTheRigRuns) {
    WebStreet s(WebStreet::inTheAir());
    s.rope->Rope_Speed = 3.0f;  // a fresh component's value
    s.holdWeb();
    s.steps(2);
    EXPECT_EQ(s.rope->Rope_Speed, 30.0f) << "3 + 4 from the start, kept to 30 from the rig's first frame";
    s.rope->Rope_Speed = 80.0f;
    // The clamp works in both directions: one step brings 80 down, as the first ones raised 7 to
    // 30.
    s.steps(1);
    EXPECT_EQ(s.rope->Rope_Speed, 35.0f);
}
