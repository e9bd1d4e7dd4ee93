#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RigidBody.h"

// The fixed step: forces, Bullet's own step (skipped while nothing moves), the poses written back,
// then the contacts of the step.

namespace ch {

void PhysicsWorld::simulate(float dt) {
    if (!(dt > 0.0f)) return;
    syncTransforms();
    buildJoints();
    for (RigidBody* b : bodies_)
        b->applyPendingForces();
    if (!needsStep()) {
        settleKinematics();
        return;
    }
    bullet_->dynamics->stepSimulation(dt, 0, dt);
    for (RigidBody* b : bodies_)
        b->runtime_->kinematicMoved = false;
    writeBackBodies();
}

bool PhysicsWorld::needsStep() {
    // Nothing awake and nothing moving: Bullet's step would only walk every object of the city.
    bool sleepers = false;
    for (RigidBody* b : bodies_) {
        BodyRuntime& br = *b->runtime_;
        if (b->isKinematic_) {
            if (br.kinematicMoved) return true;
        } else if (br.body->isActive()) {
            return true;
        } else {
            sleepers = true;
        }
    }
    return sleepers && wakeTouchedSleepers();
}

bool PhysicsWorld::wakeTouchedSleepers() {
    // What moved since the last step wakes the sleeping bodies it reaches, as Bullet's own contacts
    // would inside a step.
    bool woke = false;
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    for (RigidBody* b : bodies_) {
        btRigidBody& rb = *b->runtime_->body;
        if (b->isKinematic_ || rb.isActive() || !rb.getBroadphaseHandle()) continue;
        btVector3 lo = rb.getBroadphaseHandle()->m_aabbMin - margin;
        btVector3 hi = rb.getBroadphaseHandle()->m_aabbMax + margin;
        for (Collider* c : movedColliders_) {
            ColliderRuntime& rt = *c->runtime_;
            if (!rt.shape || rt.trigger) continue;
            btVector3 clo, chi;
            PhysicsObjects::aabb(*c, clo, chi);
            if (rt.body == b || PhysicsObjects::boxesOverlap(lo, hi, clo, chi)) {
                rb.activate(true);
                woke = true;
                break;
            }
        }
    }
    return woke;
}

void PhysicsWorld::settleKinematics() {
    // A kinematic body that did not move in a skipped step stands still.
    for (RigidBody* b : bodies_) {
        if (!b->isKinematic_) continue;
        btRigidBody& rb = *b->runtime_->body;
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
    }
}

void PhysicsWorld::writeBackBodies() {
    for (RigidBody* b : bodies_) {
        BodyRuntime& br = *b->runtime_;
        btRigidBody& rb = *br.body;
        if (b->isKinematic_ || !rb.isActive()) continue;
        const btTransform& w = rb.getWorldTransform();
        Vector3 p = fromBt(w.getOrigin());
        Quaternion q = fromBt(w.getRotation());
        if (!p.isFinite() || !q.isFinite()) {
            // Never let a broken simulation reach a pose: stop the body where its object stands.
            rb.setCenterOfMassTransform(toBt(b->transform().position(), b->transform().rotation()));
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        Transform& t = b->transform();
        t.setPositionAndRotation(p, q);
        br.localPosition = t.localPosition();
        br.localRotation = t.localRotation();
        bullet_->dynamics->updateSingleAabb(&rb);
    }
}

void PhysicsWorld::dispatchContacts() {
    syncTransforms();
    std::vector<Collider*>& active = activeColliders_;
    active.assign(movedColliders_.begin(), movedColliders_.end());
    for (RigidBody* b : bodies_) {
        BodyRuntime& br = *b->runtime_;
        if (b->isKinematic_ || !br.body->isActive()) continue;
        active.insert(active.end(), br.children.begin(), br.children.end());
        active.insert(active.end(), br.followers.begin(), br.followers.end());
    }
    contacts_->update(active);
    for (Collider* c : movedColliders_)
        c->runtime_->moved = false;
    movedColliders_.clear();
    contacts_->dispatch();
}

size_t PhysicsWorld::triggerPairCount() const {
    return contacts_->triggerPairCount();
}

size_t PhysicsWorld::collisionPairCount() const {
    return contacts_->collisionPairCount();
}

}  // namespace ch
