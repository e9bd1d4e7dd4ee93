/*
 * Keeps a body's settings in its own fields and passes changes on to the Bullet body while there
 * is one, so they can be set in or out of the simulation. Switching on registers the body with the
 * physics world; switching off or destruction takes it out. Forces take another path: they add up
 * as velocity changes in the runtime record until `applyPendingForces` puts them into the Bullet
 * velocities.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorld.h"

namespace ch {

RigidBody::RigidBody() = default;

RigidBody::RigidBody(const RigidBody&) = default;

bool RigidBody::inPhysics() const {
    return runtime_->world != nullptr;
}

RigidBody::~RigidBody() {
    if (runtime_->world) runtime_->world->removeBody(*this);
}

void RigidBody::onSwitchOn() {
    world().physics().addBody(*this);
}

void RigidBody::onSwitchOff() {
    if (runtime_->world) runtime_->world->removeBody(*this);
}

void RigidBody::setMass(float kg) {
    if (!std::isfinite(kg)) return;
    // Zero and negative masses become 1e-7, which keeps `1 / mass_` in `addForce` finite.
    kg = std::max(kg, 1e-7f);
    if (kg == mass_) return;
    mass_ = kg;
    if (!runtime_->body) return;
    runtime_->world->updateMass(*this);
    runtime_->body->activate(true);
}

void RigidBody::setDrag(float perSecond) {
    setDragValue(drag_, perSecond);
}

void RigidBody::setAngularDrag(float perSecond) {
    setDragValue(angularDrag_, perSecond);
}

// `field` refers to either drag member, so both share the checks. Non-finite values are refused
// and negative ones become 0.
void RigidBody::setDragValue(float& field, float perSecond) {
    if (!std::isfinite(perSecond)) return;
    perSecond = std::max(perSecond, 0.0f);
    if (perSecond == field) return;
    field = perSecond;
    if (runtime_->body) runtime_->world->applyDamping(*this);
}

void RigidBody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (runtime_->body) runtime_->world->applyGravity(*this);
}

void RigidBody::setKinematic(bool on) {
    if (on == isKinematic_) return;
    // Stored before the rebuild, which is handed only this body and so finds the new mode in
    // place.
    isKinematic_ = on;
    if (runtime_->body) runtime_->world->rebuildBody(*this);
}

void RigidBody::setConstraints(uint32_t freezeFlags) {
    // Unknown bits go before the comparison: a value of 1 becomes 0, because the flags start at
    // bit 1.
    freezeFlags &= FreezeAll;
    if (freezeFlags == constraints_) return;
    constraints_ = freezeFlags;
    if (runtime_->body) runtime_->world->applyFreeze(*this);
}

Vector3 RigidBody::velocity() const {
    return runtime_->body ? fromBt(runtime_->body->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(Vector3 v) {
    if (!v.isFinite()) return;
    // Stored even when the body is kinematic or has no Bullet body, in which case nothing is sent
    // on.
    velocity_ = v;
    if (!runtime_->body || isKinematic_) return;
    runtime_->body->setLinearVelocity(toBt(v));
    // Bullet does not wake a sleeping body when its velocity is written. A zero velocity leaves it
    // asleep.
    if (v.sqrMagnitude() > 0.0f) runtime_->body->activate(true);
}

Vector3 RigidBody::angularVelocity() const {
    return runtime_->body ? fromBt(runtime_->body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vector3 w) {
    if (!w.isFinite()) return;
    angularVelocity_ = w;
    if (!runtime_->body || isKinematic_) return;
    runtime_->body->setAngularVelocity(toBt(w));
    if (w.sqrMagnitude() > 0.0f) runtime_->body->activate(true);
}

Vector3 RigidBody::pointVelocity(Vector3 worldPoint) const {
    // Turning at (0, 0, 2) rad/s adds (0, 6, 0) m/s to a point 3 m along x from the origin.
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - position());
}

Vector3 RigidBody::position() const {
    return transform().position();
}

Quaternion RigidBody::rotation() const {
    return transform().rotation();
}

void RigidBody::movePosition(Vector3 p) {
    transform().setPosition(p);
}

void RigidBody::moveRotation(Quaternion q) {
    transform().setRotation(q);
}

void RigidBody::addForce(Vector3 force, ForceMode mode) {
    // Without a Bullet body, or while kinematic, the force is dropped, not saved for later.
    if (!runtime_->body || isKinematic_ || !force.isFinite()) return;
    float dt = World::kFixedDeltaTime;
    float inverseMass = 1.0f / mass_;
    // With 10 on a 2 kg body, Force adds 5 * dt, Acceleration 10 * dt, Impulse 5 and
    // VelocityChange 10 m/s.
    switch (mode) {
        case ForceMode::Force:
            runtime_->deltaV += force * (inverseMass * dt);
            break;
        case ForceMode::Acceleration:
            runtime_->deltaV += force * dt;
            break;
        case ForceMode::Impulse:
            runtime_->deltaV += force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            runtime_->deltaV += force;
            break;
    }
}

void RigidBody::addRelativeForce(Vector3 force, ForceMode mode) {
    // Rotated at the time of the call, so turning the body before the step does not redirect the
    // force.
    addForce(rotation() * force, mode);
}

void RigidBody::addTorque(Vector3 torque, ForceMode mode) {
    if (!runtime_->body || isKinematic_ || !torque.isFinite()) return;
    float dt = World::kFixedDeltaTime;
    // The world inverse inertia turns a torque into angular acceleration. Acceleration and
    // VelocityChange bypass it, as they do not depend on mass.
    auto throughInertia = [&](Vector3 t) {
        return fromBt(runtime_->body->getInvInertiaTensorWorld() * toBt(t));
    };
    switch (mode) {
        case ForceMode::Force:
            runtime_->deltaW += throughInertia(torque) * dt;
            break;
        case ForceMode::Acceleration:
            runtime_->deltaW += torque * dt;
            break;
        case ForceMode::Impulse:
            runtime_->deltaW += throughInertia(torque);
            break;
        case ForceMode::VelocityChange:
            runtime_->deltaW += torque;
            break;
    }
}

void RigidBody::addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    // Checked before either call, so a bad point cannot push the body without turning it.
    if (!worldPoint.isFinite()) return;
    addForce(force, mode);
    // The lever arm starts at the object's origin: (0, 10, 0) applied 2 m along x gives a torque
    // of (0, 0, 20).
    addTorque(Vector3::Cross(worldPoint - position(), force), mode);
}

// The caller must make sure that the Bullet body exists, since it is dereferenced at once.
void RigidBody::applyPendingForces() {
    BodyRuntime& br = *runtime_;
    btRigidBody& rb = *br.body;
    if (isKinematic_) {
        // Anything collected while the body was still dynamic is discarded here, so it cannot act
        // after a switch back.
        br.deltaV = br.deltaW = Vector3::zero();
        return;
    }
    if (br.deltaV.sqrMagnitude() > 0.0f || br.deltaW.sqrMagnitude() > 0.0f) {
        // The factors multiply axis by axis, so an axis with factor 0 gains nothing from the push.
        rb.setLinearVelocity(rb.getLinearVelocity() + toBt(br.deltaV) * rb.getLinearFactor());
        rb.setAngularVelocity(rb.getAngularVelocity() + toBt(br.deltaW) * rb.getAngularFactor());
        rb.activate(true);
        // Cleared so that each push counts in one step only.
        br.deltaV = br.deltaW = Vector3::zero();
    }
    // Taken after the pending forces are in, and also when there were none.
    br.preStepVelocity = fromBt(rb.getLinearVelocity());
}

void RigidBody::sleep() {
    if (!runtime_->body || isKinematic_) return;
    // Both velocities are zeroed first, so the body does not resume its old motion when woken.
    runtime_->body->setLinearVelocity(btVector3(0, 0, 0));
    runtime_->body->setAngularVelocity(btVector3(0, 0, 0));
    runtime_->body->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
    if (runtime_->body) runtime_->body->activate(true);
}

bool RigidBody::isSleeping() const {
    return runtime_->body && !isKinematic_ && runtime_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace ch
