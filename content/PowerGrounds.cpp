#include "content/PowerGrounds.h"

#include "content/City.h"
#include "content/ClimbingGrounds.h"
#include "content/SceneBlocks.h"
#include "platform/core/World.h"

namespace ch {

namespace {
/// Metres between the shed's back and the building behind it, so the shed is not part of its face.
constexpr float kBackGap = 0.5f;
}  // namespace

PowerGrounds powerGrounds(const CityLayout& city) {
    PowerGrounds grounds;
    grounds.street = climbingGrounds(city).street;  // the same start crossing
    return grounds;
}

float PowerGrounds::shedFront(const CityLayout& city) const {
    return street.z - city.streetWidth * 0.5f + kBackGap + shedDepth;
}

Vector3 PowerGrounds::shedFoot(const CityLayout& city) const {
    return {street.x + shedAlong, 0.0f, shedFront(city) - shedDepth * 0.5f};
}

void buildPowerGrounds(World& world, const CityLayout& city) {
    const PowerGrounds g = powerGrounds(city);
    SceneObject& root = world.createObject("PowerGrounds");
    addBlock(world, root.transform(), "Shed", g.shedFoot(city) + Vector3(0.0f, g.shedHeight * 0.5f, 0.0f),
             {g.shedWidth, g.shedHeight, g.shedDepth}, solidMaterial("Shed", {0.45f, 0.55f, 0.35f}));
}

}  // namespace ch
