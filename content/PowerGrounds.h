#pragma once

#include "platform/math/Vector3.h"

namespace ch {

struct CityLayout;
class World;

/// A low shed in the street that runs along -x from the hero's start crossing, against the block on
/// its -z side: a roof too high for a plain jump (3.6 m) and within reach of a charged one, for
/// practising the charged jump, the web shot and flight. Distances in metres.
struct PowerGrounds {
    Vector3 street;            // centre of the street at the start crossing
    float shedAlong = -22.0f;  // the shed's centre, along x from the crossing
    float shedWidth = 6.0f;    // along the street
    float shedDepth = 4.5f;    // across it, from the block's edge toward the street's centre line
    float shedHeight = 4.5f;
    float jumpFrom = 5.0f;  // where the charged jump starts, this far out from the shed's front

    /// The shed's centre at its foot, and (its z) the line of its front face toward the street.
    Vector3 shedFoot(const CityLayout& city) const;
    float shedFront(const CityLayout& city) const;
};

PowerGrounds powerGrounds(const CityLayout& city);

void buildPowerGrounds(World& world, const CityLayout& city);

}  // namespace ch
