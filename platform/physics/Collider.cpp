/*
 * Ties a collider's settings to the physics world: switching on adds it, switching off or
 * destruction removes it, and a changed setting rebuilds it. runtime_->world decides the path:
 * while it is null, setters only store their value and queries work from the transform.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace ch {

Collider::Collider() = default;

Collider::Collider(const Collider&) = default;

bool Collider::inPhysics() const {
    return runtime_->world != nullptr;
}

Collider::~Collider() {
    if (runtime_->world) runtime_->world->removeCollider(*this);
}

void Collider::setTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider::onCreate() {
    id_ = ++world().physics().nextColliderId_;
}

void Collider::onSwitchOn() {
    world().physics().addCollider(*this);
}

void Collider::onSwitchOff() {
    if (runtime_->world) runtime_->world->removeCollider(*this);
}

void Collider::worldFrame(Vector3& position, Quaternion& rotation) const {
    position = transform().transformPoint(center_);
    rotation = transform().rotation();
}

void Collider::shapeChanged() {
    if (runtime_->world) runtime_->world->rebuildCollider(*this);
}

void Collider::setShapeValue(float& field, float value) {
    // An equal value returns early, which spares a rebuild; a refused one leaves the old setting
    // in place.
    if (!std::isfinite(value) || value == field) return;
    field = value;
    shapeChanged();
}

void Collider::setShapeValue(Vector3& field, Vector3 value) {
    if (!value.isFinite() || sameExactly(value, field)) return;
    field = value;
    shapeChanged();
}

Bounds Collider::bounds() const {
    if (runtime_->world) runtime_->world->syncTransforms();
    Vector3 position;
    Quaternion rotation;
    worldFrame(position, rotation);
    Vector3 scale = transform().lossyScale();
    ShapeBuild temporary{scale, nullptr};
    const btCollisionShape* shape = runtime_->shape.get();
    // The cached shape serves only at the scale it was built for. Otherwise a temporary one is
    // built for this call alone, so a collider outside the physics can have bounds too.
    if (!shape || runtime_->scale != scale) {
        buildShape(temporary);
        shape = temporary.shape.get();
    }
    if (!shape) return Bounds(position, Vector3::zero());
    btVector3 lo, hi;
    shape->getAabb(toBt(position, rotation), lo, hi);
    return Bounds::FromMinMax(fromBt(lo), fromBt(hi));
}

RigidBody* Collider::attachedRigidBody() const {
    if (runtime_->world) return runtime_->body;
    // Outside the physics, search from the collider's own object upwards: the nearest active body
    // wins and inactive ones are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (RigidBody* b = t->object().getComponent<RigidBody>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

}  // namespace ch
