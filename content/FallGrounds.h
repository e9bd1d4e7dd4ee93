#pragma once

#include "platform/math/Vector3.h"

namespace ch {

struct CityLayout;
class World;

/// A tall narrow tower in the street that runs along +x from the hero's start crossing, against the
/// block on its -z side, with a lift beside it (tagged "Platform") that rides from the street to the
/// tower's roof and back: a roof high enough that walking off it squashes the hero on landing (a fall
/// of a little over 4 s). Distances in metres.
struct FallGrounds {
    Vector3 street;              // centre of the street at the start crossing
    float towerAlong = 24.0f;    // the tower's centre, along x from the crossing
    float towerWidth = 5.0f;     // along the street
    float towerDepth = 5.0f;     // across it, from the block's edge toward the street's centre line
    float towerHeight = 160.0f;  // a walk off the roof falls 4.3 s, mid-way in the lightest squash
    float liftSize = 4.0f;       // square, beside the tower on the crossing's side
    float liftTop = 0.3f;        // low enough to step on in the street
    float liftPeriod = 48.0f;    // s for a trip up and down again

    /// The tower's centre at its foot, and the lift's at its lowest.
    Vector3 towerFoot(const CityLayout& city) const;
    Vector3 liftFoot(const CityLayout& city) const;
};

FallGrounds fallGrounds(const CityLayout& city);

/// The tower and the lift ("FallLift") with its mover.
void buildFallGrounds(World& world, const CityLayout& city);

}  // namespace ch
