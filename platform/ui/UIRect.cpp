/*
 * Turns anchors, pivot and size delta into sizes, local positions and world corners. Sizes resolve
 * upward: size() asks parentSize(), which asks the parent's size(), until a canvas or the lack of
 * a parent rectangle ends the chain. Nothing is cached, so a change to an ancestor shows at the
 * next call.
 */
#include "platform/ui/UIRect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace ch {

namespace {
Vector2 mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
float cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

Vector2 UIRect::size() const {
    if (const Canvas* c = object().getComponent<Canvas>(); c && c->isScreenSpace()) return c->size();
    return mul(parentSize(), anchorMax - anchorMin) + sizeDelta;
}

void UIRect::setSize(Vector2 s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
    // Inverse of size(): with a parent 800 wide and anchors 0.25 to 0.75, asking for 500 stores
    // 500 - 400 = 100.
    sizeDelta = s - mul(parentSize(), anchorMax - anchorMin);
}

Vector2 UIRect::parentSize() const {
    const Transform* p = transform().parent();
    if (!p) return {};
    if (const UIRect* r = p->object().getComponent<UIRect>()) return r->size();
    if (const Canvas* c = p->object().getComponent<Canvas>()) return c->size();
    return {};
}

// The parent's bottom-left corner seen from its pivot: 800 wide with pivot 0.5 gives -400.
Vector2 UIRect::parentPivotOffset() const {
    const Transform* p = transform().parent();
    if (!p) return {};
    const UIRect* r = p->object().getComponent<UIRect>();
    Vector2 parentPivot = r ? r->pivot : Vector2{0.5f, 0.5f};
    return mul(parentPivot, parentSize()) * -1.0f;
}

// With both anchors at 1 and that same parent, this gives -400 + 800 = 400, the parent's right
// edge.
Vector2 UIRect::anchorReference() const {
    Vector2 anchor = anchorMin + mul(anchorMax - anchorMin, pivot);
    return parentPivotOffset() + mul(anchor, parentSize());
}

Vector2 UIRect::anchoredPosition() const {
    Vector3 lp = transform().localPosition();
    return Vector2{lp.x, lp.y} - anchorReference();
}

void UIRect::setAnchoredPosition(Vector2 position) {
    Vector2 p = anchorReference() + position;
    Vector3 lp = transform().localPosition();
    // Depth is kept; only x and y belong to the layout.
    transform().setLocalPosition({p.x, p.y, lp.z});
}

Rect UIRect::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

std::array<Vector3, 4> UIRect::worldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    // The corners must go round the outline in order, since containsScreenPoint takes neighbours
    // as edges.
    return {t.transformPoint({r.x, r.y, 0.0f}), t.transformPoint({r.x, r.y + r.height, 0.0f}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            t.transformPoint({r.x + r.width, r.y, 0.0f})};
}

bool UIRect::containsScreenPoint(Vector2 screen) const {
    auto corners = worldCorners();
    // Inside a convex quad: on the same side of all four edges.
    float sign = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector3 a = corners[i], b = corners[(i + 1) % corners.size()];
        float c = cross2({b.x - a.x, b.y - a.y}, {screen.x - a.x, screen.y - a.y});
        // Zero means the point lies on this edge's line, which decides nothing, so border points
        // can count as inside.
        if (c == 0.0f) continue;
        // The first non-zero side sets the reference, so either winding works, as when a mirrored
        // scale reverses it.
        if (sign == 0.0f) sign = c;
        if ((c > 0.0f) != (sign > 0.0f)) return false;
    }
    Rect r = rect();
    return sign != 0.0f && r.width != 0.0f && r.height != 0.0f;
}

}  // namespace ch
