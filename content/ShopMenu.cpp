/*
 * Builds the shop along with the main menu and leaves its running to components and button
 * listeners; the functions here create objects and wire them together. buildShopMenu makes the
 * shared objects first (strip, currency canvas, suit viewer), gathers them in a Shop and calls
 * card for each item. card in turn calls itemCanvas, so an item's canvas exists before the card
 * that points to it. An item is known throughout by its type and a number counted from 1, from
 * which its price, place and object names follow. Moving between screens means switching canvases
 * off and on.
 */
#include "content/ShopMenu.h"

#include <memory>
#include <string>
#include <vector>

#include "content/FlowUI.h"
#include "contract/HudNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/BoughtDisplay.h"
#include "game_state/CardEvents.h"
#include "game_state/CardSlider.h"
#include "game_state/CharacterDisplay.h"
#include "game_state/CharacterMenu.h"
#include "game_state/DisplaySuit.h"
#include "game_state/DragDetection.h"
#include "game_state/FixCharacterDisplayBug.h"
#include "game_state/FreeWebShoot.h"
#include "game_state/MenuAdd.h"
#include "game_state/SendViewerCanvas.h"
#include "game_state/SuitCamera.h"
#include "game_state/SuperPowerCardRedirect.h"
#include "game_state/SuperPowerEnableDisable.h"
#include "game_state/ViewerCanvasDetect.h"
#include "game_state/WearDisplay.h"
#include "platform/core/World.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Texture.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

