#pragma once

#include "platform/math/Vector3.h"

namespace ch {

struct CityLayout;
class World;

/// The climbing course in the street ahead of the climbing grounds, past the next crossing: a column
/// to climb round its outer corners, a low block with a flat top to pull up onto and walk off the far
/// side of, and an L of two walls with an inner corner. All on the street's left half, away from the
/// building faces; distances in metres, along z from the start crossing.
struct ClimbingCourse {
    Vector3 street;  // centre of the street at the start crossing
    Vector3 column;  // foot of the column's centre
    float columnSide = 1.2f;
    float columnHeight = 6.0f;
    Vector3 block;  // centre of the block's footprint, on the street
    Vector3 blockSize{6.0f, 3.5f, 6.0f};
    Vector3 corner;  // foot of the L's inner corner
    float wallHeight = 6.0f;

    /// z of the block's near face (toward the start) and of its far one.
    float blockNear() const { return block.z - blockSize.z * 0.5f; }
    float blockFar() const { return block.z + blockSize.z * 0.5f; }
};

ClimbingCourse climbingCourse(const CityLayout& city);

/// The column, the block and the L, tagged for the hero's building profile.
void buildClimbingCourse(World& world, const CityLayout& city);

}  // namespace ch
