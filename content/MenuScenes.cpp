/*
 * Lays out the screens shown before play, each from the shared menu basics, a canvas and a
 * component that handles its buttons. That component is created before the buttons, because each
 * button here is bound to it and to one of its methods; any canvas the component points to is
 * created earlier still. The builders keep no state: once they return, the scene runs on the
 * components they left in the world.
 */
#include "content/MenuScenes.h"

#include "content/FlowUI.h"
#include "content/ShopMenu.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/BetaToIntro.h"
#include "game_state/FixTime.h"
#include "game_state/GameManager.h"
#include "game_state/MainMenuControls.h"
#include "game_state/SubscribeIntro.h"
#include "platform/core/World.h"

namespace ch {

namespace {
const Color kMessageColor{0.1f, 0.1f, 0.12f, 0.9f};
}  // namespace

void buildPolicyInfoScene(World& w) {
    FlowUI::menuBasics(w);
    auto& policy = w.createObject("PolicyControls").addComponent<BetaToIntro>();
    SceneObject& c = FlowUI::canvas(w, FlowObjects::PolicyCanvas);
    FlowUI::text(w, c, "Title", "Welcome to City Hero", {0.0f, 220.0f}, {900.0f, 80.0f}, 48);
    FlowUI::text(w, c, "Text", "Before you start, please read how we handle your data in our privacy policy.",
                 {0.0f, 100.0f}, {1100.0f, 80.0f});
    FlowUI::button(w, c, FlowObjects::PrivacyPolicyButton, "Privacy Policy", {0.0f, -20.0f}, policy,
                   &BetaToIntro::ViewPrivacyPolicy);
    // Two stacked buttons stand 110 units apart on these screens: -20 and -130 here and in the
    // intro, -60 and -170 in the main menu.
    FlowUI::button(w, c, FlowObjects::StartButton, "Start", {0.0f, -130.0f}, policy, &BetaToIntro::StartBeta);
}

void buildIntroScene(World& w) {
    FlowUI::menuBasics(w);
    // Made before the controls, which keep a pointer to it.
    SceneObject& loading = FlowUI::loadingCanvas(w);
    auto& intro =
        w.createObject(FlowObjects::IntroControls).addComponentWith<SubscribeIntro>([&](SubscribeIntro& s) {
            s.loadingCanvas = &loading;
        });
    SceneObject& c = FlowUI::canvas(w, FlowObjects::IntroCanvas);
    FlowUI::text(w, c, "Title", "City Hero", {0.0f, 220.0f}, {900.0f, 80.0f}, 56);
    FlowUI::text(w, c, "Text", "Subscribe to our channel for news and new suits.", {0.0f, 100.0f},
                 {1100.0f, 80.0f});
    FlowUI::button(w, c, FlowObjects::SubscribeButton, "Subscribe", {0.0f, -20.0f}, intro,
                   &SubscribeIntro::Subscribe);
    FlowUI::button(w, c, FlowObjects::DontSubscribeButton, "No Thanks", {0.0f, -130.0f}, intro,
                   &SubscribeIntro::DontSubscribe);
}

void buildMainMenuScene(World& w) {
    // Entered straight (a start in this scene) the menu has no game state yet; with one from an
    // earlier scene this copy removes itself on its first frame.
    w.createObject(ObjectNames::GameState).addComponent<GameManager>();
    w.createObject(FlowObjects::FixTime).addComponent<FixTime>();
    FlowUI::menuBasics(w);
    SceneObject& loading = FlowUI::loadingCanvas(w);

    SceneObject& message = FlowUI::canvas(w, FlowObjects::StartMessageCanvas, 10, false);
    // The backdrop shares its centre with the text and is 20 units wider and 10 higher, which
    // leaves a margin of 10 at the sides and 5 above and below.
    FlowUI::panel(w, message, "Backdrop", {0.0f, 260.0f}, {1100.0f, 110.0f}, kMessageColor);
    FlowUI::text(w, message, "Text", "You need the starter suit, power and hero first: get them in the shop.",
                 {0.0f, 260.0f}, {1080.0f, 100.0f});

    auto& controls = w.createObject(FlowObjects::MainMenuControls)
                         .addComponentWith<MainMenuControls>([&](MainMenuControls& m) {
                             m.loadingCanvas = &loading;
                             m.startMessageCanvas = &message;
                         });
    SceneObject& c = FlowUI::canvas(w, FlowObjects::MainMenuCanvas);
    FlowUI::text(w, c, "Title", "City Hero", {0.0f, 120.0f}, {900.0f, 90.0f}, 64);
    FlowUI::button(w, c, FlowObjects::PlayButton, "Play", {0.0f, -60.0f}, controls,
                   &MainMenuControls::PlayGame);
    // Comes last because it needs the finished menu canvas: it puts its own button there, below
    // Play, and switches the canvas off while the shop is open.
    buildShopMenu(w, c);
}

}  // namespace ch
