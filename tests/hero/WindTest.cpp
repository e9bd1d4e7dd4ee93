#include <gtest/gtest.h>

#include "WebFixture.h"
#include "hero/SideDetector.h"
#include "hero/SideWallRun.h"
#include "hero/SuperPowerMechanics.h"
#include "hero/WindFX.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"

using namespace ch;
using namespace ch::test;

namespace {

struct WindStreet : WebStreet {
    explicit WindStreet(const Setup& setup) : WebStreet(setup), wind(*hero->getComponent<WindFX>()) {}
    bool blowing() const { return wind.Wind_FX->getBool("Blow"); }
    /// Runs `seconds` of 60 fps frames, checking that the target holds in each and that the heard
    /// volume is the smoothed one.
    void expectWind(float seconds, float target, const char* what) {
        SCOPED_TRACE(what);
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            t.step(1);
            ASSERT_EQ(wind.Wind_Volume, target) << "frame " << i;
            ASSERT_EQ(blowing(), target > 0.0f) << "frame " << i;
            ASSERT_EQ(wind.Wind_Sound->volume(), Mathf::Clamp01(wind.Current_Wind_Volume));
        }
    }
    /// Frames around a change that the checks leave out (a swing starts at the frame's physics step).
    void around(float seconds) { t.run(seconds); }
    WindFX& wind;
};

}  // namespace

TEST(Wind, SwingsAndFallsBlowAfterAQuietStart) {
    // High up beside a tower: a long fall with a building in web reach.
    WebStreet::Setup high = WebStreet::inTheAir(300.0f);
    high.buildings = {{{17.0f, 300.0f, 0.0f}, {20.0f, 600.0f, 400.0f}}};
    WindStreet s(high);
    s.wind.Wind_Time = 0.0f;
    s.t.step(2);
    ASSERT_EQ(s.wind.Wind_Volume, 0.7f) << "falling";

    s.holdWeb();
    s.around(0.05f);
    s.expectWind(0.3f, 0.0f, "first 0.4 s of a swing");
    s.around(0.1f);
    s.expectWind(1.0f, 0.9f, "swinging");
    EXPECT_GT(s.wind.Current_Wind_Volume, 0.4f);

    s.releaseWeb();
    s.around(0.05f);
    EXPECT_TRUE(s.wind.Wind_Let_Go_Anim->isPlaying("Wind_Let_Go"));
    s.expectWind(1.9f, 0.0f, "2 s after the let-go");
    EXPECT_LT(s.wind.Current_Wind_Volume, 0.3f) << "the heard wind dies down over about a second";
    s.around(0.1f);
    s.expectWind(0.5f, 0.7f, "falling on");

    // Beside a building the side run could use, and while climbing: quiet at once.
    auto& side = *s.hero->getComponent<SideWallRun>()->Left_Side_Detector->getComponent<SideDetector>();
    side.Building_Detected = true;
    s.expectWind(0.2f, 0.0f, "beside a wall-run building");
    side.Building_Detected = false;
    s.controller->currentlyClimbingWall = true;
    s.t.step(1);
    EXPECT_EQ(s.wind.Wind_Volume, 0.0f);
    s.controller->currentlyClimbingWall = false;
    s.t.step(1);
    EXPECT_EQ(s.wind.Wind_Volume, 0.7f);

    // Hovering in flight: no wind even while falling; flying with the stick: wind.
    auto& powers = *s.hero->getComponent<SuperPowerMechanics>();
    powers.flightToggled = true;
    s.t.step(1);
    EXPECT_EQ(s.wind.Wind_Volume, 0.0f);
    EXPECT_FALSE(s.blowing());
    powers.currentlyFlying = true;
    s.t.step(1);
    EXPECT_EQ(s.wind.Wind_Volume, 0.7f);
}

TEST(Wind, QuietOnTheGroundAndForTwoSecondsAfterAJump) {
    WindStreet s(WebStreet::Setup{});
    s.expectWind(0.5f, 0.0f, "standing");
    s.t.input().tap("Jump");
    s.t.step(1);
    EXPECT_EQ(s.wind.Wind_Time, 2.0f);
    EXPECT_TRUE(s.wind.Jumped);
    // Up in the air (put there: the jump's own flight is the controller's), quiet for the rest of 2 s.
    s.hero->transform().setPosition({0.0f, 200.0f, 0.0f});
    s.expectWind(1.8f, 0.0f, "after the jump");
    EXPECT_FALSE(s.wind.Jumped);
    s.around(0.25f);
    s.expectWind(0.5f, 0.7f, "falling");
}
