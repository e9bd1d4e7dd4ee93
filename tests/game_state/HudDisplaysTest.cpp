#include <gtest/gtest.h>

#include <string>

#include "FixtureObjects.h"
#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "game_state/Billboard.h"
#include "game_state/BossHealthBarDisplay.h"
#include "game_state/CoinIconPos.h"
#include "game_state/CoinsDisplay.h"
#include "game_state/DSPad.h"
#include "game_state/FixBuggyScreen.h"
#include "game_state/FlyButtonDisplay.h"
#include "game_state/GameManager.h"
#include "game_state/HealthDisplay.h"
#include "game_state/MissionWaypoint.h"
#include "game_state/RespectBarDisplay.h"
#include "game_state/RespectDisplay.h"
#include "game_state/TimerUI.h"
#include "game_state/WebButtonDisplay.h"
#include "hero/PlayerStatus.h"
#include "hero/SuperPowerMechanics.h"
#include "platform/core/Transform.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The game state and whatever displays a test adds.
struct HudFixture : FixtureObjects {
    GameManager* gm = nullptr;
    HudFixture() {
        t.build([&](World& w) { gm = &w.createObject(ObjectNames::GameState).addComponent<GameManager>(); });
        t.step();
    }
    std::string text(SceneObject& o) { return o.getComponent<UIText>()->text; }
};

}  // namespace

