#pragma once

#include "platform/math/Vector3.h"

namespace ch {

struct CityLayout;
class World;

/// Where the wall-climbing practice stands: in the street that runs along +z from the crossing where
/// the hero starts, between that crossing and the next. Distances in metres.
struct ClimbingGrounds {
    Vector3 street;            // centre of the street at the crossing
    float alleyStart = 14.0f;  // along z from the crossing, past the criminal near the start
    float alleyLength = 9.0f;
    float alleyHalfWidth = 1.5f;  // from the street's centre line to each wall's face
    float wallHeight = 12.0f;
    float panelAlong = 31.0f;   // the free-standing panel, across the street's left half
    float ladderAlong = 34.0f;  // the ladder, on the face of the building on the right
    float climbAlong = 27.0f;   // a bare stretch of that face, to climb

    /// Where the face of the building on the right of the street is (its x).
    float buildingFace(const CityLayout& city) const;
};

ClimbingGrounds climbingGrounds(const CityLayout& city);

/// Two tall walls making an alley down the middle of the street, a free-standing panel and a ladder.
void buildClimbingGrounds(World& world, const CityLayout& city);

}  // namespace ch
