/*
 * Reads the pointer from the world's input, finds the UI object under a screen point and delivers
 * presses to handlers. Finding and sending are separate steps: raycast returns an object, and
 * sendPointerDown starts from whichever object its caller passes. Nothing is remembered between
 * calls.
 */
#include "platform/ui/UIPointer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIRect.h"

namespace ch {

Vector2 UIPointer::position(World& world) {
    return world.input().pointerPosition();
}

bool UIPointer::button(World& world, int button) {
    return button == 0 && world.input().pointerHeld();
}

bool UIPointer::buttonDown(World& world, int button) {
    return button == 0 && world.input().pointerDown();
}

bool UIPointer::buttonUp(World& world, int button) {
    return button == 0 && world.input().pointerUp();
}

namespace {

bool takesHit(const SceneObject& o, Vector2 screen) {
    const UIRect* rect = o.getComponent<UIRect>();
    if (!rect) return false;
    for (const UIGraphic* g : o.getComponents<UIGraphic>())
        if (g->raycastTarget && g->isActiveAndEnabled() && rect->containsScreenPoint(screen)) return true;
    return false;
}

// Draw order is depth first, so the last hit found is the one on top.
void hitInTree(SceneObject& o, Vector2 screen, SceneObject*& top) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    if (takesHit(o, screen)) top = &o;
    for (Transform* child : o.transform().children())
        hitInTree(child->object(), screen, top);
}

// Only root canvases are walked, because hitInTree already descends into a nested canvas as part
// of its parent's tree.
bool isRootCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (t->object().getComponent<Canvas>()) return false;
    return true;
}

}  // namespace

SceneObject* UIPointer::raycast(World& world, Vector2 screen) {
    std::vector<Canvas*> canvases = world.findComponents<Canvas>();
    std::erase_if(canvases, [](Canvas* c) {
        return !c->isActiveAndEnabled() || !c->isScreenSpace() || !isRootCanvas(*c);
    });
    // Stable, so canvases with equal sorting order keep the order findComponents gave them; the
    // last hit wins.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    SceneObject* top = nullptr;
    for (Canvas* c : canvases) {
        // Layout comes before the hit test, whose corners depend on the canvas size.
        c->layout();
        hitInTree(c->object(), screen, top);
    }
    return top;
}

bool UIPointer::sendPointerDown(SceneObject& element, Vector2 position, int button) {
    // The event names the pressed element even when an ancestor handles it.
    PointerEvent event{position, button, Ref<SceneObject>(element)};
    for (Transform* t = &element.transform(); t; t = t->parent()) {
        SceneObject& o = t->object();
        // Gathered before any is called, so a handler that adds components does not change the
        // list being walked.
        std::vector<PointerDownHandler*> handlers;
        for (const auto& c : o.components())
            if (auto* h = dynamic_cast<PointerDownHandler*>(c.get()); h && c->isActiveAndEnabled())
                handlers.push_back(h);
        // An object whose handlers are all switched off counts as having none, and the search goes
        // on to its parent.
        if (handlers.empty()) continue;
        for (PointerDownHandler* h : handlers)
            h->onPointerDown(event);
        return true;
    }
    return false;
}

}  // namespace ch
