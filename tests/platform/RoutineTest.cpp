/*
 * Tests when coroutine routines resume and what stops them. The Sequencer component supplies small
 * routines that wait and then append a tagged event; the tests start them, advance a TestWorld by
 * a chosen number of frames and compare the events. The frame or step number in an event shows
 * exactly when its routine went on.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

class Sequencer : public Component {
    CH_COMPONENT(Sequencer)
  public:
    std::vector<std::string> events;
    RoutineId waitId = 0;

    // The tag is taken by value so that it lives in the coroutine's own frame; a reference to a
    // temporary would dangle after the first wait.
    Routine waitThen(float s, std::string tag) {
        co_await seconds(s);
        events.push_back(tag + "@" + std::to_string(world().frameCount()));
    }
    Routine physicsThen() {
        co_await nextPhysicsStep();
        events.push_back("physics@" + std::to_string(world().physicsStepCount()));
    }
    Routine stopsItself() {
        co_await nextFrame();
        events.push_back("before");
        // Called from inside a running routine: the code goes on to the next co_await and is not
        // resumed from there, so "after" is never recorded.
        stopAllRoutines();
        co_await nextFrame();
        events.push_back("after");
    }
};

}  // namespace

TEST(Routines, ScaledSecondsAndStopWhileTimeScaleIsZero) {
    TestWorld t;
    Sequencer* s = nullptr;
    t.build([&](World& w) { s = &w.createObject("S").addComponent<Sequencer>(); });
    t.step();  // frame 1
    s->startRoutine(s->waitThen(0.3f, "a"));
    t.step(17);
    EXPECT_TRUE(s->events.empty());
    t.step();
    EXPECT_EQ(s->events, (std::vector<std::string>{"a@19"}));  // 18 frames of 1/60 later

    // 0.1 s is 6 frames. The 100 frames at time scale 0 must count for nothing, so all 6 are still
    // due once the scale is 1 again.
    s->startRoutine(s->waitThen(0.1f, "b"));
    t->setTimeScale(0.0f);
    t.step(100);
    EXPECT_EQ(s->events.size(), 1u);
    t->setTimeScale(1.0f);
    t.step(6);
    EXPECT_EQ(s->events.size(), 2u);

    // Zero seconds still waits for the next frame.
    s->startRoutine(s->waitThen(0.0f, "c"));
    EXPECT_EQ(s->events.size(), 2u);
    t.step();
    EXPECT_EQ(s->events.size(), 3u);
}

TEST(Routines, StopDeactivateAndRemove) {
    TestWorld t;
    Sequencer* s = nullptr;
    t.build([&](World& w) { s = &w.createObject("S").addComponent<Sequencer>(); });
    t.step();
    RoutineId id = s->startRoutine(s->waitThen(0.05f, "stopped"));
    s->stopRoutine(id);
    // Switching the object off ends its routines for good; switching it on again does not bring
    // them back.
    s->startRoutine(s->waitThen(0.05f, "deactivated"));
    s->object().setActive(false);
    s->object().setActive(true);
    EXPECT_EQ(s->runningRoutines(), 0u);
    // A routine without a coroutine is not started and yields the id 0.
    EXPECT_EQ(s->startRoutine(Routine{}), 0u);
    s->startRoutine(s->stopsItself());
    t.step(10);
    EXPECT_EQ(s->events, (std::vector<std::string>{"before"}));
    // Disabling the component alone does not stop its routines.
    s->setEnabled(false);
    s->startRoutine(s->waitThen(0.01f, "disabled"));
    t.step(2);
    // The event ends in "@" and a frame number, so only the tag is compared.
    EXPECT_EQ(s->events.back().substr(0, 8), "disabled");
    // Due after 60 frames, so the 100 that follow go well past it. `s` must not be used once its
    // object is removed.
    s->startRoutine(s->waitThen(1.0f, "never"));
    t->remove(s->object());
    t.step(100);  // the frame is freed with its object
}

TEST(Routines, NextPhysicsStepResumesAfterTheStep) {
    TestWorld t;
    Sequencer* s = nullptr;
    t.build([&](World& w) { s = &w.createObject("S").addComponent<Sequencer>(); });
    t.step(1, 0.02f);
    s->startRoutine(s->physicsThen());
    t.step(1, 0.01f);  // no physics step in this frame
    EXPECT_TRUE(s->events.empty());
    // The two halves add up to one 0.02 s step, the second of this world.
    t.step(1, 0.01f);
    EXPECT_EQ(s->events, (std::vector<std::string>{"physics@2"}));
}
