#pragma once

#include <string>

#include "contract/Layers.h"
#include "contract/Tags.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace ch::test {

/// A box collider object (solid unless `trigger`) with its tag and layer, the one box of every
/// fixture.
inline SceneObject& addBox(World& world, const std::string& name, Vector3 center, Vector3 size,
                           const std::string& tag = Tags::Untagged, bool trigger = false,
                           int layer = Layers::Default) {
    SceneObject& box = world.createObject(name);
    box.setTag(tag);
    box.setLayer(layer);
    box.transform().setPosition(center);
    box.addComponentWith<BoxCollider>([&](BoxCollider& c) {
        c.setSize(size);
        c.setTrigger(trigger);
    });
    return box;
}

}  // namespace ch::test
