/*
 * Assembles the HUD from FlowUI panels and texts and attaches the components that drive them.
 * buildHudDisplays looks up the hero's components, then calls one helper for each group of
 * widgets. Where a display refers to other objects, those are created first and their addresses
 * are filled in while the display is added, so the order inside a helper matters. The build also
 * sets what is visible at the start: widgets that depend on a later event are switched off here
 * and left for their displays or other game code to show.
 */
#include "content/HudDisplays.h"

#include <string>

#include "content/FlowUI.h"
#include "contract/HudNames.h"
#include "game_state/Billboard.h"
#include "game_state/BossHealthBarDisplay.h"
#include "game_state/CoinIconPos.h"
#include "game_state/CoinsDisplay.h"
#include "game_state/CoinsTransparency.h"
#include "game_state/DSPad.h"
#include "game_state/FixBuggyScreen.h"
#include "game_state/FlyButtonDisplay.h"
#include "game_state/HealthDisplay.h"
#include "game_state/JumpStaminaDisplay.h"
#include "game_state/MissionWaypoint.h"
#include "game_state/RespectBarDisplay.h"
#include "game_state/RespectDisplay.h"
#include "game_state/StaminaDisplay.h"
#include "game_state/TimerUI.h"
#include "game_state/WebButtonDisplay.h"
#include "hero/JumpHeightIncrease.h"
#include "hero/PlayerStatus.h"
#include "hero/SuperPowerMechanics.h"
#include "platform/core/World.h"
#include "platform/present/WorldText.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

