/*
 * Puts together a fixed enemy target from a tag, a layer, one capsule, a flat dark material and an
 * EnemyAI left at its defaults, with no character body or animator to move it.
 */
#include "content/world/DummyCriminal.h"

#include <memory>

#include "content/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"
#include "world/EnemyAI.h"

namespace ch {

SceneObject& buildDummyCriminal(World& world, Vector3 position, Quaternion rotation) {
    SceneObject& o = world.createObject("Criminal_Dummy");
    o.setTag(Tags::Criminal);
    o.setLayer(Layers::NPC);
    o.transform().setPositionAndRotation(position, rotation);
    o.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.setRadius(0.3f);
        c.setHeight(1.8f);
        // Half of 1.8 m, so `position` is where the feet stand.
        c.setCenter({0.0f, 0.9f, 0.0f});
    });
    auto look = std::make_shared<Material>("Criminal");
    look->color = {0.2f, 0.2f, 0.22f};
    o.addComponent<Renderer>().setSharedMaterial(look);
    o.addComponent<EnemyAI>();
    return o;
}

}  // namespace ch
