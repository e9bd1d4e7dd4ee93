#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vector3.h"

namespace ch {

class Material;
class SceneObject;
class Transform;
class World;

/// The shape of the city: a grid of blocks with one building each, streets between them, and street
/// furniture along the streets. Distances in metres; the ground's top is at height 0.
struct CityLayout {
    int blocksX = 10;
    int blocksZ = 10;
    float blockSize = 30.0f;  // building footprint
    float streetWidth = 14.0f;
    float minHeight = 10.0f;  // building heights
    float maxHeight = 60.0f;
    uint64_t seed = 7;  // the city is the same in every run, whatever the game's seed

    float pitch() const { return blockSize + streetWidth; }
    /// Inside corner of the city (the first street runs along x = z = origin).
    Vector3 minCorner() const { return {0.0f, 0.0f, 0.0f}; }
    Vector3 maxCorner() const {
        return {blocksX * pitch() + streetWidth, 0.0f, blocksZ * pitch() + streetWidth};
    }
    /// Centre of the street crossing at grid line (i, j), 0..blocksX / 0..blocksZ.
    Vector3 crossing(int i, int j) const {
        return {streetWidth * 0.5f + i * pitch(), 0.0f, streetWidth * 0.5f + j * pitch()};
    }
    /// Foot of the street pole at the corner of crossing (i, j) toward block (i, j).
    Vector3 streetPoleFoot(int i, int j) const {
        return crossing(i, j) + Vector3{streetWidth * 0.45f, 0.0f, streetWidth * 0.45f};
    }
    /// Centre of block (i, j).
    Vector3 blockCenter(int i, int j) const {
        return {streetWidth + blockSize * 0.5f + i * pitch(), 0.0f,
                streetWidth + blockSize * 0.5f + j * pitch()};
    }
};

/// Builds the ground, the buildings, ramps, low walls and street poles of the layout.
void buildCity(World& world, const CityLayout& layout);

/// The city's pieces, for the city and for test scenes of a street (without a look, each gets a
/// plain one of its own).
/// A building: a climbable box on the building layer, centred at `center`.
/// m, a street pole's height.
inline constexpr float kStreetPoleHeight = 7.0f;
/// A street pole the hero can swing around (tagged "StreetProp"), standing on `foot`.
SceneObject& buildStreetPole(World& world, Vector3 foot, Transform* parent = nullptr,
                             std::shared_ptr<Material> look = nullptr);

SceneObject& buildBuilding(World& world, const std::string& name, Vector3 center, Vector3 size,
                           Transform* parent = nullptr, std::shared_ptr<Material> look = nullptr);
/// The ground: a box on the default layer, centred at `center`.
SceneObject& buildGround(World& world, Vector3 center, Vector3 size, Transform* parent = nullptr,
                         std::shared_ptr<Material> look = nullptr);

}  // namespace ch
