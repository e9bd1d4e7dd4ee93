#pragma once

#include <cstdint>

#include "app/AutoplayTour.h"
#include "content/City.h"

namespace ch {

/// Every tour of the game scene, in the order the autoplay plays them. The seed varies each tour.
AutoplayTours gameTours(uint64_t seed, const CityLayout& city);

/// Only the first tour (the alley's wall jumps and the climb): for runs that want the streets soon.
AutoplayTours wallTourOnly(uint64_t seed, const CityLayout& city);

}  // namespace ch
