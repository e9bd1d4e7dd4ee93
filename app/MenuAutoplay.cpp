/*
 * Taps through menus one button at a time, with each tap spread over two calls of the frame
 * function: one presses at the button's centre and remembers the point, the next releases there.
 * What to tap is worked out afresh from the scene, the open canvases and what the player owns, so
 * a stray screen does not derail it. A scene change restarts the timing and drops a press still
 * held.
 */
#include "app/MenuAutoplay.h"

#include "contract/HudNames.h"
#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "hero/WebMechanics.h"
#include "platform/core/World.h"
#include "platform/ui/UIRect.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
/// s a player looks at a screen before tapping.
constexpr double kLook = 0.5;
/// s into the game scene before the one pause of a run, and how long it lasts.
constexpr double kPauseAfter = 20.0;
constexpr double kPauseFor = 1.0;

bool isActive(World& world, const char* name) {
    return world.find(name) != nullptr;
}
}  // namespace

const char* MenuAutoplay::wanted(World& world) {
    const std::string& scene = world.sceneName();
    // Tested before the scene's name, so nothing is tapped while loading covers the screen.
    if (isActive(world, FlowObjects::LoadingCanvas)) return nullptr;
    if (scene == SceneNames::PolicyInfo) return FlowObjects::StartButton;
    if (scene == SceneNames::Intro) return FlowObjects::DontSubscribeButton;
    if (scene == SceneNames::MainMenu) {
        if (const char* shop = shopFor(world)) return shop;
        return FlowObjects::PlayButton;
    }
    if (scene != SceneNames::Game) return nullptr;
    if (isActive(world, FlowObjects::TutorialCanvas)) return FlowObjects::EndTutorialButton;
    if (isActive(world, FlowObjects::PauseCanvas)) return FlowObjects::ResumeButton;
    return nullptr;
}

bool MenuAutoplay::heroOnFoot(World& world) {
    SceneObject* hero = world.find(ObjectNames::Hero);
    const auto* pc = hero ? hero->getComponent<PlayerController>() : nullptr;
    const auto* web = hero ? hero->getComponent<WebMechanics>() : nullptr;
    return pc && pc->grounded.currentlyGrounded && !(web && web->Webbing);
}

// Null means the shop needs nothing more, or there is no game manager to ask; the main menu then
// goes on to the play button.
const char* MenuAutoplay::shopFor(World& world) {
    SceneObject* o = world.find(ObjectNames::GameManager);
    auto* gm = o ? o->getComponent<GameManager>() : nullptr;
    if (!gm) return nullptr;
    // The first starter item still missing, as a first-time player would take them: suit, power, hero.
    const struct {
        int owned;
        const char* kind;
    } starters[] = {{gm->Player_Skin_1_Owned, ShopObjects::ItemSuit},
                    {gm->Super_Power_1_Owned, ShopObjects::ItemPower},
                    {gm->Playable_1_Owned, ShopObjects::ItemPlayable}};
    const char* kind = nullptr;
    // Only a value of 1 counts as owned, and the first gap wins: with 1, 0, 0 the power is next.
    // With all three owned, kind stays null.
    for (const auto& item : starters)
        if (item.owned != 1 && !kind) kind = item.kind;
    // Whatever else is open on the way (the last item bought, or what random play left) is closed.
    if (isActive(world, FlowObjects::CurrencyCanvas)) return ShopObjects::CurrencyBackButton;
    const struct {
        const char* kind;
        int count;
    } kinds[] = {{ShopObjects::ItemSuit, 9}, {ShopObjects::ItemPower, 5}, {ShopObjects::ItemPlayable, 16}};
    for (const auto& k : kinds)
        for (int n = 1; n <= k.count; ++n) {
            // The wanted item's own page stays open, since its buy button is tapped there. Once
            // bought, kind moves on and the same page gets closed here. This compares addresses,
            // which works because both tables use the same constants.
            if (k.kind == kind && n == 1) continue;
            if (!isActive(world, ShopObjects::itemPart(ShopObjects::ItemCanvas, k.kind, n).c_str())) continue;
            // Kept in a member because the returned pointer must outlive this call; the next
            // assignment replaces it.
            shopTap_ = ShopObjects::itemPart(ShopObjects::CloseButton, k.kind, n);
            return shopTap_.c_str();
        }
    if (isActive(world, ShopObjects::ShopCanvas)) {
        if (!kind) return ShopObjects::ShopBackButton;
        shopTap_ = ShopObjects::itemPart(
            isActive(world, ShopObjects::itemPart(ShopObjects::ItemCanvas, kind, 1).c_str())
                ? ShopObjects::BuyButton
                : ShopObjects::Card,
            kind, 1);
        return shopTap_.c_str();
    }
    if (!kind) return nullptr;
    // The item's page can be up without the shop canvas, and is bought from all the same.
    if (isActive(world, ShopObjects::itemPart(ShopObjects::ItemCanvas, kind, 1).c_str())) {
        shopTap_ = ShopObjects::itemPart(ShopObjects::BuyButton, kind, 1);
        return shopTap_.c_str();
    }
    return ShopObjects::ShopButton;
}

bool MenuAutoplay::fill(InputFrame& frame, World& world) {
    const double now = world.unscaledTime();
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        nextTap_ = now + kLook;
        sceneSince_ = now;
        pressing_ = false;
        pausedOnce_ = false;
    }
    const bool menu = scene_ != SceneNames::Game;
    if (pressing_) {
        // Lift the finger where it went down: the button under it is pressed.
        frame.pointerPosition = pointer_;
        frame.pointerHeld = false;
        pressing_ = false;
        nextTap_ = now + kLook;
        return menu;
    }
    if (now < nextTap_) return menu;
    // If the hero is in the air or webbing at 20 s, this is tried again each frame until he
    // stands.
    if (!menu && !pausedOnce_ && now - sceneSince_ >= kPauseAfter && heroOnFoot(world)) {
        // The back key pauses; the pause menu's resume button ends it.
        frame.tapKey(KeyCode::Escape);
        pausedOnce_ = true;
        // Holds back the tap on the resume button, which sets how long the pause lasts.
        nextTap_ = now + kPauseFor;
        return false;
    }
    const char* name = wanted(world);
    SceneObject* button = name ? world.find(name) : nullptr;
    const UIRect* rect = button ? button->getComponent<UIRect>() : nullptr;
    // The next tap's time is left alone, so a button that is not there yet is looked for again on
    // the next frame.
    if (!rect) return menu;
    Vector2 centre;
    // A quarter of each of the four corners adds up to their mean: x of 100, 100, 300 and 300
    // gives 200.
    for (const Vector3& corner : rect->worldCorners())
        centre += Vector2{corner.x, corner.y} * 0.25f;
    pointer_ = centre;
    frame.pointerPosition = centre;
    frame.pointerHeld = true;
    pressing_ = true;
    return menu;
}

}  // namespace ch
