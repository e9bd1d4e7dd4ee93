/*
 * Checks the animator's state machine, its events and its bone binding, and the simpler
 * ClipPlayer, by running a World in fixed frames of 1/8 s. The controllers built here have short
 * lengths and round exit times, so each expected time can be counted in frames. Rig and ModelRig
 * set up the scene, and EventRecorder sits on the same object as the player to log the events it
 * receives. Requests to the animator take effect in its next update, so a test makes a request,
 * runs frames and then queries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/ClipPose.h"
#include "platform/core/World.h"

namespace ch {
namespace {

// Frames of 1/8 s and clip lengths in eighths keep every time in these tests exact.
constexpr float kDt = 0.125f;

// Records the animation events it receives, with the frame they came in.
class EventRecorder : public Component {
    CH_COMPONENT(EventRecorder)

  public:
    std::vector<std::string> calls;
    // Runs parallel to calls: entry i is the world's frame count when calls[i] arrived.
    std::vector<uint64_t> frames;
    // Makes the Step handler disable the animator in the middle of its own event delivery.
    bool switchAnimatorOffOnStep = false;

    void Step() {
        record("Step");
        if (switchAnimatorOffOnStep) object().getComponent<Animator>()->setEnabled(false);
    }
    void LoopEnd() { record("LoopEnd"); }
    void Begin() { record("Begin"); }
    void End() { record("End"); }

    // The result tells the sender whether the name had a handler. "Nobody" is not in the table,
    // and the event test expects it to be counted as unhandled. The table is static, so it is
    // built once for all recorders.
    bool onAnimationEvent(std::string_view method) override {
        static const AnimationEvents<EventRecorder> table{{"Step", &EventRecorder::Step},
                                                          {"LoopEnd", &EventRecorder::LoopEnd},
                                                          {"Begin", &EventRecorder::Begin},
                                                          {"End", &EventRecorder::End}};
        return table.call(*this, method);
    }

  private:
    void record(const char* name) {
        calls.emplace_back(name);
        frames.push_back(world().frameCount());
    }
};

// Builds the graph that most tests here run on. Idle is the default state. Jump leads to Fall at
// its end, Fall to Land once grounded, and Land back to Idle; attack interrupts any state. Exit
// times are fractions of the source state's length, and durations are fractions of the target's.
// Changing a length or time here shifts the expected values in the case table.
std::shared_ptr<AnimatorController> heroController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("grounded");
    c->addBool("jump");
    c->addTrigger("attack");
    c->addFloat("speed", 1.0f);
    c->addLayer("Base Layer");
    c->addState("Idle", 1.0f, true);
    c->addState("Jump", 0.5f);
    c->addState("Fall", 1.0f, true);
    c->addState("Land", 0.5f);
    c->addState("Attack", 0.5f);
    auto& jumpFall = c->addTransition("Jump", "Fall");
    jumpFall.hasExitTime = true;
    jumpFall.exitTime = 1.0f;
    jumpFall.duration = 0.25f;
    c->addTransition("Fall", "Land")
        .conditions.push_back({"grounded", AnimatorController::ConditionMode::If, 0});
    // Land lasts 0.5 s, so exit time 0.75 is reached after three frames. The blend takes half of
    // Idle's 1 s, four frames, and Idle therefore stands at 0.5 when it becomes current.
    auto& landIdle = c->addTransition("Land", "Idle");
    landIdle.hasExitTime = true;
    landIdle.exitTime = 0.75f;
    landIdle.duration = 0.5f;
    c->addTransition(std::string(AnimatorController::kAnyState), "Attack")
        .conditions.push_back({"attack", AnimatorController::ConditionMode::If, 0});
    // Exit time and duration keep their defaults, 1 and 0: Attack plays through once in four
    // frames and then switches at once.
    auto& attackIdle = c->addTransition("Attack", "Idle");
    attackIdle.hasExitTime = true;
    // Needs both the exit time and the jump flag. While jump is false Idle just loops; when the
    // flag is set after 0.5 has passed, the change waits for 1.5, the same point of the next loop.
    auto& idleJump = c->addTransition("Idle", "Jump");
    idleJump.hasExitTime = true;
    idleJump.exitTime = 0.5f;
    idleJump.conditions.push_back({"jump", AnimatorController::ConditionMode::If, 0});
    // No transitions here: this layer shows that a request for one layer leaves the other running.
    c->addLayer("Upper Body");
    c->addState("Arms", 1.0f, true);
    c->addState("Wave", 0.5f);
    return c;
}

struct Rig {
    World world;
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;

    // The recorder goes on the animator's own object, because the Step handler looks up the
    // Animator there. A null controller is allowed, and one test uses it.
    explicit Rig(std::shared_ptr<const AnimatorController> controller) {
        World::BuildScope scope(world);
        SceneObject& hero = world.createObject("Hero");
        animator =
            &hero.addComponentWith<Animator>([&](Animator& a) { a.controller = std::move(controller); });
        recorder = &hero.addComponent<EventRecorder>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(kDt);
    }
};

// One frame of a case: a request made before the frame, then what the queries report after it.
struct Step {
    std::function<void(Animator&)> request;
    std::string state;
    // Counted in lengths of the state and not wrapped at 1. One frame adds 0.125 to the 1 s Idle
    // but 0.25 to the 0.5 s Jump.
    float normalizedTime;
    const char* transition = nullptr;  // null: not in transition; "": an unnamed cross-fade
};

struct Case {
    const char* name;
    // Run before the first step, in the default state: two frames leave Idle at 0.25.
    int warmUpFrames;
    std::vector<Step> steps;
};

// For steps that only let time pass.
void none(Animator&) {}

TEST(AnimatorTest, RequestsTransitionsAndExitTimesFrameByFrame) {
    // The returned lambda outlives this call, so it captures by value; the name is kept as a
    // pointer, which holds because the callers pass literals. Layer -1 leaves the choice of layer
    // to the animator.
    auto cf = [](const char* s, float d, float offset = Animator::kUnset) {
        return [=](Animator& a) { a.crossFade(s, d, -1, offset); };
    };
    // An unset time differs from 0. From Idle at 0.25, a play without a time goes on to 0.375,
    // while a play at 0 restarts and reads 0.125 after the frame.
    auto play = [](const char* s, float t = Animator::kUnset) {
        return [=](Animator& a) { a.play(s, -1, t); };
    };
    // Each expected time already includes the frame run after the request. A cross-fade to Fall
    // with 0.25 lasts a quarter of Fall's 1 s, two frames: after the first, Idle is still current
    // at 0.125 with an unnamed transition, and after the second, Fall is current at 0.25. A
    // transition whose condition or exit time is met during a frame leaves its target at 0 in that
    // frame, which is why Land and Attack first appear at 0.
    const std::vector<Case> cases = {
        {"play starts another state from its start",
         2,
         {{play("Attack"), "Attack", 0.25f}, {none, "Attack", 0.5f}}},
        {"play of the current state continues it", 2, {{play("Idle"), "Idle", 0.375f}}},
        {"play with a time restarts", 2, {{play("Idle", 0.0f), "Idle", 0.125f}}},
        {"a later request in the frame replaces an earlier one",
         0,
         {{[](Animator& a) {
               // Both requests fall in the same frame. Jump at 0.25 is one frame from its start,
               // so Attack never ran.
               a.play("Attack");
               a.play("Jump");
           },
           "Jump", 0.25f}}},
        {"exit time, condition and blended transitions",
         0,
         {{play("Jump"), "Jump", 0.25f},
          {none, "Jump", 0.5f},
          {none, "Jump", 0.75f},
          {none, "Jump", 1.0f, "Jump -> Fall"},  // exit time reached: the blend starts
          {none, "Jump", 1.25f, "Jump -> Fall"},
          {none, "Fall", 0.25f},  // 0.25 of Fall's 1 s is two frames
          {[](Animator& a) { a.setBool("grounded", true); }, "Land", 0.0f},  // duration 0: at once
          {none, "Land", 0.25f},
          {none, "Land", 0.5f},
          {none, "Land", 0.75f, "Land -> Idle"},
          {none, "Land", 1.0f, "Land -> Idle"},
          {none, "Land", 1.25f, "Land -> Idle"},
          {none, "Land", 1.5f, "Land -> Idle"},
          {none, "Idle", 0.5f}}},
        {"a trigger leaves any state once",
         1,
         {{[](Animator& a) { a.setTrigger("attack"); }, "Attack", 0.0f},
          {none, "Attack", 0.25f},
          {none, "Attack", 0.5f},
          {none, "Attack", 0.75f},
          {none, "Idle", 0.0f},  // exit time 1 with duration 0
          {none, "Idle", 0.125f}}},
        {"a looping state leaves at its exit time in a later loop",
         6,
         {{[](Animator& a) { a.setBool("jump", true); }, "Idle", 0.875f},
          {none, "Idle", 1.0f},
          {none, "Idle", 1.125f},
          {none, "Idle", 1.25f},
          {none, "Idle", 1.375f},
          {none, "Jump", 0.0f}}},
        {"cross-fade over a fraction of the target's length",
         0,
         {{cf("Fall", 0.25f), "Idle", 0.125f, ""}, {none, "Fall", 0.25f}}},
        {"cross-fade above 1",
         0,
         {{cf("Land", 1.5f), "Idle", 0.125f, ""},  // 0.75 s: six frames
          {none, "Idle", 0.25f, ""},
          {none, "Idle", 0.375f, ""},
          {none, "Idle", 0.5f, ""},
          {none, "Idle", 0.625f, ""},
          {none, "Land", 1.5f}}},
        {"cross-fade to the current state without an offset changes nothing",
         1,
         {{cf("Idle", 0.5f), "Idle", 0.25f}}},
        {"cross-fade of 0 from the start restarts the current state",
         2,
         {{cf("Idle", 0.0f, 0.0f), "Idle", 0.125f}}},
        {"play of the target during a transition continues it",
         0,
         {{play("Jump"), "Jump", 0.25f},
          {none, "Jump", 0.5f},
          {none, "Jump", 0.75f},
          {none, "Jump", 1.0f, "Jump -> Fall"},
          {play("Fall"), "Fall", 0.125f}}},
        {"play of the source during a transition cancels it",
         0,
         {{cf("Fall", 0.5f), "Idle", 0.125f, ""}, {play("Idle"), "Idle", 0.25f}, {none, "Idle", 0.375f}}},
        {"a cross-fade during a transition completes it first",
         0,
         {{play("Jump"), "Jump", 0.25f},
          {none, "Jump", 0.5f},
          {none, "Jump", 0.75f},
          {none, "Jump", 1.0f, "Jump -> Fall"},
          {cf("Idle", 0.25f), "Fall", 0.125f, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so parameters and pending requests cannot leak from one into
        // the next.
        Rig rig(heroController());
        rig.frames(c.warmUpFrames);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& s = c.steps[i];
            AnimatorStateInfo before = rig.animator->getCurrentAnimatorStateInfo(0);
            s.request(*rig.animator);
            // Read between the request and the frame, to prove that a request is only stored: game
            // code that queries in the same frame still sees the old state.
            AnimatorStateInfo pending = rig.animator->getCurrentAnimatorStateInfo(0);
            EXPECT_EQ(pending.name, before.name) << "a request shows before the animator's update";
            EXPECT_EQ(pending.normalizedTime, before.normalizedTime);
            rig.world.frame(kDt);
            AnimatorStateInfo now = rig.animator->getCurrentAnimatorStateInfo(0);
            EXPECT_TRUE(now.isName(s.state)) << now.name;
            EXPECT_FLOAT_EQ(now.normalizedTime, s.normalizedTime);
            // The flag and the info struct must agree, both after starting a transition and after
            // its last frame.
            EXPECT_EQ(rig.animator->isInTransition(0), s.transition != nullptr);
            AnimatorTransitionInfo t = rig.animator->getAnimatorTransitionInfo(0);
            EXPECT_EQ(t.valid, s.transition != nullptr);
            if (s.transition) {
                EXPECT_EQ(t.name, s.transition);
            }
        }
    }
}

TEST(AnimatorTest, QueriesNameLayersAndTheTransitionUnderWay) {
    Rig rig(heroController());
    rig.frames(1);
    // isName takes the name with its layer in front as well as the bare state name used elsewhere.
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(0).isName("Base Layer.Idle"));
    EXPECT_EQ(rig.animator->getLayerIndex("Base Layer"), 0);
    EXPECT_EQ(rig.animator->getLayerIndex("Upper Body"), 1);
    // Two layers exist, so index 2 is one past the end and gives an invalid info.
    EXPECT_FALSE(rig.animator->getCurrentAnimatorStateInfo(2).valid);
    // Any layer: the first that has the state; the others go on.
    rig.animator->play("Wave");
    rig.frames(1);
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(1).isName("Upper Body.Wave"));
    EXPECT_FLOAT_EQ(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // With an explicit layer there is no search of the others, so the request is dropped and Wave
    // goes on.
    rig.animator->play("Idle", 1);  // not on that layer
    rig.frames(1);
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(1).isName("Wave"));
    rig.animator->play("Jump");
    // Four frames of 0.25 bring Jump to exactly 1, its exit time. The blend has just begun, so
    // Fall is the next state and still at 0.
    rig.frames(4);
    AnimatorTransitionInfo t = rig.animator->getAnimatorTransitionInfo(0);
    EXPECT_TRUE(t.isName("Jump -> Fall"));
    EXPECT_FALSE(t.isName("Fall -> Land"));
    EXPECT_FLOAT_EQ(t.duration, 0.25f);
    AnimatorStateInfo next = rig.animator->getNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.isName("Fall"));
    EXPECT_FLOAT_EQ(next.normalizedTime, 0.0f);
}

// Bad requests must leave no trace: Idle reaches 0.25 after the second frame as if nothing had
// been asked, and the parameters keep their values.
TEST(AnimatorTest, UnknownNamesWrongTypesAndNoControllerAreIgnored) {
    Rig rig(heroController());
    rig.frames(1);
    Animator& a = *rig.animator;
    a.play("Nope");
    a.crossFade("Nope", 0.5f);
    a.play("Idle", 3);
    a.setFloat("nope", 2.0f);
    a.setFloat("grounded", 1.0f);  // a bool
    a.setTrigger("grounded");
    // A NaN is refused, so speed keeps the default of 1 from the controller.
    a.setFloat("speed", std::nanf(""));
    rig.frames(1);
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Idle"));
    EXPECT_FLOAT_EQ(a.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FALSE(a.getBool("grounded"));
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 1.0f);
    EXPECT_FALSE(a.hasParameter("nope"));

    // Without a controller, requests and frames do nothing and queries answer with invalid infos
    // or null.
    Rig empty(nullptr);
    empty.animator->play("Idle");
    empty.animator->setBool("grounded", true);
    empty.frames(2);
    EXPECT_FALSE(empty.animator->hasController());
    EXPECT_FALSE(empty.animator->getCurrentAnimatorStateInfo(0).valid);
    EXPECT_FALSE(empty.animator->isInTransition(0));
    EXPECT_EQ(empty.animator->getBoneTransform(HumanBone::Hips), nullptr);
}

// At speed 2 a frame advances 0.25 s, for the blend as well as the states. Speed 0 holds the time
// still, and -1 takes one frame back, from 0.5 to 0.375.
TEST(AnimatorTest, PlaybackSpeedScalesStatesAndTransitions) {
    Rig rig(heroController());
    rig.animator->speed = 2.0f;
    rig.animator->crossFade("Fall", 0.5f);  // 0.5 s: two frames at double speed
    rig.frames(1);
    EXPECT_TRUE(rig.animator->isInTransition(0));
    EXPECT_FLOAT_EQ(rig.animator->getNextAnimatorStateInfo(0).normalizedTime, 0.25f);
    rig.frames(1);
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(0).isName("Fall"));
    EXPECT_FLOAT_EQ(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    rig.animator->speed = 0.0f;
    rig.frames(3);
    EXPECT_FLOAT_EQ(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    rig.animator->speed = -1.0f;
    rig.frames(1);
    EXPECT_FLOAT_EQ(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
}

// Event times are in seconds of the clip, not fractions: "End" at 0.5 is the end of the 0.5 s
// Once. No layer is added, yet the states are found on layer 0, and Walk, added first, is the
// default.
std::shared_ptr<AnimatorController> eventController() {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat("blend");
    c->addState("Walk", 1.0f, true);
    c->addEvent("Walk", 0.25f, "Step");
    c->addEvent("Walk", 1.0f, "LoopEnd");
    c->addState("Once", 0.5f);
    c->addEvent("Once", 0.0f, "Begin");
    c->addEvent("Once", 0.5f, "End");
    c->addEvent("Once", 0.25f, "Nobody");
    return c;
}

TEST(AnimatorTest, EventsFireOncePerCrossingAtLoopsAndClipEnds) {
    Rig rig(eventController());
    // Sixteen frames are 2 s, two loops of Walk. Step is due at 0.25 s, frame 2, and LoopEnd at 1
    // s, frame 8; the second loop repeats them eight frames later.
    rig.frames(16);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"Step", "LoopEnd", "Step", "LoopEnd"}));
    EXPECT_EQ(rig.recorder->frames, (std::vector<uint64_t>{2, 8, 10, 16}));

    // A whole loop per frame still crosses each event exactly once.
    rig.recorder->calls.clear();
    // Eight times 1/8 s is one whole loop a frame. Each frame begins exactly on a loop end whose
    // event has already fired, so a LoopEnd counted at both edges would show up twice.
    rig.animator->speed = 8.0f;
    rig.frames(3);
    EXPECT_EQ(rig.recorder->calls,
              (std::vector<std::string>{"Step", "LoopEnd", "Step", "LoopEnd", "Step", "LoopEnd"}));

    // A non-looping clip: its start and end events fire once; playing on past the end fires nothing.
    rig.recorder->calls.clear();
    rig.animator->speed = 1.0f;
    rig.animator->play("Once");
    // Ten frames run 1.25 s, well past the 0.5 s clip. Begin, at time 0, fires although playback
    // starts on it rather than crossing it.
    rig.frames(10);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"Begin", "End"}));
    EXPECT_EQ(rig.animator->unhandledEvents(), 1u);  // "Nobody" has no receiver
    EXPECT_GE(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// Four frames take Walk to 0.5 and past Step. Switched off, the time stays there; switched on, the
// state restarts at 0, while the parameter blend keeps its 0.7.
TEST(AnimatorTest, SwitchedOffItNeitherAdvancesNorFiresAndRestartsOnSwitchOn) {
    Rig rig(eventController());
    rig.animator->setFloat("blend", 0.7f);
    rig.frames(4);
    rig.animator->setEnabled(false);
    rig.animator->play("Once");  // dropped: made while off
    rig.frames(20);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"Step"}));
    EXPECT_FLOAT_EQ(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    rig.animator->setEnabled(true);
    // Walk and not Once: the request made while off was not kept for later.
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(0).isName("Walk"));
    EXPECT_FLOAT_EQ(rig.animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(rig.animator->getFloat("blend"), 0.7f);
    rig.frames(2);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"Step", "Step"}));

    // A handler that switches the animator off stops the events still due in that update.
    rig.recorder->calls.clear();
    rig.animator->rebind();  // back to the start: Step comes before LoopEnd
    rig.recorder->switchAnimatorOffOnStep = true;
    rig.animator->speed = 8.0f;
    // The first frame would cross both Step and LoopEnd. Step's handler disables the animator, so
    // LoopEnd is dropped, and the second frame adds nothing.
    rig.frames(2);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"Step"}));
}

TEST(AnimatorTest, ANewControllerBindsWithItsDefaults) {
    Rig rig(heroController());
    rig.frames(2);
    // A plain assignment: the animator notices the new controller in its next update. The new
    // parameters then replace the old set, so grounded is gone.
    rig.animator->controller = eventController();
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(0).isName("Idle"));  // until the next update
    rig.frames(1);
    EXPECT_TRUE(rig.animator->getCurrentAnimatorStateInfo(0).isName("Walk"));
    EXPECT_TRUE(rig.animator->hasParameter("blend"));
    EXPECT_FALSE(rig.animator->hasParameter("grounded"));
}

// Hero root > Models > ModelA, ModelB, each Armature > hips > Spine > UpperChest > LeftHand.
struct ModelRig {
    World world;
    SceneObject* hero = nullptr;
    SceneObject* hipsA = nullptr;
    SceneObject* hipsB = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<Avatar> avatar = std::make_shared<Avatar>("Hero");

    ModelRig() {
        // The hips' path starts at the model. The others start at the bone set before them in the
        // chain: UpperChest is found from the hips, and LeftHand from UpperChest.
        avatar->setBone(HumanBone::Hips, "Armature/mixamorig:Hips");
        avatar->setBone(HumanBone::UpperChest, "Spine/UpperChest");
        avatar->setBone(HumanBone::LeftHand, "LeftHand");
        World::BuildScope scope(world);
        hero = &world.createObject("Hero");
        SceneObject& models = world.createObject("Models", &hero->transform());
        hipsA = &model(models, "ModelA", "mixamorig:Hips");
        // The extra 1 keeps this model's hips from matching the avatar's path, so ModelA is bound
        // first. Tests swap the two names to move the binding.
        hipsB = &model(models, "ModelB", "mixamorig:Hips1");
        animator = &hero->addComponentWith<Animator>([&](Animator& a) {
            a.controller = heroController();
            a.setAvatar(avatar);
        });
    }
    // Returns the hips, not the model's root, as the tests compare, rename and search from there.
    SceneObject& model(SceneObject& parent, const char* name, const char* hipsName) {
        SceneObject& m = world.createObject(name, &parent.transform());
        SceneObject& armature = world.createObject("Armature", &m.transform());
        SceneObject& hips = world.createObject(hipsName, &armature.transform());
        SceneObject& spine = world.createObject("Spine", &hips.transform());
        SceneObject& chest = world.createObject("UpperChest", &spine.transform());
        world.createObject("LeftHand", &chest.transform());
        return hips;
    }
    Transform* under(SceneObject& hips, const char* path) { return hips.transform().find(path); }
};

TEST(AnimatorTest, BonesBindToTheModelWhoseHipsMatchUntilSwitchedOnAgain) {
    ModelRig r;
    Animator& a = *r.animator;
    EXPECT_TRUE(a.isHuman());
    EXPECT_EQ(a.getBoneTransform(HumanBone::Hips), &r.hipsA->transform());
    EXPECT_EQ(a.getBoneTransform(HumanBone::UpperChest), r.under(*r.hipsA, "Spine/UpperChest"));
    EXPECT_EQ(a.getBoneTransform(HumanBone::LeftHand), r.under(*r.hipsA, "Spine/UpperChest/LeftHand"));
    // The avatar sets no path for Head, so the lookup gives null.
    EXPECT_EQ(a.getBoneTransform(HumanBone::Head), nullptr);
    EXPECT_EQ(a.findBone("LeftHand"), r.under(*r.hipsA, "Spine/UpperChest/LeftHand"));

    // Renaming the hips moves the binding only once the animator is switched on again.
    r.hipsA->setName("mixamorig:Hips1");
    r.hipsB->setName("mixamorig:Hips");
    // The frame shows that running on is not enough to rebind; bones stay bound to the same
    // objects whatever their names become.
    r.world.frame(kDt);
    EXPECT_EQ(a.getBoneTransform(HumanBone::Hips), &r.hipsA->transform());
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_EQ(a.getBoneTransform(HumanBone::Hips), &r.hipsB->transform());
    EXPECT_EQ(a.getBoneTransform(HumanBone::LeftHand), r.under(*r.hipsB, "Spine/UpperChest/LeftHand"));

    a.setAvatar(nullptr);
    EXPECT_FALSE(a.isHuman());
    EXPECT_EQ(a.getBoneTransform(HumanBone::Hips), nullptr);
    // Setting an avatar binds at once: the next line reads the hips without a frame between.
    a.setAvatar(r.avatar);
    EXPECT_EQ(a.getBoneTransform(HumanBone::Hips), &r.hipsB->transform());

    // A removed bone reads as empty.
    r.world.remove(*r.hipsB);
    r.world.frame(kDt);
    EXPECT_EQ(a.getBoneTransform(HumanBone::Hips), nullptr);
    EXPECT_EQ(a.getBoneTransform(HumanBone::LeftHand), nullptr);
}

// Of several models under one animator, the poses move the one whose hips are bound, and follow the
// binding when the animator is switched on again.
TEST(AnimatorTest, PosesMoveTheBoundModel) {
    ModelRig r;
    auto c = std::make_shared<AnimatorController>();
    auto pose = std::make_shared<ClipPose>();
    // Only the Spine is keyed, a child of the hips that has the same name in both models, so the
    // name alone cannot tell which one to turn.
    pose->track("Spine").rotations = {{0.0f, Quaternion::Euler(40.0f, 0.0f, 0.0f)}};
    c->addLayer("Base Layer");
    c->addState("Bend", 1.0f, true).clip.pose = pose;
    r.animator->controller = c;
    r.world.frame(kDt);
    // The threshold sits just under the posed 40 degrees: a bound spine passes and one at rest
    // does not.
    const auto bent = [&](SceneObject* hips) {
        return Quaternion::Angle(hips->transform().find("Spine")->localRotation(), Quaternion::identity()) >
               39.0f;
    };
    EXPECT_TRUE(bent(r.hipsA));
    EXPECT_FALSE(bent(r.hipsB));
    r.hipsA->setName("mixamorig:Hips1");
    r.hipsB->setName("mixamorig:Hips");
    r.animator->setEnabled(false);
    r.animator->setEnabled(true);
    r.world.frame(kDt);
    EXPECT_TRUE(bent(r.hipsB));
}

TEST(AnimatorTest, ASpawnedCopyBindsItsOwnRigAndKeepsItsState) {
    ModelRig r;
    // Puts the original in Land, so that the copy's default Idle can be told from a state carried
    // over.
    r.animator->play("Land");
    r.world.frame(kDt);
    SceneObject& copy = r.world.spawn(*r.hero);
    Animator* a = copy.getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    Transform* hips = a->getBoneTransform(HumanBone::Hips);
    ASSERT_NE(hips, nullptr);
    // A copy still bound to the original's bones would move the wrong figure, hence the check that
    // its hips lie under its own root.
    EXPECT_TRUE(hips->isChildOf(copy.transform()));
    EXPECT_NE(hips, &r.hipsA->transform());
    // Switching the copy on restarts it in its default state.
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST(ClipPlayerTest, PlaysANamedClipToItsEndAndAgainFromTheStart) {
    World world;
    ClipPlayer* player = nullptr;
    EventRecorder* recorder = nullptr;
    {
        World::BuildScope scope(world);
        SceneObject& banner = world.createObject("Mission_Message_UI");
        player = &banner.addComponentWith<ClipPlayer>([](ClipPlayer& p) {
            // Half a second, not looping, with End on the last instant: four frames play it
            // through.
            AnimationClip clip{"Mission_Message", 0.5f, false, {{0.5f, "End"}}};
            p.clips.push_back(clip);
        });
        recorder = &banner.addComponent<EventRecorder>();
    }
    EXPECT_FALSE(player->play("Missing"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->play("Mission_Message"));
    for (int i = 0; i < 3; ++i)
        world.frame(kDt);
    EXPECT_TRUE(player->isPlaying("Mission_Message"));
    // Three of the four frames are done here. Without a restart the clip would end in the next
    // one, but after three more it is still playing and End has not fired.
    EXPECT_TRUE(player->play("Mission_Message"));  // from its start again
    for (int i = 0; i < 3; ++i)
        world.frame(kDt);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(recorder->calls.empty());
    world.frame(kDt);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"End"}));
    // The name of the last clip remains after it has stopped, so isPlaying is what tells whether
    // it still runs.
    EXPECT_EQ(player->currentClip(), "Mission_Message");
}

}  // namespace
}  // namespace ch
