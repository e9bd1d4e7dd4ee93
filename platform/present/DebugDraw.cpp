/*
 * Stores accepted shapes with normalised lifetimes and radii, then removes them as frame time
 * passes.
 */
#include "platform/present/DebugDraw.h"

#include <cmath>

namespace ch {

void DebugDraw::setListening(bool on) {
    listening_ = on;
    // Swapping with an empty vector also releases the capacity, which `clear` would keep.
    if (!on) std::vector<Shape>().swap(shapes_);
}

void DebugDraw::add(const Shape& s) {
    if (!s.from.isFinite() || !s.to.isFinite() || !std::isfinite(s.radius)) return;
    Shape kept = s;
    kept.secondsLeft = std::isfinite(s.secondsLeft) && s.secondsLeft > 0.0f ? s.secondsLeft : 0.0f;
    kept.radius = std::fabs(s.radius);
    shapes_.push_back(kept);
}

void DebugDraw::age(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // Even with dt at 0, shapes with no time left go.
    std::erase_if(shapes_, [dt](Shape& s) {
        s.secondsLeft -= dt;
        return s.secondsLeft <= 0.0f;
    });
}

}  // namespace ch
