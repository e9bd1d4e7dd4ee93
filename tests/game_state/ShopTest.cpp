#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FixtureObjects.h"
#include "contract/HudNames.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/BoughtDisplay.h"
#include "game_state/CardEvents.h"
#include "game_state/CardSlider.h"
#include "game_state/CharacterMenu.h"
#include "game_state/DisplaySuit.h"
#include "game_state/DragDetection.h"
#include "game_state/FreeWebShoot.h"
#include "game_state/GameManager.h"
#include "game_state/SuitCamera.h"
#include "game_state/SuperPowerEnableDisable.h"
#include "game_state/ViewerCanvasDetect.h"
#include "game_state/WearDisplay.h"
#include "platform/core/Transform.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/Renderer.h"
#include "platform/present/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The game state, the shop's three sounds and a card's buy button.
struct ShopFixture : FixtureObjects {
    GameManager* gm = nullptr;
    ShopFixture() {
        t.build([&](World& w) {
            for (const char* sound :
                 {FlowObjects::SelectSound, ShopObjects::BuySound, ShopObjects::WearSound})
                w.createObject(sound).addComponent<AudioSource>().clip =
                    std::make_shared<AudioClip>(AudioClip{sound, 0.2f});
            gm = &w.createObject(ObjectNames::GameState).addComponent<GameManager>();
        });
        t.step();
    }
    int plays(const char* sound) { return t->find(sound)->getComponent<AudioSource>()->playCount(); }
    int stored(const std::string& key) { return t.store().getInt(key, -1); }
};

}  // namespace

