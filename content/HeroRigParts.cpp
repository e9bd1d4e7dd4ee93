/*
 * Small helpers for the rig builders: they hang a named object under a parent, give an object a
 * trigger volume, or make a sound clip that carries a name and a length.
 */
#include "content/HeroRigParts.h"

#include "contract/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/AudioClip.h"

namespace ch::hero_rig {

SceneObject& child(World& w, const char* name, SceneObject& parent, Vector3 localPos) {
    SceneObject& o = w.createObject(name, &parent.transform());
    o.setLayer(Layers::IgnoreProbes);
    // The object already has its parent here, so the offset is in the parent's frame: {0, 1, 0}
    // lies one metre above the parent's own origin.
    o.transform().setLocalPosition(localPos);
    return o;
}

void boxTrigger(SceneObject& o, Vector3 size) {
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) {
        b.setSize(size);
        b.setTrigger(true);
    });
}

void sphereTrigger(SceneObject& o, float radius) {
    o.addComponentWith<SphereCollider>([&](SphereCollider& s) {
        s.setRadius(radius);
        s.setTrigger(true);
    });
}

std::shared_ptr<AudioClip> clip(const char* name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

}  // namespace ch::hero_rig
