#pragma once

#include <vector>

#include "viewer/ShapeDraw.h"

namespace ch {

class World;

/// A blob of shade on the ground under each figure (a running humanoid animator's hips): a flat disc
/// on the first solid surface below, smaller and fainter the higher the figure is above it.
class FigureShadows {
  public:
    struct Blob {
        ShapeDraw disc;  // the unit cylinder, flattened
        float strength;  // 0..1, the shade's opacity
    };
    /// m: the blob's radius on the ground, and the height at which it has faded out.
    static constexpr float kRadius = 0.45f;
    static constexpr float kFadeHeight = 12.0f;

    static void collect(World& world, std::vector<Blob>& out);
};

}  // namespace ch
