/*
 * Turns a CityLayout into objects under one "City" root: the ground, then buildings, street
 * obstacles and poles. Positions come from the layout's grid functions, so pieces line up when
 * they share one layout. buildCity makes one Palette and passes its materials down, while the
 * public builders make their own when given none. Only the buildings draw random numbers, seeded
 * from the layout, so equal layouts give equal cities.
 */
#include "content/City.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch {

namespace {

std::shared_ptr<Material> material(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->color = c;
    return m;
}

struct Palette {
    std::shared_ptr<Material> ground = material("Asphalt", {0.28f, 0.29f, 0.31f});
    std::shared_ptr<Material> building[4] = {
        material("Brick", {0.62f, 0.36f, 0.28f}), material("Concrete", {0.66f, 0.66f, 0.62f}),
        material("Glass", {0.35f, 0.52f, 0.66f}), material("Sandstone", {0.78f, 0.68f, 0.5f})};
    std::shared_ptr<Material> ramp = material("Ramp", {0.55f, 0.5f, 0.42f});
    std::shared_ptr<Material> wall = material("LowWall", {0.5f, 0.5f, 0.5f});
    std::shared_ptr<Material> pole = material("Pole", {0.15f, 0.15f, 0.17f});
};

// `center` is the middle of the box, so a box standing on the street needs its y at half its
// height. `size` goes to the collider; the transform's scale is left alone.
SceneObject& box(World& w, const std::string& name, Transform* parent, Vector3 center, Vector3 size,
                 std::shared_ptr<Material> mat, int layer, const char* tag = Tags::Untagged) {
    SceneObject& o = w.createObject(name, parent);
    o.setLayer(layer);
    o.setTag(tag);
    o.transform().setPosition(center);
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) { b.setSize(size); });
    o.addComponent<Renderer>().setSharedMaterial(std::move(mat));
    return o;
}

void buildings(World& w, const CityLayout& city, Transform* root, const Palette& p) {
    // One generator serves both heights and materials, two draws per block in loop order. An extra
    // draw or swapped loops would change the buildings that follow.
    Random heights(city.seed);
    for (int i = 0; i < city.blocksX; ++i)
        for (int j = 0; j < city.blocksZ; ++j) {
            float h = heights.range(city.minHeight, city.maxHeight);
            Vector3 c = city.blockCenter(i, j);
            const auto& mat = p.building[static_cast<size_t>(heights.range(0, 3))];
            buildBuilding(w, "Building_" + std::to_string(i) + "_" + std::to_string(j), {c.x, h * 0.5f, c.z},
                          {city.blockSize, h, city.blockSize}, root, mat);
        }
}

// Ramps of 20 and 30 degrees and a few low walls in the streets along z, away from the crossings.
void streetObstacles(World& w, const CityLayout& city, Transform* root, const Palette& p) {
    const float slopes[] = {20.0f, 30.0f};
    // With 10 by 10 blocks, i is 1, 4, 7 and j is 0, 2, 4, 6, 8, giving 15 ramps and 15 walls.
    // Street 5, where the climbing grounds stand, stays free of them.
    for (int i = 1; i < city.blocksX; i += 3)
        for (int j = 0; j < city.blocksZ; j += 2) {
            Vector3 c = city.crossing(i, j) + Vector3{0.0f, 0.0f, city.pitch() * 0.5f};
            // j is even here, so i alone picks the slope: 30 degrees for i = 1 and 7, 20 for i =
            // 4.
            float slope = slopes[(i + j) % 2];
            float length = 8.0f;
            SceneObject& ramp = box(w, "Ramp", root, {}, {4.0f, 0.4f, length}, p.ramp, Layers::Default);
            // A ramp rises from the street and ends in the air: run up, jump off.
            float rise = std::sin(slope * Mathf::Deg2Rad) * length * 0.5f;
            ramp.transform().setRotation(Quaternion::Euler(-slope, 0.0f, 0.0f));
            // Lifting the centre by half the climb brings the low end down to the street: at 30
            // degrees rise is 0.5 * 8 * 0.5 = 2, so the ramp's middle line runs from 0 to 4.
            ramp.transform().setPosition({c.x - 3.5f, rise, c.z});
            box(w, "LowWall", root, {c.x + 3.5f, 0.5f, c.z + 6.0f}, {3.0f, 1.0f, 0.6f}, p.wall,
                Layers::Default);
        }
}

void streetPoles(World& w, const CityLayout& city, Transform* root, const Palette& p) {
    // n blocks have n + 1 grid lines, hence the <=: 11 * 11 = 121 poles by default.
    for (int i = 0; i <= city.blocksX; ++i)
        for (int j = 0; j <= city.blocksZ; ++j)
            buildStreetPole(w, city.streetPoleFoot(i, j), root, p.pole);
}

}  // namespace

SceneObject& buildStreetPole(World& world, Vector3 foot, Transform* parent, std::shared_ptr<Material> look) {
    if (!look) look = material("Pole", {0.15f, 0.15f, 0.17f});
    SceneObject& pole = world.createObject("StreetPole", parent);
    pole.setTag(Tags::StreetProp);
    pole.setLayer(Layers::StreetProp);
    // The capsule is centred on the object, so half the height, 3.5, stands it on `foot`.
    pole.transform().setPosition(foot + Vector3{0.0f, kStreetPoleHeight * 0.5f, 0.0f});
    pole.addComponentWith<CapsuleCollider>([](CapsuleCollider& cap) {
        cap.setRadius(0.15f);
        cap.setHeight(kStreetPoleHeight);
    });
    pole.addComponent<Renderer>().setSharedMaterial(std::move(look));
    return pole;
}

SceneObject& buildBuilding(World& world, const std::string& name, Vector3 center, Vector3 size,
                           Transform* parent, std::shared_ptr<Material> look) {
    if (!look) look = material("Concrete", {0.66f, 0.66f, 0.62f});
    return box(world, name, parent, center, size, std::move(look), Layers::Building, Tags::Climbable);
}

SceneObject& buildGround(World& world, Vector3 center, Vector3 size, Transform* parent,
                         std::shared_ptr<Material> look) {
    if (!look) look = material("Asphalt", {0.28f, 0.29f, 0.31f});
    return box(world, "Ground", parent, center, size, std::move(look), Layers::Default);
}

void buildCity(World& world, const CityLayout& city) {
    Palette palette;
    SceneObject& root = world.createObject("City");
    // By default maxCorner is 10 * 44 + 14 = 454, so the middle is 227 and the ground 654 wide,
    // 100 past the city on each side. Its centre at -0.5 and thickness of 1 put the top at 0.
    Vector3 size = city.maxCorner() - city.minCorner();
    Vector3 mid = (city.maxCorner() + city.minCorner()) * 0.5f;
    // Ground a little wider than the city so its edge is never under the hero.
    buildGround(world, {mid.x, -0.5f, mid.z}, {size.x + 200.0f, 1.0f, size.z + 200.0f}, &root.transform(),
                palette.ground);
    buildings(world, city, &root.transform(), palette);
    streetObstacles(world, city, &root.transform(), palette);
    streetPoles(world, city, &root.transform(), palette);
}

}  // namespace ch
