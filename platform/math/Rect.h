#pragma once

#include "platform/math/Vector2.h"

namespace ch {

/// Axis-aligned 2D rectangle from its minimum corner and size (screen, viewport and UI space).
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included; works for negative sizes too.
    bool contains(Vector2 p) const {
        float x0 = width >= 0.0f ? x : x + width, x1 = width >= 0.0f ? x + width : x;
        float y0 = height >= 0.0f ? y : y + height, y1 = height >= 0.0f ? y + height : y;
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
};

}  // namespace ch
