/*
 * Builds the autoplay's tour lists. The short list holds the wall tour alone; the full one starts
 * from that same list and appends the rest, so both open alike.
 */
#include "app/GameTours.h"

#include "app/ClimbTour.h"
#include "app/FallTour.h"
#include "app/MissionTour.h"
#include "app/PowerTour.h"
#include "app/RideTour.h"
#include "app/StreetMovesTour.h"
#include "app/WallTour.h"

namespace ch {

AutoplayTours wallTourOnly(uint64_t seed, const CityLayout& city) {
    AutoplayTours tours;
    tours.push_back(std::make_unique<WallTour>(seed, city));
    return tours;
}

AutoplayTours gameTours(uint64_t seed, const CityLayout& city) {
    // Append order is play order, and the one seed goes to the three tours that take it.
    AutoplayTours tours = wallTourOnly(seed, city);
    // Each tour after the alley adds itself here, one line each.
    tours.push_back(std::make_unique<RideTour>(city));
    tours.push_back(std::make_unique<StreetMovesTour>(seed, city));
    tours.push_back(std::make_unique<PowerTour>(city));
    tours.push_back(std::make_unique<ClimbTour>(seed, city));
    tours.push_back(std::make_unique<FallTour>(city));
    tours.push_back(std::make_unique<MissionTour>(city));
    return tours;
}

}  // namespace ch
