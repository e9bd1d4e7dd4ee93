/*
 * Places two alley walls, a panel and a ladder in the street running along +z from the city's
 * middle crossing. climbingGrounds fixes that crossing as the anchor, and buildClimbingGrounds
 * adds the struct's offsets to it. The climbing course and the fall grounds take their street from
 * the same function, so moving the anchor moves them too.
 */
#include "content/ClimbingGrounds.h"

#include <memory>
#include <string>

#include "content/City.h"
#include "contract/Layers.h"
#include "contract/Tags.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch {

namespace {

constexpr float kWallThickness = 0.5f;

std::shared_ptr<Material> material(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->color = c;
    return m;
}

void slab(World& w, Transform& parent, const std::string& name, Vector3 center, Vector3 size,
          const std::shared_ptr<Material>& mat, const char* tag = Tags::Untagged) {
    SceneObject& o = w.createObject(name, &parent);
    o.setLayer(Layers::Default);
    o.setTag(tag);
    o.transform().setPosition(center);
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) { b.setSize(size); });
    o.addComponent<Renderer>().setSharedMaterial(mat);
}

}  // namespace

float ClimbingGrounds::buildingFace(const CityLayout& city) const {
    // Buildings start half a street width from the street's centre: 227 + 7 = 234 by default.
    return street.x + city.streetWidth * 0.5f;
}

ClimbingGrounds climbingGrounds(const CityLayout& city) {
    ClimbingGrounds grounds;
    // Integer division: 10 blocks give crossing (5, 5), at x = z = 227.
    grounds.street = city.crossing(city.blocksX / 2, city.blocksZ / 2);
    return grounds;
}

void buildClimbingGrounds(World& world, const CityLayout& city) {
    const ClimbingGrounds g = climbingGrounds(city);
    SceneObject& root = world.createObject("ClimbingGrounds");
    const auto concrete = material("AlleyWall", {0.56f, 0.55f, 0.52f});
    const auto wood = material("Ladder", {0.45f, 0.3f, 0.17f});

    // The alley: two walls facing each other across the street's centre line, for wall jumps.
    const float alleyZ = g.street.z + g.alleyStart + g.alleyLength * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        // Adding half the thickness keeps the inner faces, not the wall centres, at
        // alleyHalfWidth: centres 1.75 from the centre line, faces 1.5.
        const float x = g.street.x + side * (g.alleyHalfWidth + kWallThickness * 0.5f);
        slab(world, root.transform(), side < 0.0f ? "AlleyWallLeft" : "AlleyWallRight",
             {x, g.wallHeight * 0.5f, alleyZ}, {kWallThickness, g.wallHeight, g.alleyLength}, concrete);
    }

    // A free-standing panel across the left half of the street, to slide down on either side.
    const float panelHeight = 7.0f;
    // By default the panel spans x 221 to 225, leaving 1 m to the left building face and 2 m to
    // the centre line.
    slab(world, root.transform(), "Panel",
         {g.street.x - city.streetWidth * 0.25f - 0.5f, panelHeight * 0.5f, g.street.z + g.panelAlong},
         {4.0f, panelHeight, 0.4f}, concrete);

    // A ladder up the building's face on the right of the street.
    const float ladderHeight = 9.0f;
    const float depth = 0.15f;
    // Taking off half the depth lays the ladder's back flush against the building's face.
    slab(world, root.transform(), "Ladder",
         {g.buildingFace(city) - depth * 0.5f, ladderHeight * 0.5f, g.street.z + g.ladderAlong},
         {depth, ladderHeight, 0.6f}, wood, Tags::Ladder);
}

}  // namespace ch
