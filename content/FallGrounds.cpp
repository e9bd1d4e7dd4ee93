#include "content/FallGrounds.h"

#include "content/City.h"
#include "content/ClimbingGrounds.h"
#include "content/SceneBlocks.h"
#include "content/world/PlatformMover.h"
#include "contract/Tags.h"
#include "platform/core/World.h"

namespace ch {

namespace {
/// Metres between the tower's back and the building behind it, so the tower is not part of its face.
constexpr float kBackGap = 0.5f;
/// Metres between the lift and the tower: they never rub.
constexpr float kLiftGap = 0.05f;
}  // namespace

FallGrounds fallGrounds(const CityLayout& city) {
    FallGrounds grounds;
    grounds.street = climbingGrounds(city).street;  // the same start crossing
    return grounds;
}

Vector3 FallGrounds::towerFoot(const CityLayout& city) const {
    return {street.x + towerAlong, 0.0f, street.z - city.streetWidth * 0.5f + kBackGap + towerDepth * 0.5f};
}

Vector3 FallGrounds::liftFoot(const CityLayout& city) const {
    const Vector3 tower = towerFoot(city);
    return {tower.x - towerWidth * 0.5f - kLiftGap - liftSize * 0.5f, 0.0f, tower.z};
}

void buildFallGrounds(World& world, const CityLayout& city) {
    const FallGrounds g = fallGrounds(city);
    SceneObject& root = world.createObject("FallGrounds");
    addBlock(world, root.transform(), "FallTower",
             g.towerFoot(city) + Vector3(0.0f, g.towerHeight * 0.5f, 0.0f),
             {g.towerWidth, g.towerHeight, g.towerDepth}, solidMaterial("Tower", {0.55f, 0.5f, 0.6f}));
    SceneObject& lift = addBlock(
        world, root.transform(), "FallLift", g.liftFoot(city) + Vector3(0.0f, g.liftTop * 0.5f, 0.0f),
        {g.liftSize, g.liftTop, g.liftSize}, solidMaterial("Lift", {0.8f, 0.6f, 0.2f}), Tags::Platform);
    lift.addComponentWith<PlatformMover>([&](PlatformMover& m) {
        m.travel = {0.0f, g.towerHeight, 0.0f};
        m.period = g.liftPeriod;
    });
}

}  // namespace ch
