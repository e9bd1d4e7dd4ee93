#pragma once

#include "platform/math/Vector3.h"

namespace ch {

struct CityLayout;
class World;

/// A moving platform and a low tunnel in the street behind the hero's start (along -z from the start
/// crossing), away from the fight and the climbing practice up the street ahead. Distances in metres.
struct RideGrounds {
    Vector3 street;                // centre of the street at the start crossing
    float platformAlong = -8.0f;   // where the platform starts, along z from the crossing
    float platformTravel = -6.0f;  // how far it goes along z and back
    float platformTop = 0.3f;      // low enough to step on
    float tunnelAlong = -24.0f;    // the tunnel's near mouth
    float tunnelLength = 6.0f;
    float tunnelClearance = 1.5f;  // under the roof: room for a crouched hero, not a standing one
    float tunnelHalfWidth = 1.0f;
};

RideGrounds rideGrounds(const CityLayout& city);

/// The platform (tagged "Platform", scaled (2, 1, 2)) with its mover, and the tunnel.
void buildRideGrounds(World& world, const CityLayout& city);

}  // namespace ch
