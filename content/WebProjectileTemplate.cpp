#include "content/WebProjectileTemplate.h"

#include "contract/Layers.h"
#include "contract/Tags.h"
#include "game_state/DeleteOnTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace ch {

namespace {
constexpr float kRadius = 0.3f;  // m
constexpr float kMass = 1.0f;    // kg: the shot's push of 1700 N over one step gives 34 m/s
}  // namespace

void buildWebProjectile(World&, SceneObject& root) {
    root.setTag(Tags::WebAttack);
    // With the sensors: the hero's own probes look through it.
    root.setLayer(Layers::IgnoreProbes);
    root.addComponentWith<SphereCollider>([](SphereCollider& s) {
        s.setRadius(kRadius);
        s.setTrigger(true);
    });
    root.addComponentWith<RigidBody>([](RigidBody& b) {
        b.setMass(kMass);
        b.setUseGravity(false);
    });
    // A shot that hits nobody would fly on for ever.
    root.addComponent<DeleteOnTime>();
}

}  // namespace ch