namespace ch {

namespace {

using namespace ShopObjects;

const Color kBackdrop{0.05f, 0.07f, 0.12f, 0.95f};
const Color kCardColor{0.18f, 0.22f, 0.34f, 1.0f};
const Color kOwnedColor{0.2f, 0.45f, 0.25f, 1.0f};
constexpr Vector2 kCardSize{104.0f, 130.0f};
// Cards are 104 wide, so this step leaves a gap of 10. The longest row, 16 cards, then spans 15 *
// 114 + 104 = 1814 units and fits the strip's 1920.
constexpr float kCardStep = 114.0f;  // UI units between cards

/// Coins per item; the starter items are free.
int price(CharacterMenu::ItemType type, int n) {
    if (n == 1) return 0;
    switch (type) {
        case CharacterMenu::Skin:
            // Suit 2 costs 1000 and each further one 500 more, up to 4500 for suit 9.
            return 1000 + 500 * (n - 2);
        case CharacterMenu::SuperPower:
            // Powers 2 to 4 cost 2000, 3000 and 4000; the fifth breaks the pattern with 6000
            // instead of 5000.
            return n == 5 ? 6000 : 1000 * n;
        case CharacterMenu::Playable:
            // From 1500 for character 2 in steps of 250 up to 5000 for character 16.
            return 1500 + 250 * (n - 2);
    }
    return 1000;
}

// The word that itemPart puts into the names of an item's objects; any type other than a suit or a
// power counts as a character.
const char* kindName(CharacterMenu::ItemType type) {
    return type == CharacterMenu::Skin ? ItemSuit
                                       : (type == CharacterMenu::SuperPower ? ItemPower : ItemPlayable);
}

const char* powerName(int n) {
    static const char* const kNames[] = {"Web Shoot", "Toxic Web", "Super Strength", "Super Speed", "Flight"};
    // Item numbers start at 1 and the array at 0. The range check comes first, so a number outside
    // 1..5 never indexes the array.
    return n >= 1 && n <= 5 ? kNames[n - 1] : "";
}

std::string priceText(int coins) {
    return coins == 0 ? "Free" : std::to_string(coins) + " coins";
}

// One name serves both the object and its clip. Nothing is played here.
void sound(World& w, const char* name) {
    w.createObject(name).addComponentWith<AudioSource>([&](AudioSource& a) {
        a.clip = std::make_shared<AudioClip>(AudioClip{name, 0.3f});
    });
}

// What the item canvases and cards share. It holds references only, owns nothing and lives on the
// stack of buildShopMenu, so a listener that runs later must not capture it.
struct Shop {
    World& w;
    SceneObject& strip;
    SceneObject& shopCanvas;
    SceneObject& currency;
    ViewerCanvasDetect& viewer;
    DisplaySuit& preview;
};

/// The item's canvas: title and price, the buy button among the for-sale parts, the wear button or the
/// wearing label (or a power's switches) among the owned parts, and a close button back to the strip.
SceneObject& itemCanvas(Shop& s, CharacterMenu::ItemType type, int n) {
    World& w = s.w;
    const char* kind = kindName(type);
    // Computed once and used for both the price label and CharacterMenu, so the price shown is the
    // price the component is given.
    const int cost = price(type, n);
    const std::string canvasName = itemPart(ItemCanvas, kind, n);
    SceneObject& c = FlowUI::canvas(w, canvasName.c_str(), 20, false);
    FlowUI::panel(w, c, "Backdrop", {0.0f, 0.0f}, {4000.0f, 4000.0f}, kBackdrop);
    const std::string title =
        type == CharacterMenu::SuperPower ? powerName(n) : std::string(kind) + " " + std::to_string(n);
    FlowUI::text(w, c, "Title", title, {0.0f, 300.0f}, {900.0f, 80.0f}, 56);
    // Added before the buttons, since the buy and wear buttons are bound to this component.
    auto& menu = c.addComponentWith<CharacterMenu>([&](CharacterMenu& m) {
        m.itemType = type;
        m.whichItem = n;
        m.itemPrice = cost;
        m.currencyCanvas = &s.currency;
        m.superPowersCanvas = &s.shopCanvas;
    });

    SceneObject& forSale = FlowUI::panel(w, c, "ForSale", {0.0f, 0.0f}, {900.0f, 300.0f}, Color::clear());
    FlowUI::text(w, forSale, "Price", priceText(cost), {0.0f, 120.0f}, {600.0f, 60.0f}, 36);
    FlowUI::button(w, forSale, itemPart(BuyButton, kind, n).c_str(), "Buy", {0.0f, 20.0f}, menu,
                   &CharacterMenu::BuyItem);
    SceneObject& owned = FlowUI::panel(w, c, "Owned", {0.0f, 0.0f}, {900.0f, 300.0f}, Color::clear());
    // Both panels have the same place and size and are meant to take turns. The owned one starts
    // off, so a new canvas shows its for-sale parts.
    owned.setActive(false);
    FlowUI::text(w, owned, "Owned", "Owned", {0.0f, 120.0f}, {600.0f, 60.0f}, 36);
    // Sits on the canvas and not on either panel, so switching a panel off does not switch off the
    // component that refers to both.
    c.addComponentWith<BoughtDisplay>([&](BoughtDisplay& b) {
        // The cast carries the number over unchanged, so the two enums must list suit, power and
        // character with the same values.
        b.itemType = static_cast<BoughtDisplay::ItemType>(type);
        b.whichItem = static_cast<float>(n);
        b.unOwnedParts = &forSale;
        b.ownedParts = &owned;
    });
    if (type == CharacterMenu::SuperPower) {
        // Power 1 gets no switches: its owned panel holds just the "Owned" label. Powers 2 to 5
        // get a switch on the left and one on the right, both bound to the same component.
        if (n >= 2) {
            SceneObject& label = FlowUI::text(w, owned, "Reminder", "", {0.0f, 60.0f}, {700.0f, 50.0f}, 30);
            auto& sw = owned.addComponentWith<SuperPowerEnableDisable>([&](SuperPowerEnableDisable& e) {
                e.whichSuperPower = n;
                e.reminderLabel = label.getComponent<UIText>();
            });
            FlowUI::button(w, owned, itemPart(EnableButton, kind, n).c_str(), "Switch On", {-180.0f, -40.0f},
                           sw, &SuperPowerEnableDisable::EnableSuperPower);
            FlowUI::button(w, owned, itemPart(DisableButton, kind, n).c_str(), "Switch Off", {180.0f, -40.0f},
                           sw, &SuperPowerEnableDisable::DisableSuperPower);
        }
        if (n == 2) {
            // Free for subscribers: shown by `FreeWebShoot` once the player subscribed.
            SceneObject& free = FlowUI::button(w, forSale, itemPart(FreeButton, kind, n).c_str(),
                                               "Get It Free", {0.0f, -90.0f})
                                    .object();
            // On the for-sale parts, which run while the button is hidden; taking it hides them.
            auto& offer =
                forSale.addComponentWith<FreeWebShoot>([&](FreeWebShoot& f) { f.freeButton = &free; });
            // Button and offer need each other, so the button is created without a target, the
            // offer takes its address, and the listener is added last.
            free.getComponent<Button>()->addListener(offer, &FreeWebShoot::GetItemFree);
            free.setActive(false);
        }
    } else {
        Button& wear = FlowUI::button(w, owned, itemPart(WearButton, kind, n).c_str(), "Wear", {0.0f, 20.0f},
                                      menu, &CharacterMenu::WearItem);
        // Stands exactly where the wear button does. WearDisplay is given both, as only one of
        // them should be seen at a time.
        SceneObject& wearing = FlowUI::text(w, owned, itemPart(WearingLabel, kind, n).c_str(), "Wearing",
                                            {0.0f, 20.0f}, {320.0f, 72.0f}, 36);
        owned.addComponentWith<WearDisplay>([&](WearDisplay& d) {
            d.whichItem = n;
            // Only suits and characters reach this branch, so whatever is not a suit is a
            // character.
            d.whichItemType = type == CharacterMenu::Skin ? WearDisplay::Skin : WearDisplay::Playable;
            d.wearButton = &wear.object();
            d.wearingLabel = &wearing;
        });
    }
    if (type == CharacterMenu::Skin) {
        // All suit canvases report to the one shared viewer, which is why it must exist before the
        // first card is made.
        c.addComponentWith<SendViewerCanvas>([&](SendViewerCanvas& v) { v.viewerDetectScript = &s.viewer; });
    }
    if (type == CharacterMenu::Playable) {
        // The model is an object of its own in the world, not a child of the canvas, so it does
        // not follow the canvas being switched; CharacterDisplay gets pointers to both.
        SceneObject& model = w.createObject(itemPart("Model", kind, n));
        model.addComponentWith<FixCharacterDisplayBug>(
            [&](FixCharacterDisplayBug& f) { f.currencyCanvas = &s.currency; });
        model.setActive(false);
        c.addComponentWith<CharacterDisplay>([&](CharacterDisplay& d) {
            d.targetCanvas = &c;
            d.characterModel = &model;
        });
    }
    // The listener runs long after this function has returned, so it copies these handles instead
    // of capturing locals by reference, and checks each one before use.
    Ref<SceneObject> self = &c, shop = &s.shopCanvas;
    FlowUI::button(w, c, itemPart(CloseButton, kind, n).c_str(), "Back", {0.0f, -300.0f})
        .addListener([self, shop] {
            if (SceneObject* o = self.get()) o->setActive(false);
            // Needed for suits and characters, whose cards swap the strip away; behind a power's
            // canvas the shop simply stays active.
            if (SceneObject* o = shop.get()) o->setActive(true);
        });
    return c;
}

/// A card on the strip: its name and price; a tap opens its canvas.
void card(Shop& s, CharacterMenu::ItemType type, int n, int row) {
    World& w = s.w;
    const char* kind = kindName(type);
    SceneObject& target = itemCanvas(s, type, n);
    // Number picks the column and row the line: card 1 stands at x = -855, card 16 at 855. The
    // rows lie at y = 220, 50 and -120, with 40 units free between cards 130 high.
    const Vector2 at{-855.0f + kCardStep * static_cast<float>(n - 1),
                     220.0f - 170.0f * static_cast<float>(row)};
    SceneObject& c = FlowUI::panel(w, s.strip, itemPart(Card, kind, n).c_str(), at, kCardSize, kCardColor);
    const std::string label = type == CharacterMenu::SuperPower ? powerName(n) : std::to_string(n);
    FlowUI::text(w, c, "Name", label, {0.0f, 30.0f}, {100.0f, 60.0f}, 18);
    SceneObject& forSale =
        FlowUI::text(w, c, "Price", priceText(price(type, n)), {0.0f, -40.0f}, {100.0f, 40.0f}, 16);
    SceneObject& owned = FlowUI::panel(w, c, "Owned", {0.0f, -40.0f}, {90.0f, 30.0f}, kOwnedColor);
    owned.setActive(false);
    // The same component as on the item's canvas, here switching between the card's price and its
    // "Owned" mark, so both places follow one rule.
    c.addComponentWith<BoughtDisplay>([&](BoughtDisplay& b) {
        b.itemType = static_cast<BoughtDisplay::ItemType>(type);
        b.whichItem = static_cast<float>(n);
        b.unOwnedParts = &forSale;
        b.ownedParts = &owned;
    });
    // A suit or character card swaps the strip for its canvas; a power's opens over it.
    const bool swaps = type != CharacterMenu::SuperPower;
    c.addComponentWith<CardEvents>([&](CardEvents& e) {
        e.Drag_Detector = &s.strip;
        e.Menu_Switch = swaps;
        e.This_Canvas = &s.shopCanvas;
        e.Next_Canvas = &target;
    });
    // Since Menu_Switch is false for powers, their cards carry two more components, each given the
    // power's canvas as its target.
    if (type == CharacterMenu::SuperPower) {
        c.addComponentWith<MenuAdd>([&](MenuAdd& m) { m.targetCanvas = &target; });
        c.addComponentWith<SuperPowerCardRedirect>([&](SuperPowerCardRedirect& r) {
            r.whichSuperPower = n;
            r.enableDisableCanvas = &target;
        });
    }
}

}  // namespace

// The order matters: shared objects, then the cards that keep pointers to them, then the buttons
// that lead in and out.
void buildShopMenu(World& w, SceneObject& mainMenu) {
    sound(w, BuySound);
    sound(w, WearSound);

    SceneObject& shop = FlowUI::canvas(w, ShopCanvas, 5, false);
    FlowUI::panel(w, shop, "Backdrop", {0.0f, 0.0f}, {4000.0f, 4000.0f}, kBackdrop);
    FlowUI::text(w, shop, "Title", "Shop", {0.0f, 420.0f}, {600.0f, 80.0f}, 56);
    SceneObject& strip = FlowUI::panel(w, shop, CardStrip, {0.0f, 0.0f}, {1920.0f, 600.0f}, Color::clear());
    strip.addComponent<UISlider>().interactable = false;
    strip.addComponent<CardSlider>();
    // The strip points at itself: it carries the slider, CardSlider and DragDetection together,
    // and each card gets the same object as its Drag_Detector. Moving one of these components
    // elsewhere means changing those pointers too.
    strip.addComponentWith<DragDetection>([&](DragDetection& d) { d.Card_Slider = &strip; });

    // One canvas serves the whole shop; each item's CharacterMenu is handed a pointer to it.
    SceneObject& currency = FlowUI::canvas(w, FlowObjects::CurrencyCanvas, 30, false);
    FlowUI::panel(w, currency, "Backdrop", {0.0f, 0.0f}, {4000.0f, 4000.0f}, kBackdrop);
    FlowUI::text(w, currency, "Title", "Not enough coins", {0.0f, 200.0f}, {900.0f, 80.0f}, 48);

    // The suit viewer turns while a suit's canvas is open; the preview wears the worn suit.
    SceneObject& viewerObject = w.createObject(SuitViewer);
    auto& viewer = viewerObject.addComponent<ViewerCanvasDetect>();
    viewerObject.addComponentWith<SuitCamera>([&](SuitCamera& c) { c.viewerDetectScript = &viewer; });
    auto& preview = w.createObject(SuitPreview, &viewerObject.transform())
                        .addComponentWith<DisplaySuit>([](DisplaySuit& d) {
                            // The empty entry at index 0 lets a suit's number index the list
                            // directly: suitTextures[1] is "suit_1" and suitTextures[9] the last.
                            d.suitTextures.push_back(nullptr);
                            for (int n = 1; n <= 9; ++n)
                                d.suitTextures.push_back(
                                    std::make_shared<Texture>("suit_" + std::to_string(n), 512, 512));
                        });

    Shop s{w, strip, shop, currency, viewer, preview};
    // These limits are tied to other places: 9 suits to the texture loop above, 5 powers to the
    // names in powerName, and 16 characters to the width of the strip.
    for (int n = 1; n <= 9; ++n)
        card(s, CharacterMenu::Skin, n, 0);
    for (int n = 1; n <= 5; ++n)
        card(s, CharacterMenu::SuperPower, n, 1);
    for (int n = 1; n <= 16; ++n)
        card(s, CharacterMenu::Playable, n, 2);

    Ref<SceneObject> menuRef = &mainMenu, shopRef = &shop, currencyRef = &currency;
    // Leads back to the strip of cards; the item canvases are not touched here.
    FlowUI::button(w, currency, CurrencyBackButton, "Back", {0.0f, -200.0f})
        .addListener([currencyRef, shopRef] {
            if (SceneObject* o = currencyRef.get()) o->setActive(false);
            if (SceneObject* o = shopRef.get()) o->setActive(true);
        });
    FlowUI::button(w, shop, ShopBackButton, "Back", {0.0f, -420.0f}).addListener([menuRef, shopRef] {
        if (SceneObject* o = shopRef.get()) o->setActive(false);
        if (SceneObject* o = menuRef.get()) o->setActive(true);
    });
    // The mirror image of the shop's own back button: one canvas goes off and the other on, so the
    // menu and the shop are not left open together.
    FlowUI::button(w, mainMenu, ShopButton, "Shop", {0.0f, -170.0f}).addListener([menuRef, shopRef] {
        if (SceneObject* o = menuRef.get()) o->setActive(false);
        if (SceneObject* o = shopRef.get()) o->setActive(true);
    });
}

}  // namespace ch