// The coin text and the icon position by digit count: exactly one of the seven is on; the text is
// capped at seven digits.
TEST(CoinsDisplay, TextAndExactlyOneIconPosition) {
    HudFixture f;
    SceneObject& text = f.object("Coins");
    text.addComponent<UIText>();
    f.add<CoinsDisplay>(text, [](CoinsDisplay&) {});
    SceneObject* icons[7];
    for (int i = 0; i < 7; ++i)
        icons[i] = &f.object(("Icon" + std::to_string(i)).c_str());
    f.add<CoinIconPos>(f.object("IconPos"), [&](CoinIconPos& c) {
        c.Ones = icons[0], c.Tens = icons[1], c.Hundreds = icons[2], c.Thousands = icons[3];
        c.Ten_Thousands = icons[4], c.Hundred_Thousands = icons[5], c.Millions = icons[6];
    });
    struct Case {
        int coins;
        const char* text;
        int icon;
    } cases[] = {{0, "0", 0},
                 {-5, "-5", 0},
                 {9, "9", 0},
                 {10, "10", 1},
                 {999, "999", 2},
                 {1000, "1,000", 3},
                 {99999, "99,999", 4},
                 {100000, "100,000", 5},
                 {1234567, "1,234,567", 6},
                 {9999999, "9,999,999", 6},
                 {10000000, "9,999,999", 6},
                 {2147483647, "9,999,999", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        f.gm->VelkorCoins = c.coins;
        f.t.step();
        EXPECT_EQ(f.text(text), c.text);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(icons[i]->activeSelf(), i == c.icon) << "icon " << i;
    }
}

// The countdown, stepped by physics: from 01:30, across the minute, the ":0" by the rounded seconds,
// standing still at time scale 0, and an ended timer at 01:20.
TEST(TimerUI, CountsDownStopsWhenPausedAndHoldsWhenEnded) {
    HudFixture f;
    SceneObject& label = f.object("TimerLabel");
    auto& text = label.addComponent<UIText>();
    auto& timer = f.add<TimerUI>(f.object("Timer"), [&](TimerUI& u) { u.Timer_Label = &text; });
    f.t.physicsSteps(1);
    EXPECT_EQ(text.text, "01:30");
    f.t.physicsSteps(50);  // 1 s
    EXPECT_EQ(text.text, "01:29");

    timer.Minutes = 1.0f;
    timer.Seconds = 0.5f;
    f.t.physicsSteps(1);
    EXPECT_EQ(text.text, "00:59");
    EXPECT_EQ(timer.Minutes, 0.0f);
    EXPECT_EQ(timer.Seconds, 59.0f);

    struct Case {
        float seconds;  // before the step
        const char* shown;
    } cases[] = {{9.62f, "00:10"}, {9.42f, "00:09"}, {9.52f, "00:10"}, {10.52f, "00:11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        timer.Minutes = 0.0f;
        timer.Seconds = c.seconds;
        f.t.physicsSteps(1);
        EXPECT_EQ(text.text, c.shown);
    }
    // The exact half rounds up and gets no extra zero.
    EXPECT_EQ(TimerUI::timerText(0.0f, 9.5f), "00:10");
    EXPECT_EQ(TimerUI::timerText(0.0f, 9.4f), "00:09");

    timer.Seconds = 20.0f;
    f.t->setTimeScale(0.0f);
    f.t.step(30);
    EXPECT_EQ(timer.Seconds, 20.0f);
    f.t->setTimeScale(1.0f);

    timer.Seconds = 1.0f;
    f.t.physicsSteps(1);
    EXPECT_TRUE(timer.Timer_Ended);
    f.t.physicsSteps(3);
    EXPECT_EQ(text.text, "01:20");
    EXPECT_TRUE(timer.Timer_Ended);
}

// Respect 99.6 reads 100% on the text but is not 100: the police message stays off until it is.
TEST(RespectDisplays, SliderTextAndPoliceMessage) {
    HudFixture f;
    SceneObject& bar = f.object("Bar");
    auto& slider = bar.addComponent<UISlider>();
    SceneObject& police = f.object("Police", false);
    f.add<RespectBarDisplay>(bar, [&](RespectBarDisplay& r) { r.policeMessage = &police; });
    SceneObject& text = f.object("Text");
    text.addComponent<UIText>();
    f.add<RespectDisplay>(text, [](RespectDisplay&) {});
    f.gm->Respect = 99.6f;
    f.t.step();
    EXPECT_NEAR(slider.value(), 0.996f, 1e-5f);
    EXPECT_EQ(f.text(text), "100%");
    EXPECT_FALSE(police.activeSelf());
    f.gm->Respect = 100.0f;
    f.t.step();
    EXPECT_TRUE(police.activeSelf());
    EXPECT_EQ(slider.value(), 1.0f);
}

// The boss bar shows while enabled and fills health / 1000; the hero's bars follow PlayerStatus.
TEST(BossAndHeroBars, FillFromTheirSources) {
    HudFixture f;
    SceneObject& bar = f.object("BossBar", false);
    SceneObject& fill = f.object("Fill");
    auto& image = fill.addComponent<UIImage>();
    auto& boss = f.add<BossHealthBarDisplay>(f.object("Canvas_InGame"), [&](BossHealthBarDisplay& b) {
        b.bossHealthBar = &bar;
        b.healthValue = &image;
    });
    SceneObject& hero = f.object("Hero");
    auto& status = f.add<PlayerStatus>(hero, [](PlayerStatus&) {});
    SceneObject& health = f.object("Health");
    auto& healthSlider = health.addComponent<UISlider>();
    f.add<HealthDisplay>(health, [&](HealthDisplay& h) { h.playerStatusScript = &status; });
    f.t.step();
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_EQ(image.fillAmount(), 1.0f);
    boss.bossHealthBarEnabled = true;
    boss.health = 250.0f;
    status.health = 40.0f;
    f.t.step();
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_NEAR(healthSlider.value(), 0.4f, 1e-5f);
}

// The marker on 1920 x 1080: where the target shows, at the far side when it is behind, clamped to
// the margins, and centred on a screen too small for them.
TEST(MissionWaypoint, FlipAndClampsOnScreen) {
    HudFixture f;
    SceneObject& cam = f.object(ObjectNames::HeroCamera);
    cam.setTag(Camera::kMainCameraTag);
    cam.addComponent<Camera>();
    SceneObject& target = f.object("Target");
    SceneObject& marker = f.object("Marker");
    auto& img = marker.addComponent<UIImage>();
    SceneObject& meter = f.object("Meter");
    auto& meterText = meter.addComponent<UIText>();
    f.add<MissionWaypoint>(cam, [&](MissionWaypoint& m) {
        m.img = &img;
        m.target = &target;
        m.meter = &meterText;
    });
    struct Case {
        const char* name;
        Vector3 at;
        float x, y;  // <0: the target's own screen point
    } cases[] = {{"ahead in the middle", {0.0f, 0.0f, 20.0f}, 960.0f, 540.0f},
                 {"ahead far left", {-100.0f, 0.0f, 20.0f}, 100.0f, 540.0f},
                 {"ahead far up", {0.0f, 100.0f, 20.0f}, 960.0f, 780.0f},
                 // Behind the camera the screen point is mirrored: a target behind on the right
                 // projects onto the left half.
                 {"behind, on the left half", {3.0f, 0.0f, -20.0f}, 1820.0f, 540.0f},
                 {"behind, on the right half", {-3.0f, 0.0f, -20.0f}, 100.0f, 540.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target.transform().setPosition(c.at);
        f.t.step();
        EXPECT_NEAR(marker.transform().position().x, c.x, 0.5f);
        EXPECT_NEAR(marker.transform().position().y, c.y, 0.5f);
    }
    target.transform().setPosition({0.0f, 0.0f, 20.7f});
    f.t.step();
    EXPECT_EQ(meterText.text, "20");

    const Vector2 small = MissionWaypoint::markerPosition({10.0f, 10.0f, 5.0f}, false, 150, 500);
    EXPECT_EQ(small.x, 75.0f);
    EXPECT_EQ(small.y, 250.0f);
}

// The pad lights up or down at once, left or right two frames after the stick leans past 0.4, back to
// up or down two frames after it comes back, and the plain pad as soon as it is released.
TEST(DSPad, TwoFrameHighlight) {
    HudFixture f;
    SceneObject* parts[5];
    const char* names[] = {"Normal", "Up", "Down", "Left", "Right"};
    for (int i = 0; i < 5; ++i)
        parts[i] = &f.object(names[i]);
    SceneObject& pad = f.object("Pad");
    pad.addComponent<UIImage>();
    f.add<DSPad>(pad, [&](DSPad& d) {
        d.Normal = parts[0], d.Up = parts[1], d.Down = parts[2], d.Left = parts[3], d.Right = parts[4];
    });
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 5; ++i)
            if (parts[i]->activeSelf()) s += std::string(s.empty() ? "" : "+") + names[i];
        return s;
    };
    f.t.input().setStick(0.0f, 1.0f);
    f.t.step();
    EXPECT_EQ(shown(), "Up");
    f.t.input().setStick(0.6f, 0.3f);
    f.t.step();
    EXPECT_EQ(shown(), "Up");
    f.t.step();
    EXPECT_EQ(shown(), "Up");
    f.t.step();
    EXPECT_EQ(shown(), "Right");
    f.t.input().setStick(0.1f, -0.8f);
    f.t.step();
    EXPECT_EQ(shown(), "Right");
    f.t.step();
    EXPECT_EQ(shown(), "Right");
    f.t.step();
    EXPECT_EQ(shown(), "Down");
    f.t.input().setStick(0.0f, 0.0f);
    f.t.step();
    EXPECT_EQ(shown(), "Normal");
    pad.getComponent<UIImage>()->setEnabled(false);
    f.t.input().setStick(0.0f, 1.0f);
    f.t.step();
    EXPECT_EQ(shown(), "");
}

// The web-shoot and fly buttons follow the powers; without flight the fly objects keep their state.
TEST(PowerButtons, WebShootAndFlight) {
    HudFixture f;
    SceneObject& hero = f.object("Hero");
    auto& powers = f.add<SuperPowerMechanics>(hero, [](SuperPowerMechanics&) {});
    SceneObject& on = f.object("WebOn", false);
    SceneObject& off = f.object("WebOff", false);
    f.add<WebButtonDisplay>(f.object("Web"), [&](WebButtonDisplay& d) {
        d.superPowerScript = &powers;
        d.webShootButtonEnabled = &on;
        d.webShootButtonDisabled = &off;
    });
    SceneObject& fly = f.object("Fly", false);
    SceneObject& flyIcon = f.object("FlyIcon", false);
    SceneObject& unFly = f.object("UnFly", false);
    SceneObject& actions = f.object("Actions");
    f.add<FlyButtonDisplay>(f.object("FlyDisplay"), [&](FlyButtonDisplay& d) {
        d.superPowerScript = &powers;
        d.flyButton = &fly, d.flyIcon = &flyIcon, d.unFlyIcon = &unFly, d.actionButtons = &actions;
    });
    f.t.step();
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_FALSE(fly.activeSelf());
    powers.webShootEnabled = true;
    f.gm->Super_Power_5_Owned = 1;
    f.t.step();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_TRUE(fly.activeSelf());
    EXPECT_TRUE(flyIcon.activeSelf());
    EXPECT_FALSE(unFly.activeSelf());
    powers.flightToggled = true;
    f.t.step();
    EXPECT_FALSE(flyIcon.activeSelf());
    EXPECT_TRUE(unFly.activeSelf());
    EXPECT_FALSE(actions.activeSelf());
    f.gm->Super_Power_5_Disabled = 1;
    powers.flightToggled = false;
    f.t.step();
    EXPECT_TRUE(unFly.activeSelf());  // left as it was
}

// The layout fix runs once and only on its three screens; a label turns to the camera.
TEST(FixBuggyScreenAndBillboard, OneTimeFixAndFacing) {
    for (bool listed : {true, false}) {
        HudFixture f;
        f.t->presentation().setScreenSize(listed ? 2160 : 2000, 1080);
        SceneObject& o = f.object("Label");
        auto& text = o.addComponent<UIText>();
        text.fontSize = 30;
        auto& fix = f.add<FixBuggyScreen>(o, [](FixBuggyScreen& b) { b.Which_HUD = 1; });
        f.t.step();
        EXPECT_EQ(text.fontSize, listed ? 14 : 30);
        EXPECT_EQ(fix.Fix_HUD, listed);
        text.fontSize = 30;
        f.t.step();
        EXPECT_EQ(text.fontSize, 30);
    }
    HudFixture f;
    SceneObject& cam = f.object(ObjectNames::HeroCamera);
    cam.transform().setPosition({10.0f, 0.0f, 0.0f});
    SceneObject& label = f.object("Label");
    f.add<Billboard>(label, [](Billboard&) {});
    f.t.step();
    EXPECT_NEAR(label.transform().forward().x, 1.0f, 1e-4f);
}
