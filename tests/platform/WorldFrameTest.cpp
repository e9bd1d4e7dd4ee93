/*
 * Checks how a World advances: the order of callbacks within a frame, how many fixed physics steps
 * a frame gets, which delta time a callback sees, and which components take part. Most tests
 * create objects inside build, advance with step(frames, dt), then compare journal entries written
 * by Recorder components or values kept by a probe. Creation and switching write to the journal
 * too, so several tests skip, filter or clear entries before comparing. Where components share one
 * journal, their separate callbacks become a single sequence.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/Recorder.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

/// Records its routine's progress into the same journal as the steps.
class RoutineRecorder : public Recorder {
    CH_COMPONENT(RoutineRecorder)
  public:
    void onStart() override {
        Recorder::onStart();
        // The routine waits before its first note, so the frame that starts it records no
        // "routine" entry. From the next frame on it resumes between onFrame and onLateFrame.
        startRoutine(perFrame());
    }
    Routine perFrame() {
        for (;;) {
            co_await nextFrame();
            note("routine");
        }
    }
};

// Copies the entries from index `from` to the end; `from` must not exceed the journal's size.
std::vector<std::string> framePart(const std::vector<std::string>& j, size_t from) {
    return {j.begin() + static_cast<long>(from), j.end()};
}

}  // namespace

TEST(WorldFrame, StepsRunInTheFixedOrder) {
    TestWorld t;
    RoutineRecorder* r = nullptr;
    t.build([&](World& w) { r = &w.createObject("A").addComponent<RoutineRecorder>(); });
    EXPECT_EQ(*r->journal, (std::vector<std::string>{"r:create", "r:on"}));
    // A frame of 0.02 s equals the fixed step, so exactly one physics entry is expected in each
    // frame.
    t.step(1, 0.02f);
    EXPECT_EQ(framePart(*r->journal, 2),
              (std::vector<std::string>{"r:start", "r:physics", "r:frame", "r:late"}));
    size_t mark = r->journal->size();
    t.step(1, 0.02f);
    EXPECT_EQ(framePart(*r->journal, mark),
              (std::vector<std::string>{"r:physics", "r:frame", "r:routine", "r:late"}));
}

TEST(WorldFrame, PhysicsStepsPerFrame) {
    struct Case {
        float dt;
        // Time left over after a frame's steps carries into the next. At 0.05 s, the first frame
        // runs 2 steps and keeps 0.01 s; the second then has 0.06 s and runs 3.
        std::vector<int> stepsPerFrame;
    } cases[] = {
        {0.01f, {0, 1, 0, 1, 0, 1}},        {0.02f, {1, 1, 1, 1, 1, 1}},      {0.05f, {2, 3, 2, 3, 2, 3}},
        {1.0f / 60.0f, {0, 1, 1, 1, 1, 1}}, {1.0f, {16, 17, 16, 17, 17, 16}},  // capped at 0.333 s of
                                                                               // simulated time a frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        // A new world for each case starts with no leftover time from the previous one.
        TestWorld t;
        std::vector<int> got;
        for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            uint64_t before = t->physicsStepCount();
            t.step(1, c.dt);
            got.push_back(static_cast<int>(t->physicsStepCount() - before));
        }
        EXPECT_EQ(got, c.stepsPerFrame);
    }
}

TEST(WorldFrame, TimeScaleZeroRunsNoPhysicsAndFixedDeltaInsidePhysics) {
    TestWorld t;
    struct Probe : Component {
        CH_COMPONENT(Probe)
      public:
        // -1 cannot be a real delta, so a callback that never ran would fail the comparison.
        float physicsDt = -1, frameDt = -1;
        void onPhysicsStep() override { physicsDt = world().deltaTime(); }
        void onFrame() override { frameDt = world().deltaTime(); }
    };
    Probe* p = nullptr;
    t.build([&](World& w) { p = &w.createObject("P").addComponent<Probe>(); });
    t.step(3, 0.05f);
    EXPECT_FLOAT_EQ(p->physicsDt, 0.02f);
    EXPECT_FLOAT_EQ(p->frameDt, 0.05f);
    t->setTimeScale(0.0f);
    // The counter is cumulative. At normal scale the 10 frames below would add 25 steps (0.5 s /
    // 0.02 s).
    uint64_t steps = t->physicsStepCount();
    t.step(10, 0.05f);
    EXPECT_EQ(t->physicsStepCount(), steps);
    // The change from 0.05 to 0 also shows that onFrame still runs while time is stopped.
    EXPECT_FLOAT_EQ(p->frameDt, 0.0f);
    EXPECT_FLOAT_EQ(t->unscaledDeltaTime(), 0.05f);
}

TEST(WorldFrame, ExecutionOrderThenCreationOrder) {
    TestWorld t;
    auto journal = std::make_shared<std::vector<std::string>>();
    t.build([&](World& w) {
        // Creation order differs from the expected order on purpose: -5 runs first, the two zeros
        // keep their creation order (b, then c), and 5 runs last.
        for (auto [label, order] : {std::pair{"b", 0}, {"late", 5}, {"c", 0}, {"early", -5}}) {
            auto& r = w.createObject(label).addComponent<Recorder>();
            r.label = label;
            r.order = order;
            r.journal = journal;
        }
    });
    t.step(1, 0.02f);
    std::vector<std::string> frames;
    for (const auto& e : *journal)
        if (e.ends_with(":frame")) frames.push_back(e);
    EXPECT_EQ(frames, (std::vector<std::string>{"early:frame", "b:frame", "c:frame", "late:frame"}));
}

TEST(WorldFrame, ComponentsWithoutStepsStayOutOfTheStepLists) {
    TestWorld t;
    struct Stepless : Recorder {
        CH_COMPONENT(Stepless)
      public:
        // Returning false withholds onStart as well: after three frames the journal has no
        // "r:start".
        bool hasSteps() const override { return false; }
    };
    Stepless* s = nullptr;
    t.build([&](World& w) { s = &w.createObject("S").addComponent<Stepless>(); });
    t.step(3, 0.02f);
    // Creation and switching still run; the per-frame steps never do.
    EXPECT_EQ(*s->journal, (std::vector<std::string>{"r:create", "r:on"}));
    s->setEnabled(false);
    EXPECT_EQ(s->count("off"), 1);
}

// Switching components during a step: one switched on behind the running one waits for the next step,
// one switched on or off ahead of it takes effect in this step, and one that switches itself off does
// not make the next one miss its turn.
TEST(WorldFrame, SwitchingDuringAStepTakesEffectAheadOfTheRunningComponent) {
    TestWorld t;
    auto journal = std::make_shared<std::vector<std::string>>();
    struct Switcher : Recorder {
        CH_COMPONENT(Switcher)
      public:
        // Stays false for the first frame, so that every component gets through its start before
        // any switching is tested.
        bool armed = false;
        Recorder *offBehind = nullptr, *ahead = nullptr, *offAhead = nullptr;
        void onFrame() override {
            if (!armed) return;
            note("frame");
            offBehind->setEnabled(true);
            ahead->setEnabled(false);
            offAhead->setEnabled(true);
        }
        // Keeps the switcher out of the late entries, which then show only the components being
        // switched and the tail.
        void onLateFrame() override {}
    };
    struct SelfOff : Recorder {
        CH_COMPONENT(SelfOff)
      public:
        void onFrame() override {
            note("frame");
            setEnabled(false);
        }
    };
    std::map<std::string, Recorder*> r;
    Switcher* sw = nullptr;
    t.build([&](World& w) {
        // All components keep the same order value, so the creation order a to f decides who is
        // behind or ahead of the switcher.
        auto add = [&](Recorder& c, const char* label) {
            c.label = label;
            c.journal = journal;
            r[label] = &c;
        };
        add(w.createObject("a").addComponent<Recorder>(), "offBehind");
        add(*(sw = &w.createObject("b").addComponent<Switcher>()), "switcher");
        add(w.createObject("c").addComponent<Recorder>(), "ahead");
        add(w.createObject("d").addComponent<Recorder>(), "offAhead");
        add(w.createObject("e").addComponent<SelfOff>(), "selfOff");
        add(w.createObject("f").addComponent<Recorder>(), "tail");
    });
    sw->offBehind = r["offBehind"], sw->ahead = r["ahead"], sw->offAhead = r["offAhead"];
    t.step(1, 0.02f);
    // Sets the starting state for the armed frame. selfOff must be switched on again because it
    // switched itself off in the frame above.
    r["offBehind"]->setEnabled(false);
    r["offAhead"]->setEnabled(false);
    r["selfOff"]->setEnabled(true);
    sw->armed = true;
    journal->clear();
    t.step(1, 0.02f);
    std::vector<std::string> steps;
    for (const auto& e : *journal)
        if (e.ends_with(":frame") || e.ends_with(":late")) steps.push_back(e);
    // offBehind misses onFrame but gets onLateFrame, ahead gets neither, and offAhead gets both.
    // selfOff is already off by the late pass, and tail still runs right after it.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"switcher:frame", "offAhead:frame", "selfOff:frame", "tail:frame",
                                        "offBehind:late", "offAhead:late", "tail:late"}));
}