// The buy table: what is taken, what is stored, and what opens instead.
TEST(CharacterMenu, BuyTable) {
    struct Case {
        const char* name;
        CharacterMenu::ItemType type;
        int item, price, coins;
        bool owned;       // before the press
        bool bought;      // coins taken and the flag stored
        const char* key;  // its owned flag
    } cases[] = {
        {"exact price", CharacterMenu::Skin, 4, 1000, 1000, false, true, "Player_Skin_4_Owned"},
        {"one short, power", CharacterMenu::SuperPower, 3, 1000, 999, false, false, "Super_Power_3_Owned"},
        {"power", CharacterMenu::SuperPower, 5, 500, 800, false, true, "Super_Power_5_Owned"},
        {"character 16", CharacterMenu::Playable, 16, 700, 1000, false, true, "Playable_16_Owned"},
        {"character 16 owned", CharacterMenu::Playable, 16, 700, 1000, true, false, "Playable_16_Owned"},
        {"suit already owned", CharacterMenu::Skin, 2, 100, 1000, true, false, "Player_Skin_2_Owned"},
        {"suit out of range", CharacterMenu::Skin, 10, 100, 1000, false, false, "Player_Skin_10_Owned"},
        {"free starter", CharacterMenu::Playable, 1, 0, 0, false, true, "Playable_1_Owned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopFixture f;
        SceneObject& currency = f.object("Currency", false);
        SceneObject& powers = f.object("Powers");
        SceneObject& card = f.object("Card");
        auto& menu = f.add<CharacterMenu>(card, [&](CharacterMenu& m) {
            m.itemType = c.type;
            m.whichItem = c.item;
            m.itemPrice = c.price;
            m.currencyCanvas = &currency;
            m.superPowersCanvas = &powers;
        });
        f.gm->VelkorCoins = c.coins;
        if (int* flag =
                c.owned ? (c.item == 16 ? &f.gm->Playable_16_Owned : f.gm->skinOwnedFlag(c.item)) : nullptr)
            *flag = 1;
        f.t.step();
        menu.BuyItem();
        f.t.step();
        EXPECT_EQ(f.gm->VelkorCoins, c.bought ? c.coins - c.price : c.coins);
        EXPECT_EQ(f.stored("VelkorCoins"), c.bought ? c.coins - c.price : -1);
        EXPECT_EQ(f.stored(c.key), c.bought ? 1 : -1);
        EXPECT_EQ(f.plays(ShopObjects::BuySound), c.bought ? 1 : 0);
        const bool refusedForCoins = !c.bought && !c.owned && c.item <= 9;
        EXPECT_EQ(f.plays(FlowObjects::SelectSound), refusedForCoins ? 1 : 0);
        EXPECT_EQ(currency.activeSelf(), refusedForCoins);
        EXPECT_EQ(powers.activeSelf(), !refusedForCoins);
        // A bought power and a refused card close; a bought suit or character is worn at once.
        EXPECT_EQ(card.activeSelf(), !(refusedForCoins || (c.bought && c.type == CharacterMenu::SuperPower)));
        if (c.bought && c.type == CharacterMenu::Skin) {
            EXPECT_EQ(f.stored("Current_Skin"), c.item);
        }
        if (c.bought && c.type == CharacterMenu::Playable) {
            EXPECT_EQ(f.stored("Current_Playable"), c.item);
        }
    }
}

// After buying suit 4 the card shows its owned parts and the wearing label in the next frame; wearing
// another owned suit stores it and takes no coins.
TEST(CharacterMenu, BoughtAndWornShowOnTheCardNextFrame) {
    ShopFixture f;
    SceneObject& forSale = f.object("ForSale");
    SceneObject& owned = f.object("Owned", false);
    SceneObject& wear = f.object("Wear");
    SceneObject& wearing = f.object("Wearing", false);
    SceneObject& card = f.object("Card");
    auto& menu = f.add<CharacterMenu>(card, [](CharacterMenu& m) { m.whichItem = 4; });
    f.add<BoughtDisplay>(card, [&](BoughtDisplay& b) {
        b.whichItem = 4.0f;
        b.unOwnedParts = &forSale;
        b.ownedParts = &owned;
    });
    f.add<WearDisplay>(card, [&](WearDisplay& w) {
        w.whichItem = 4;
        w.wearButton = &wear;
        w.wearingLabel = &wearing;
    });
    f.gm->VelkorCoins = 1500;
    f.t.step();
    EXPECT_TRUE(forSale.activeSelf());
    EXPECT_TRUE(wear.activeSelf());
    menu.BuyItem();
    f.t.step();
    EXPECT_FALSE(forSale.activeSelf());
    EXPECT_TRUE(owned.activeSelf());
    EXPECT_FALSE(wear.activeSelf());
    EXPECT_TRUE(wearing.activeSelf());

    f.gm->Player_Skin_2_Owned = 1;
    auto& other = f.add<CharacterMenu>(f.object("Other"), [](CharacterMenu& m) { m.whichItem = 2; });
    f.t.step();
    other.WearItem();
    f.t.step();
    EXPECT_EQ(f.stored("Current_Skin"), 2);
    EXPECT_EQ(f.gm->VelkorCoins, 500);
    EXPECT_EQ(f.plays(ShopObjects::WearSound), 1);
    EXPECT_TRUE(wear.activeSelf());
    EXPECT_FALSE(wearing.activeSelf());
}

// The free toxic web shows once the player subscribed; taking it stores the power and hides it.
TEST(FreeWebShoot, OfferedAfterSubscribing) {
    ShopFixture f;
    SceneObject& free = f.object("Free", false);
    auto& offer = f.add<FreeWebShoot>(free, [&](FreeWebShoot& o) { o.freeButton = &free; });
    // The component rides on the button: it must run to show it, so it sits on a holder here.
    SceneObject& holder = f.object("Holder");
    auto& shown = f.add<FreeWebShoot>(holder, [&](FreeWebShoot& o) { o.freeButton = &free; });
    f.t.step();
    EXPECT_FALSE(free.activeSelf());
    f.gm->Subscribed = 1;
    f.t.step();
    EXPECT_TRUE(free.activeSelf());
    offer.GetItemFree();
    EXPECT_EQ(f.stored("Super_Power_2_Owned"), 1);
    EXPECT_EQ(f.plays(ShopObjects::BuySound), 1);
    f.t.step();
    EXPECT_FALSE(free.activeSelf());
    (void)shown;
}

// Switching powers off and on stores the keys and the label says which.
TEST(SuperPowerEnableDisable, SwitchesStoreKeysAndLabels) {
    struct Case {
        int power;
        const char* on;
        const char* off;
    } cases[] = {{2, "Toxic Web is Enabled", "Toxic Web is Disabled"},
                 {3, "Super Strength is Enabled", "Super Strength is Disabled"},
                 {4, "Super Speed is Enabled", "Super Speed is Disabled"},
                 {5, "Flight is Enabled", "Flight is Disabled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        ShopFixture f;
        SceneObject& label = f.object("Label");
        auto& text = label.addComponent<UIText>();
        auto& sw = f.add<SuperPowerEnableDisable>(f.object("Switch"), [&](SuperPowerEnableDisable& s) {
            s.whichSuperPower = c.power;
            s.reminderLabel = &text;
        });
        const std::string key = "Super_Power_" + std::to_string(c.power) + "_Disabled";
        f.t.step();
        EXPECT_EQ(text.text, c.on);
        sw.DisableSuperPower();
        f.t.step();
        EXPECT_EQ(f.stored(key), 1);
        EXPECT_EQ(text.text, c.off);
        sw.EnableSuperPower();
        f.t.step();
        EXPECT_EQ(f.stored(key), 0);
        EXPECT_EQ(text.text, c.on);
    }
    EXPECT_EQ(SuperPowerEnableDisable::label(1, true), "");
}

namespace {

/// A card strip on a canvas: the strip's pointer, its slider, and one card that opens a canvas.
struct StripFixture : ShopFixture {
    DragDetection* drag = nullptr;
    CardSlider* slider = nullptr;
    SceneObject* next = nullptr;
    SceneObject* shop = nullptr;
    StripFixture() {
        t.build([&](World& w) {
            w.createObject("EventSystem").addComponent<UIEventSystem>();
            SceneObject& canvas = w.createObject("Canvas_Shop");
            shop = &canvas;
            canvas.addComponent<Canvas>();
            canvas.addComponent<UIRect>();
            next = &w.createObject("Canvas_Item");
            next->setActive(false);
            SceneObject& strip = w.createObject("Strip", &canvas.transform());
            strip.addComponent<UIRect>().sizeDelta = {1920.0f, 400.0f};
            slider = &strip.addComponent<CardSlider>();
            slider->Min_Card_End = 0.2f;
            strip.addComponent<UISlider>();
            drag = &strip.addComponentWith<DragDetection>([&](DragDetection& d) { d.Card_Slider = &strip; });
            SceneObject& card = w.createObject("Card", &strip.transform());
            card.addComponent<UIRect>().sizeDelta = {300.0f, 300.0f};
            card.addComponent<UIImage>();
            card.addComponentWith<CardEvents>([&](CardEvents& e) {
                e.Drag_Detector = &strip;
                e.This_Canvas = &canvas;
                e.Next_Canvas = next;
            });
        });
    }
    /// Holds the pointer on the card for `seconds`, then lets go and waits.
    void press(float seconds) {
        t.input().setPointer({960.0f, 540.0f}, true);
        t.run(seconds, 0.01f);
        t.input().setPointer({960.0f, 540.0f}, false);
        t.run(0.3f, 0.01f);
    }
};

}  // namespace

// A 50 ms tap opens the card's canvas (closing the strip's); a 150 ms press drags and opens nothing.
TEST(CardEvents, TapOpensAndPressDrags) {
    {
        StripFixture f;
        f.press(0.05f);
        EXPECT_TRUE(f.next->activeSelf());
        EXPECT_FALSE(f.shop->activeSelf());
        EXPECT_EQ(f.plays(FlowObjects::SelectSound), 1);
    }
    {
        StripFixture f;
        f.press(0.15f);
        EXPECT_FALSE(f.next->activeSelf());
        EXPECT_TRUE(f.shop->activeSelf());
        EXPECT_FALSE(f.drag->Dragging);
        EXPECT_FALSE(f.drag->Allow_Click);
    }
}

// A drag moves the target by the pointer movement x frame time / 7; the strip follows smoothly and
// never passes either end.
TEST(CardSlider, DragMovesTheTargetAndTheStripStaysWithinItsEnds) {
    StripFixture f;
    f.drag->Dragging = true;
    f.slider->XAxis = 0.5f;
    f.slider->Current_XAxis = 0.5f;
    f.t.input().setLookPad(true, {7.0f, 0.0f});
    f.t.step(1, 0.02f);
    EXPECT_NEAR(f.slider->XAxis, 0.52f, 1e-4f);
    f.t.input().setLookPad(true, {400.0f, 0.0f});
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        f.t.step(1, 0.02f);
        highest = std::max(highest, f.slider->Current_XAxis);
    }
    EXPECT_LE(highest, 1.0f);
    EXPECT_NEAR(f.slider->Current_XAxis, 1.0f, 1e-3f);
    f.t.input().setLookPad(true, {-400.0f, 0.0f});
    float lowest = 1.0f;
    for (int i = 0; i < 50; ++i) {
        f.t.step(1, 0.02f);
        lowest = std::min(lowest, f.slider->Current_XAxis);
    }
    EXPECT_GE(lowest, 0.2f);
    EXPECT_NEAR(f.slider->Current_XAxis, 0.2f, 1e-3f);
}

// The suit viewer turns back to the front when closed and turns slowly by itself 6 s after a drag;
// the preview wears the worn suit's texture, and a suit without one leaves it as it is.
TEST(SuitViewer, TurntableAndPreviewTexture) {
    ShopFixture f;
    SceneObject& viewer = f.object("Viewer");
    auto& detect = f.add<ViewerCanvasDetect>(f.object("Detect"),
                                             [&](ViewerCanvasDetect& d) { d.viewerCanvasFound = &viewer; });
    auto& cam =
        f.add<SuitCamera>(f.object("Turntable"), [&](SuitCamera& c) { c.viewerDetectScript = &detect; });
    f.t.step(2);
    f.t.input().setLookPad(true, {5.0f, 0.0f});
    f.t.step();
    EXPECT_NEAR(cam.yAxis, 10.0f, 1e-4f);
    f.t.input().setLookPad(false, {0.0f, 0.0f});
    f.t.run(5.9f);
    EXPECT_NEAR(cam.yAxis, 10.0f, 1e-4f);
    f.t.run(1.0f);
    EXPECT_LT(cam.yAxis, 10.0f);
    EXPECT_GT(cam.yAxis, 8.0f);  // -2 degrees per second
    viewer.setActive(false);
    f.t.step(3);
    EXPECT_EQ(cam.yAxis, 0.0f);

    SceneObject& model = f.object("Model");
    model.addComponent<MeshFilter>();
    auto& renderer = model.addComponent<Renderer>();
    auto red = std::make_shared<Texture>();
    auto blue = std::make_shared<Texture>();
    f.add<DisplaySuit>(model, [&](DisplaySuit& d) { d.suitTextures = {nullptr, red, blue}; });
    f.gm->Current_Skin = 2;
    f.t.step();
    EXPECT_EQ(renderer.material().mainTexture(), blue);
    f.gm->Current_Skin = 7;
    f.t.step();
    EXPECT_EQ(renderer.material().mainTexture(), blue);
}