namespace ch {

namespace {

using namespace HudObjects;

// Also fills the boss bar, so a change here recolours both the hero's bar and the boss's.
const Color kHealthColor{0.8f, 0.12f, 0.12f, 0.9f};
const Color kStaminaColor{0.15f, 0.55f, 0.9f, 0.9f};
const Color kJumpColor{0.9f, 0.8f, 0.2f, 0.9f};
const Color kRespectColor{0.3f, 0.8f, 0.35f, 0.9f};
// Shared by the coin icons, the coin popup and the waypoint marker.
const Color kCoinColor{1.0f, 0.78f, 0.1f, 1.0f};
const Color kButtonColor{0.2f, 0.2f, 0.25f, 0.7f};
const Color kLitColor{0.95f, 0.95f, 0.95f, 0.8f};

/// A bar pinned to the top left, `row` bars down.
SceneObject& bar(World& w, SceneObject& canvas, const char* name, int row, Color color) {
    SceneObject& o = FlowUI::panel(w, canvas, name, {}, {420.0f, 26.0f}, color);
    // Rows are 36 apart and a bar is 26 tall, which leaves a gap of 10: row 0 sits at y -40, row 1
    // at -76 and row 2 at -112.
    FlowUI::pin(o, {0.0f, 1.0f}, {40.0f, -40.0f - 36.0f * static_cast<float>(row)});
    // The slider only shows a value here, so it must not react to the player's input.
    o.addComponent<UISlider>().interactable = false;
    return o;
}

void coins(World& w, SceneObject& canvas) {
    SceneObject& text = FlowUI::text(w, canvas, CoinsText, "0", {}, {300.0f, 50.0f}, 36);
    FlowUI::pin(text, {1.0f, 1.0f}, {-40.0f, -40.0f});
    // Right alignment keeps the last digit in place while the number grows to the left, which is
    // why the icon needs a different position for each digit count.
    text.getComponent<UIText>()->alignment = TextAnchor::MiddleRight;
    text.addComponent<CoinsDisplay>();
    text.addComponentWith<FixBuggyScreen>([](FixBuggyScreen& f) { f.Which_HUD = 1; });
    // The icon sits left of the digits: one position per digit count.
    auto& pos = text.addComponent<CoinIconPos>();
    // Ordered by digit count: slot i belongs to a number of i + 1 digits. The loop below relies on
    // this order and on there being exactly seven entries.
    Ref<SceneObject>* slots[] = {&pos.Ones,      &pos.Tens,          &pos.Hundreds,
                                 &pos.Thousands, &pos.Ten_Thousands, &pos.Hundred_Thousands,
                                 &pos.Millions};
    for (int i = 0; i < 7; ++i) {
        const std::string name = std::string(CoinIcon) + "_" + std::to_string(i + 1);
        // Each further digit moves the icon 20 to the left: x is 110 for one digit, 90 for two and
        // -10 for seven.
        SceneObject& icon =
            FlowUI::panel(w, text, name.c_str(), {110.0f - 20.0f * static_cast<float>(i), 0.0f},
                          {34.0f, 34.0f}, kCoinColor);
        // The text starts as "0", a single digit, so only the first icon starts visible.
        icon.setActive(i == 0);
        *slots[i] = &icon;
    }
    // The coins an enemy drops, floating in the world; enemies show and fade it.
    SceneObject& popup = w.createObject("CoinsPopup");
    popup.addComponentWith<WorldText>([](WorldText& t) {
        t.text = "+0";
        t.color = kCoinColor;
        t.anchor = TextAnchor::MiddleCenter;
    });
    // Given the same colour as the text above, so the two must be changed together.
    popup.addComponentWith<CoinsTransparency>([](CoinsTransparency& c) { c.coinsColor = kCoinColor; });
    popup.addComponent<Billboard>();
    popup.setActive(false);
}

void respect(World& w, SceneObject& canvas) {
    SceneObject& b = FlowUI::panel(w, canvas, RespectBar, {0.0f, 490.0f}, {500.0f, 26.0f}, kRespectColor);
    b.addComponent<UISlider>().interactable = false;
    SceneObject& police = FlowUI::text(w, canvas, PoliceMessage, "Full Respect: the police are on your side",
                                       {0.0f, 400.0f}, {900.0f, 50.0f}, 30);
    // Hidden at the start; the bar's display receives a reference to it below.
    police.setActive(false);
    b.addComponentWith<RespectBarDisplay>([&](RespectBarDisplay& r) { r.policeMessage = &police; });
    FlowUI::text(w, canvas, RespectText, "0%", {300.0f, 490.0f}, {120.0f, 40.0f}, 28)
        .addComponent<RespectDisplay>();
}

void boss(World& w, SceneObject& canvas) {
    SceneObject& bossBar = FlowUI::panel(w, canvas, BossHealthBar, {0.0f, -470.0f}, {800.0f, 30.0f},
                                         Color{0.0f, 0.0f, 0.0f, 0.5f});
    SceneObject& fill = FlowUI::panel(w, bossBar, BossHealthFill, {}, {800.0f, 30.0f}, kHealthColor);
    // A filled image is drawn in part according to its fill amount, so the bar can shorten without
    // its rectangle being resized.
    fill.getComponent<UIImage>()->type = UIImage::Type::Filled;
    // A child of the bar, as the fill is, so hiding the bar hides the name with it.
    SceneObject& name = FlowUI::text(w, bossBar, BossName, "", {0.0f, 40.0f}, {800.0f, 40.0f}, 28);
    bossBar.setActive(false);
    // The display sits on the canvas and not on the bar, because the bar itself starts inactive
    // and a component on it would be switched off along with it.
    canvas.addComponentWith<BossHealthBarDisplay>([&](BossHealthBarDisplay& b) {
        b.bossHealthBar = &bossBar;
        b.healthValue = fill.getComponent<UIImage>();
        b.bossNameLabel = name.getComponent<UIText>();
    });
}

void waypoint(World& w, SceneObject& hero, SceneObject& canvas) {
    SceneObject& marker = FlowUI::panel(w, canvas, WaypointMarker, {}, {40.0f, 40.0f}, kCoinColor);
    // Parented to the marker, so the distance text moves and hides with it.
    SceneObject& meter = FlowUI::text(w, marker, WaypointMeter, "", {0.0f, -40.0f}, {200.0f, 36.0f}, 24);
    // On the hero: "behind" is behind the hero's facing. Off until a mission gives it a target.
    SceneObject& o = w.createObject(Waypoint, &hero.transform());
    o.addComponentWith<MissionWaypoint>([&](MissionWaypoint& m) {
        m.img = marker.getComponent<UIImage>();
        m.meter = meter.getComponent<UIText>();
        m.offset = {0.0f, 2.0f, 0.0f};
    });
    // The waypoint hangs under the hero and the marker under the canvas, so neither switches the
    // other off and both need their own call.
    o.setActive(false);
    marker.setActive(false);
}

void powerButtons(World& w, SceneObject& hero, SceneObject& controls) {
    auto* powers = hero.getComponent<SuperPowerMechanics>();
    // The panel is fully transparent and serves as a frame: what the player sees is one of the two
    // labels, which fill the same rectangle.
    SceneObject& web = FlowUI::panel(w, controls, "WebShootButton", {}, {110.0f, 110.0f}, Color::clear());
    FlowUI::pin(web, {1.0f, 0.0f}, {-260.0f, 60.0f});
    SceneObject& on = FlowUI::text(w, web, WebShootEnabled, "Toxic", {}, {110.0f, 110.0f}, 26);
    SceneObject& off = FlowUI::text(w, web, WebShootDisabled, "-", {}, {110.0f, 110.0f}, 26);
    web.addComponentWith<WebButtonDisplay>([&](WebButtonDisplay& d) {
        d.superPowerScript = powers;
        d.webShootButtonEnabled = &on;
        d.webShootButtonDisabled = &off;
    });

    SceneObject& actions = FlowUI::panel(w, controls, ActionButtons, {}, {110.0f, 110.0f}, kButtonColor);
    FlowUI::pin(actions, {1.0f, 0.0f}, {-60.0f, 60.0f});
    // Same corner and same x as the action button but 140 higher; both are 110 tall, so 30 stays
    // free between them.
    SceneObject& fly = FlowUI::panel(w, controls, FlyButton, {}, {110.0f, 110.0f}, kButtonColor);
    FlowUI::pin(fly, {1.0f, 0.0f}, {-60.0f, 200.0f});
    SceneObject& flyIcon = FlowUI::text(w, fly, FlyIcon, "Fly", {}, {110.0f, 110.0f}, 26);
    SceneObject& unFly = FlowUI::text(w, fly, UnFlyIcon, "Land", {}, {110.0f, 110.0f}, 26);
    // The hero starts on the ground, so "Fly" is the label left on.
    unFly.setActive(false);
    fly.setActive(false);  // until flight is bought
    // Lives on an object of its own, since the fly button starts inactive and could not run a
    // component that has to switch it on.
    w.createObject("FlyButtonDisplay").addComponentWith<FlyButtonDisplay>([&](FlyButtonDisplay& d) {
        d.superPowerScript = powers;
        d.flyButton = &fly, d.flyIcon = &flyIcon, d.unFlyIcon = &unFly, d.actionButtons = &actions;
    });
}

void directionPad(World& w, SceneObject& controls) {
    SceneObject& pad = FlowUI::panel(w, controls, DirectionPad, {}, {220.0f, 220.0f}, kButtonColor);
    FlowUI::pin(pad, {0.0f, 0.0f}, {60.0f, 60.0f});
    // Creates one lit piece as a child of the pad, with `at` measured from the pad's middle, and
    // returns its address for DSPad.
    auto part = [&](const char* name, Vector2 at, Vector2 size) {
        return &FlowUI::panel(w, pad, name, at, size, kLitColor);
    };
    SceneObject* normal = part("Normal", {}, {60.0f, 60.0f});
    // The arms reach the pad's edge: 75 plus half of 70 is 110, half the pad's 220. Their inner
    // end is at 40, which leaves 10 to the centre piece that ends at 30.
    SceneObject* up = part("Up", {0.0f, 75.0f}, {60.0f, 70.0f});
    SceneObject* down = part("Down", {0.0f, -75.0f}, {60.0f, 70.0f});
    SceneObject* left = part("Left", {-75.0f, 0.0f}, {70.0f, 60.0f});
    SceneObject* right = part("Right", {75.0f, 0.0f}, {70.0f, 60.0f});
    // Only the centre piece stays lit, which is the look of a pad nobody is pressing.
    for (SceneObject* o : {up, down, left, right})
        o->setActive(false);
    pad.addComponentWith<DSPad>(
        [&](DSPad& d) { d.Normal = normal, d.Up = up, d.Down = down, d.Left = left, d.Right = right; });
}

}  // namespace

void buildHudDisplays(World& w, SceneObject& hero, SceneObject& inGame, SceneObject& controls,
                      SceneObject& timerCanvas) {
    // One PlayerStatus feeds both the health and the stamina display.
    auto* status = hero.getComponent<PlayerStatus>();
    // The hero rig brings the charged jump; a hero without one leaves the gauge as it starts.
    auto* jump = hero.getComponent<JumpHeightIncrease>();
    bar(w, inGame, HealthBar, 0, kHealthColor).addComponentWith<HealthDisplay>([&](HealthDisplay& d) {
        d.playerStatusScript = status;
    });
    bar(w, inGame, StaminaBar, 1, kStaminaColor).addComponentWith<StaminaDisplay>([&](StaminaDisplay& d) {
        d.playerStatusScript = status;
    });
    bar(w, inGame, JumpBar, 2, kJumpColor).addComponentWith<JumpStaminaDisplay>([&](JumpStaminaDisplay& d) {
        d.jumpHeightScript = jump;
    });
    respect(w, inGame);
    coins(w, inGame);
    boss(w, inGame);
    waypoint(w, hero, inGame);
    // The text is only what shows until TimerUI writes to the label.
    SceneObject& label =
        FlowUI::text(w, timerCanvas, TimerLabel, "01:30", {0.0f, 420.0f}, {300.0f, 60.0f}, 44);
    timerCanvas.addComponentWith<TimerUI>([&](TimerUI& t) { t.Timer_Label = label.getComponent<UIText>(); });
    powerButtons(w, hero, controls);
    directionPad(w, controls);
}

}  // namespace ch
