#include <gtest/gtest.h>

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/FootstepSounds.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "support/GameHeroScene.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The game's hero on a wide open ground, with its two footstep sources at hand.
struct OpenGround : GameHeroScene {
    AudioSource* walk = nullptr;
    AudioSource* run = nullptr;

    OpenGround() {
        t.build([&](World& w) {
            buildGround(w, {400.0f, 1.0f, 400.0f});
            buildHero(w, {0.0f, 0.05f, 0.0f});
        });
        const auto* sounds = hero->getComponent<FootstepSounds>();
        walk = sounds ? sounds->Footstep_Sound.get() : nullptr;
        run = sounds ? sounds->sprintStepSound.get() : nullptr;
        steps(5);
    }

    void stick(float vertical) {
        t.input().setStick(0.0f, vertical);
        t.input().setRawAxis(InputAxes::Horizontal, 0.0f);
        t.input().setRawAxis(InputAxes::Vertical, vertical);
    }
    std::string state() const {
        const auto* a = hero->getComponent<Animator>();
        return a ? a->getCurrentAnimatorStateInfo(0).name : std::string();
    }
    /// Steps played by each source over `n` physics steps.
    std::pair<int, int> stepsOver(int n) {
        const int w0 = walk->playCount(), r0 = run->playCount();
        steps(n);
        return {walk->playCount() - w0, run->playCount() - r0};
    }
};

}  // namespace

// A slow walk plays only walk steps and a run only run steps, each on its own source; sprinting
// also mutes the walk source. Slowing down again goes back to the walk steps.
TEST(GameHeroFootsteps, WalkAndRunEachPlayTheirOwnSteps) {
    struct Case {
        const char* name;
        float stick;
        bool sprint;
        const char* state;
        bool walkSteps, runSteps, walkMuted;
    };
    const Case cases[] = {
        {"slow walk", 0.3f, false, AnimStates::Movement, true, false, false},
        {"run", 1.0f, false, AnimStates::Run, false, true, false},
        {"sprint", 1.0f, true, AnimStates::Run, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGround s;
        ASSERT_TRUE(s.walk && s.run);
        s.stick(c.stick);
        if (c.sprint) s.t.input().hold(InputButtons::Sprint);
        s.steps(100);  // up to speed
        EXPECT_EQ(s.state(), c.state);
        const auto [walkSteps, runSteps] = s.stepsOver(150);
        EXPECT_EQ(walkSteps > 0, c.walkSteps) << walkSteps;
        EXPECT_EQ(runSteps > 0, c.runSteps) << runSteps;
        if (c.walkMuted)
            EXPECT_LT(s.walk->volume(), 0.01f);
        else
            EXPECT_GT(s.walk->volume(), 0.1f);

        if (c.state != AnimStates::Run) continue;
        s.t.input().release(InputButtons::Sprint);
        s.stick(0.3f);
        s.steps(100);
        EXPECT_EQ(s.state(), AnimStates::Movement) << "slowed down";
        const auto [walkAgain, runAgain] = s.stepsOver(150);
        EXPECT_GT(walkAgain, 0);
        EXPECT_EQ(runAgain, 0);
    }
}
