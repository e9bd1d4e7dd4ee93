/*
 * A plain RGBA value with named constants, blending and comparison; channels are stored as given,
 * without clamping.
 */
#pragma once

#include "platform/math/Mathf.h"

namespace ch {

/// Linear RGBA colour, each channel nominally 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    // Opaque black, unlike `clear`, whose alpha is 0.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }

    // Blends all four channels, alpha included, with t limited first so the result cannot
    // overshoot either end. Red to blue at 0.25 gives (0.75, 0, 0.25, 1).
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Exact float comparison, so nearly equal colours differ.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace ch
