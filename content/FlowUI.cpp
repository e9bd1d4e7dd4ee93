/*
 * Assembles UI from scene objects in layers: `element` makes a placed rectangle under a parent,
 * `panel` adds an image to one, `text` adds lettering, and `button` stacks a label on a panel. A
 * canvas comes first, since the elements need a parent to hang from. No state is kept here, so
 * callers hold on to the references they get back and wire them up.
 */
#include "content/FlowUI.h"

#include <memory>

#include "contract/SceneFlowNames.h"
#include "contract/Tags.h"
#include "platform/core/World.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace ch::FlowUI {

namespace {

/// Pixels of the screen height the menus are laid out for.
constexpr float kReferenceHeight = 1080.0f;
const Color kButtonColor{0.16f, 0.34f, 0.72f, 1.0f};
const Color kLoadingColor{0.05f, 0.06f, 0.09f, 1.0f};

SceneObject& element(World& w, SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    SceneObject& o = w.createObject(name, &parent.transform());
    UIRect& r = o.addComponent<UIRect>();
    r.sizeDelta = size;
    r.setAnchoredPosition(at);
    return o;
}

void sound(World& w, const char* name, float length) {
    SceneObject& o = w.createObject(name);
    o.addComponentWith<AudioSource>([&](AudioSource& a) {
        a.clip = std::make_shared<AudioClip>(AudioClip{name, length});
    });
}

}  // namespace

SceneObject& canvas(World& w, const char* name, int sortingOrder, bool active) {
    SceneObject& o = w.createObject(name);
    // Laid out for a screen 1080 pixels high and scaled to the one the scene is built for.
    const float scale = static_cast<float>(w.presentation().screenHeight()) / kReferenceHeight;
    // A screen 720 pixels high gives 720 / 1080 = 0.67, so a 72-unit button is drawn 48 pixels
    // high.
    o.addComponentWith<Canvas>([&](Canvas& c) {
        c.sortingOrder = sortingOrder;
        c.scaleFactor = scale;
    });
    o.addComponent<UIRect>();
    o.setActive(active);
    return o;
}

SceneObject& panel(World& w, SceneObject& parent, const char* name, Vector2 at, Vector2 size, Color color) {
    SceneObject& o = element(w, parent, name, at, size);
    o.addComponent<UIImage>().color = color;
    return o;
}

void pin(SceneObject& element, Vector2 corner, Vector2 offset) {
    if (UIRect* r = element.getComponent<UIRect>()) {
        // Anchors and pivot share one point, so the offset is measured between matching corners:
        // {0, 1} with {30, -30} puts the element's top left corner 30 units right of and 30 below
        // its parent's. An element without a UIRect is left alone.
        r->anchorMin = r->anchorMax = r->pivot = corner;
        r->setAnchoredPosition(offset);
    }
}

SceneObject& text(World& w, SceneObject& parent, const char* name, std::string text, Vector2 at, Vector2 size,
                  int fontSize) {
    SceneObject& o = element(w, parent, name, at, size);
    UIText& t = o.addComponent<UIText>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    // Keeps a label from taking the press meant for the button it covers.
    t.raycastTarget = false;
    return o;
}

Button& button(World& w, SceneObject& parent, const char* name, const char* label, Vector2 at, Vector2 size) {
    SceneObject& o = panel(w, parent, name, at, size, kButtonColor);
    text(w, o, "Label", label, {0.0f, 0.0f}, size, 28);
    return o.addComponent<Button>();
}

void menuBasics(World& w, bool withCamera) {
    w.createObject(FlowObjects::EventSystem).addComponent<UIEventSystem>();
    if (withCamera) {
        SceneObject& camera = w.createObject("MainCamera");
        camera.setTag(Tags::MainCamera);
        camera.addComponent<Camera>();
    }
    sound(w, FlowObjects::SelectSound, 0.2f);
    sound(w, FlowObjects::BackSound, 0.2f);
}

SceneObject& loadingCanvas(World& w) {
    // Order 100 draws it over the game scene's other canvases, which go up to 30.
    SceneObject& c = canvas(w, FlowObjects::LoadingCanvas, 100, false);
    // Larger than the screen on purpose: at 1080 units high, 4000 units cover shapes up to about
    // 3.7 times as wide as high.
    panel(w, c, "Backdrop", {0.0f, 0.0f}, {4000.0f, 4000.0f}, kLoadingColor);
    text(w, c, "Text", "Loading...", {0.0f, 0.0f}, {600.0f, 80.0f}, 40);
    return c;
}

}  // namespace ch::FlowUI
