#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace ch {

/// The rectangle of a UI element within its parent's rectangle, with the element's local pose in its
/// object's transform (local position, rotation, scale).
///
/// The anchors are fractions of the parent rectangle; the size is the anchors' span of the parent plus
/// `sizeDelta`; the anchored position is the pivot's offset from the anchor reference point (the
/// anchors interpolated at the pivot), stored in the transform's local position. The parent rectangle
/// is the parent object's `UIRect`; an element with none, or on a canvas object, measures from the
/// canvas (a canvas object's own rectangle is the canvas size).
class UIRect : public Component {
    CH_COMPONENT(UIRect)

  public:
    bool hasSteps() const override { return false; }
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);
    /// Width and height in local units.
    Vector2 size() const;
    /// Sets `sizeDelta` so that the size becomes this (for the current anchors and parent).
    void setSize(Vector2 size);
    /// The rectangle in the element's own space (the pivot at the origin).
    Rect rect() const;
    /// Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> worldCorners() const;
    /// Whether a screen point falls inside (world space is screen pixels under a screen-space canvas).
    bool containsScreenPoint(Vector2 screen) const;

  private:
    Vector2 parentSize() const;
    Vector2 parentPivotOffset() const;
    Vector2 anchorReference() const;
};

}  // namespace ch
