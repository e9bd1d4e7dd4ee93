/*
 * Checks how scripted button, key, stick and look pad input reaches components. A test sets the
 * input through the test world, and the next step makes it visible through the world's own input,
 * which the components read in their callbacks. Presses and releases are edges that last for one
 * frame, however many physics steps that frame holds.
 */
#include <gtest/gtest.h>

#include "contract/InputNames.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

TEST(Input, EdgesBelongToTheFrameAndEveryPhysicsStepSeesThem) {
    TestWorld t;
    struct Reader : Component {
        CH_COMPONENT(Reader)
      public:
        int downsInPhysics = 0, upsInPhysics = 0, downsInFrame = 0;
        void onPhysicsStep() override {
            // The bool counts as 0 or 1, so the sum is the number of steps that saw the edge.
            downsInPhysics += world().input().getButtonDown("Jump");
            upsInPhysics += world().input().getButtonUp("Jump");
        }
        void onFrame() override { downsInFrame += world().input().getButtonDown("Jump"); }
    };
    Reader* r = nullptr;
    t.build([&](World& w) { r = &w.createObject("R").addComponent<Reader>(); });
    t.step(1, 0.05f);
    t.input().hold("Jump");
    t.step(1, 0.06f);  // three physics steps in this frame
    EXPECT_EQ(r->downsInPhysics, 3);
    EXPECT_EQ(r->downsInFrame, 1);
    // The button is still held, but the press edge has passed, so the count stays at 1.
    t.step(1, 0.05f);
    EXPECT_EQ(r->downsInFrame, 1);
    EXPECT_TRUE(t->input().getButton("Jump"));
    t.input().release("Jump");
    // This frame is long enough for just one physics step, so the release is counted once.
    t.step(1, 0.02f);
    EXPECT_EQ(r->upsInPhysics, 1);
    // A tap puts press and release into the same frame: both edges show, yet the button does not
    // read as held.
    t.input().tap("Jump");
    t.step(1, 0.02f);
    EXPECT_TRUE(t->input().getButtonDown("Jump") && t->input().getButtonUp("Jump"));
    EXPECT_FALSE(t->input().getButton("Jump"));
}

TEST(Input, AxesKeysAndSwitchingTheControlsOff) {
    TestWorld t;
    t.input().setStick(0.5f, -1.0f);
    t.input().holdKey(KeyCode::Web);
    t.input().setLookPad(true, {3, -2});
    t.step();
    auto& in = t->input();
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(in.getAxisRaw("Vertical"), -1.0f);
    EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 3.0f);
    // An unknown axis name reads as zero.
    EXPECT_FLOAT_EQ(in.getAxis("Unknown"), 0.0f);
    EXPECT_TRUE(in.getKeyDown(KeyCode::Web));
    EXPECT_TRUE(in.lookPadPressed());
    // This works at once, without another step, and hides the stick and key that are still held.
    in.setEnabled(false);
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(in.getKey(KeyCode::Web));
}

// A key press taken by one handler is not there for the next one in that frame; the plain edge still
// is, and the next frame starts clean.
TEST(Input, AKeyPressIsTakenOncePerFrame) {
    TestWorld t;
    struct Taker : Component {
        CH_COMPONENT(Taker)
      public:
        int taken = 0, seen = 0;
        void onFrame() override {
            // Taking comes before the plain read, so the second counter proves that taking leaves
            // the edge in place.
            taken += world().input().takeKeyDown(KeyCode::Escape);
            seen += world().input().getKeyDown(KeyCode::Escape);
        }
    };
    Taker *a = nullptr, *b = nullptr;
    t.build([&](World& w) {
        a = &w.createObject("A").addComponent<Taker>();
        b = &w.createObject("B").addComponent<Taker>();
    });
    t.input().tapKey(KeyCode::Escape);
    t.step();
    // Only the sum is checked, so the test does not depend on which component runs first.
    EXPECT_EQ(a->taken + b->taken, 1);
    EXPECT_EQ(a->seen + b->seen, 2);
    t.input().holdKey(KeyCode::Escape);  // held on: one new press
    t.step(3);
    EXPECT_EQ(a->taken + b->taken, 2);
}
