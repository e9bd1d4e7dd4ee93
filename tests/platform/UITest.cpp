/*
 * Exercises pointer hit testing, button clicks, rectangle layout and value clamping of the UI
 * against a real World, with no window or mouse. The pointer tests build a MenuScene, whose press
 * and release set a scripted pointer and then run one frame, so the event system sees state
 * changes only from frame to frame. Results come back through PressCounter components, which
 * record pointer-down events and listener calls separately. The remaining tests build small worlds
 * by hand and mostly read values straight back, running a frame only for removal and for
 * world-space corners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPointer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

namespace ch {
namespace {

// Scripted pointer: held and position per frame.
class PointerScript : public InputSource {
  public:
    bool held = false;
    Vector2 position;
    // Reports only the current state; a press or release exists only as a difference between the
    // held values of successive frames.
    void fill(InputFrame& frame, World&) override {
        frame.pointerHeld = held;
        frame.pointerPosition = position;
    }
};

// Counts two independent routes: downs rises through the PointerDownHandler interface, clicks only
// through a listener bound to Clicked.
class PressCounter : public Component, public PointerDownHandler {
    CH_COMPONENT(PressCounter)

  public:
    int downs = 0;
    int clicks = 0;
    Vector2 lastPosition;
    std::string lastTarget;
    void onPointerDown(const PointerEvent& e) override {
        ++downs;
        lastPosition = e.position;
        // The target is the element that was hit, which can differ from the object holding this
        // component: a hit on Card handled by Panel records "Card".
        lastTarget = e.target ? e.target->name() : "";
    }
    void Clicked() { ++clicks; }
};

// A canvas on the default 1920 x 1080 screen with a panel (handler, no graphic) holding a card image
// 200 x 100 at (100, 50) from the centre, a plain label, and a button drawn over the card's right half.
struct MenuScene {
    World world;
    // The scene keeps its own reference so that tests can go on changing the script after the
    // world has been given it.
    std::shared_ptr<PointerScript> pointer = std::make_shared<PointerScript>();
    SceneObject* panel = nullptr;
    SceneObject* card = nullptr;
    SceneObject* buttonObject = nullptr;
    PressCounter* panelHandler = nullptr;
    PressCounter* buttonHandler = nullptr;
    Button* button = nullptr;

    MenuScene() {
        world.setInputSource(pointer);
        // Stays alive to the end of the constructor, so the whole hierarchy is created and wired
        // inside one build scope.
        World::BuildScope scope(world);
        world.createObject("EventSystem").addComponent<UIEventSystem>();
        SceneObject& canvas = world.createObject("Canvas_Menu");
        canvas.addComponent<Canvas>();
        canvas.addComponent<UIRect>();
        panel = &element(canvas, "Panel", {0, 0}, {800, 600});
        panelHandler = &panel->addComponent<PressCounter>();
        card = &element(*panel, "Card", {100, 50}, {200, 100});
        card->addComponent<UIImage>();
        SceneObject& label = element(*panel, "Label", {-300, 0}, {100, 40});
        // With this off, a point on the label finds nothing, because the panel behind it has no
        // graphic to hit either.
        label.addComponent<UIText>().raycastTarget = false;
        // Shares the card's parent and is created after it. Its centre is at 960 + 150 = 1110, so
        // it covers x 1060..1160, the right half of the card.
        buttonObject = &element(*panel, "Buy", {150, 50}, {100, 100});
        buttonObject->addComponent<UIImage>();
        button = &buttonObject->addComponent<Button>();
        // Sits outside the canvas, so its clicks can come only from the button's listener and
        // never from a pointer hit on itself.
        buttonHandler = &world.createObject("Shop").addComponent<PressCounter>();
        button->addListener(*buttonHandler, &PressCounter::Clicked);
    }
    // Places a new child by its offset from the parent's centre, relying on the default anchors
    // and pivot. Card at (100, 50) under the centred panel gets its centre at (1060, 590) on
    // screen.
    SceneObject& element(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
        SceneObject& o = world.createObject(name, &parent.transform());
        UIRect& r = o.addComponent<UIRect>();
        r.sizeDelta = size;
        r.setAnchoredPosition(at);
        return o;
    }
    // Runs exactly one frame with the pointer held. Calling it twice without a release between
    // gives one pointer-down, not two.
    void press(Vector2 at) {
        pointer->position = at;
        pointer->held = true;
        world.frame(1.0f / 60.0f);
    }
    void release(Vector2 at) {
        pointer->position = at;
        pointer->held = false;
        world.frame(1.0f / 60.0f);
    }
};

TEST(UITest, PointerDownGoesToTheTopmostElementOrItsNearestHandler) {
    MenuScene s;
    // Anchored positions place the centres: the card spans x 960..1160 and y 540..640, its right half
    // under the button.
    struct Case {
        const char* name;
        Vector2 at;
        const char* target;  // null: nothing hit
    };
    const Case cases[] = {{"card", {1000, 560}, "Card"},
                          {"button drawn over the card", {1150, 600}, "Buy"},
                          {"a label that takes no hits", {660, 540}, nullptr},
                          {"outside everything", {10, 10}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queried before any frame has run, so hit testing has to work from the layout as built.
        SceneObject* hit = UIPointer::raycast(s.world, c.at);
        EXPECT_EQ(hit ? hit->name() : "", c.target ? c.target : "");
    }
    s.press({1000, 560});
    EXPECT_EQ(s.panelHandler->downs, 1);  // the card has no handler: its parent gets it
    EXPECT_EQ(s.panelHandler->lastTarget, "Card");
    EXPECT_EQ(s.panelHandler->lastPosition, Vector2(1000, 560));
    s.press({1000, 560});  // still held: no new press
    EXPECT_EQ(s.panelHandler->downs, 1);
    s.release({1000, 560});
    EXPECT_EQ(s.buttonHandler->clicks, 0);
}

TEST(UITest, AButtonIsPressedByADownAndUpOverIt) {
    MenuScene s;
    s.press({1150, 600});
    // The release point differs from the press point but is still over the button, so small
    // movement does not cancel a click.
    s.release({1140, 590});
    EXPECT_EQ(s.buttonHandler->clicks, 1);
    s.press({1150, 600});
    s.release({10, 10});  // released elsewhere
    EXPECT_EQ(s.buttonHandler->clicks, 1);
    s.button->interactable = false;
    s.press({1150, 600});
    s.release({1150, 600});
    EXPECT_EQ(s.buttonHandler->clicks, 1);
    // Restored first so that the inactive object is the only reason left for press() to refuse.
    s.button->interactable = true;
    s.buttonObject->setActive(false);
    // Calls the button directly, without the pointer; the return value tells whether the press was
    // accepted.
    EXPECT_FALSE(s.button->press());
    s.buttonObject->setActive(true);
    EXPECT_TRUE(s.button->press());
    EXPECT_EQ(s.buttonHandler->clicks, 2);
}

// Spawning must redirect a listener whose target lies inside the copied hierarchy. Otherwise the
// copy's button would raise the original counter.
TEST(UITest, ASpawnedCopyOfAButtonCallsTheCopyOfItsTarget) {
    World world;
    SceneObject& menu = world.createObject("Menu");
    SceneObject& buyObject = world.createObject("Buy", &menu.transform());
    Button& buy = buyObject.addComponent<Button>();
    PressCounter& counter = menu.addComponent<PressCounter>();
    buy.addListener(counter, &PressCounter::Clicked);
    SceneObject& copy = world.spawn(menu);
    Button* copiedButton = copy.transform().find("Buy")->object().getComponent<Button>();
    ASSERT_NE(copiedButton, nullptr);
    copiedButton->press();
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(copy.getComponent<PressCounter>()->clicks, 1);
    world.remove(copy);
    world.frame(0.02f);
    // Pressed after the copy is gone, to show that the original binding still reaches its own
    // counter.
    buy.press();
    EXPECT_EQ(counter.clicks, 1);
}

TEST(UITest, RectanglesMeasureFromTheirAnchorsInTheParent) {
    World world;
    SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<UIRect>();
    SceneObject& parent = world.createObject("Panel", &canvas.transform());
    UIRect& p = parent.addComponent<UIRect>();
    p.sizeDelta = {400, 200};
    SceneObject& child = world.createObject("Mask", &parent.transform());
    UIRect& c = child.addComponent<UIRect>();
    EXPECT_EQ(canvas.getComponent<UIRect>()->size(), Vector2(1920, 1080));

    c.anchorMin = {0, 0};
    c.anchorMax = {1, 1};
    // With anchors stretched over the parent, sizeDelta is added to the parent's size: 400 - 20 =
    // 380 and 200 - 20 = 180.
    c.sizeDelta = {-20, -20};
    EXPECT_EQ(c.size(), Vector2(380, 180));
    // Works the other way round, solving for sizeDelta while the anchors stay put: 100 - 400 =
    // -300 and 50 - 200 = -150.
    c.setSize({100, 50});
    EXPECT_EQ(c.sizeDelta, Vector2(-300, -150));

    // Anchored at the parent's bottom-left corner with a bottom-left pivot.
    c.anchorMin = c.anchorMax = c.pivot = {0, 0};
    c.sizeDelta = {100, 50};
    c.setAnchoredPosition({10, 20});
    // The local position is measured from the parent's centre, whose bottom-left corner is at
    // (-200, -100); adding (10, 20) gives (-190, -80).
    EXPECT_EQ(child.transform().localPosition(), Vector3(-190, -80, 0));
    EXPECT_EQ(c.anchoredPosition(), Vector2(10, 20));
    // The rectangle is relative to its own pivot, so a bottom-left pivot puts its minimum at zero.
    EXPECT_EQ(c.rect().min(), Vector2(0, 0));
    world.frame(0.02f);
    // World space under a screen-space canvas is screen pixels.
    EXPECT_EQ(c.worldCorners()[0], Vector3(960 - 190, 540 - 80, 0));
    // The corner is at (770, 460), and adding half of 100 x 50 tests the middle of the rectangle.
    EXPECT_TRUE(c.containsScreenPoint({960 - 190 + 50, 540 - 80 + 25}));
}

TEST(UITest, SliderValuesStayInTheirRange) {
    World world;
    UISlider& slider = world.createObject("Music_Slider").addComponent<UISlider>();
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers round halves up, so 2.5 gives 3 while 2.49 gives 2. In the reversed range 5..1
    // the maximum wins, giving 1.
    const Case cases[] = {{0, 1, false, 0.05f, 0.05f}, {0, 1, false, 1.5f, 1.0f},  {0, 1, false, -2.0f, 0.0f},
                          {0, 10, true, 2.5f, 3.0f},   {0, 10, true, 2.49f, 2.0f}, {5, 1, false, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
    // The slider still has the reversed range and value of the last case; NaN must not get through
    // to the value.
    slider.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    slider.minValue = 0;
    slider.maxValue = 4;
    slider.wholeNumbers = false;
    slider.setValue(3);
    slider.maxValue = 2;  // a narrower range clamps the value read
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    // Normalizing uses the clamped value too: 2 in 0..2 is 1, where the 3 that was set would give
    // 1.5.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);

    UIImage& bar = world.createObject("Bar").addComponent<UIImage>();
    bar.setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
    // The earlier 1.7 was clamped to 1, and a NaN leaves that amount in place.
    bar.setFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
}

}  // namespace
}  // namespace ch
