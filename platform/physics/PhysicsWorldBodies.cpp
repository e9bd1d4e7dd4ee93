/*
 * Registers rigid bodies and joints with Bullet and settles whether a transform drives its body or
 * the body its transform. addBody claims the colliders below the object before insertBody adds the
 * body with its mass, damping, freezes and gravity. removeBody drops the joints first, then lets
 * the colliders find another body. syncBody compares the transform with the local pose last
 * recorded to tell a write to the object from its parent's motion. Joints only register in
 * addJoint; buildJoints creates the constraints once the bodies are in the world, and again after
 * one was dropped.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RigidBody.h"

// Rigid bodies and joints in Bullet: registration, mass and inertia, damping, gravity, freezes, and
// how a body follows or drives its transform.

namespace ch {

namespace {

/// Bullet's damping factor d with (1 - d)^dt = 1 / (1 + drag dt): our drag for the fixed step.
float bulletDamping(float drag) {
    // Written as a negated test so that NaN gives no damping either, like zero and negative drag.
    if (!(drag > 0.0f)) return 0.0f;
    float dt = World::kFixedDeltaTime;
    // For example, with a step of 0.02 s and a drag of 1, perStep is 1 / 1.02 = 0.9804 and the
    // factor 1 - 0.9804^50 is about 0.63. Bullet then raises 0.37 to the power 0.02 and is back at
    // 0.9804 per step.
    float perStep = 1.0f / (1.0f + drag * dt);
    return Mathf::Clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

// The volumes only set how a body's mass is shared among its colliders, so their ratios matter and
// not their exact size.
float volumeOf(const btCollisionShape& s) {
    btVector3 lo, hi;
    s.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    switch (s.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape&>(s).getRadius();
            return 4.18879f * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(s);
            float r = c.getRadius();
            // A cylinder of twice the half height plus a full sphere for the two caps: radius 0.5
            // and half height 0.5 give 0.785 + 0.524 = 1.309.
            return 3.14159f * r * r * 2.0f * c.getHalfHeight() + 4.18879f * r * r * r;
        }
        default:
            // Other shapes count as their bounding box, which is right for a box and too large for
            // a rounder shape.
            return d.x() * d.y() * d.z();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Rigid bodies

void PhysicsWorld::addBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    if (shuttingDown_ || br.world) return;
    ObjectEntry& e = entry(b.object());
    // A second body on the object returns with its world still null, so it never enters Bullet and
    // removeBody ignores it.
    if (e.body) return;  // one body per object
    br.world = this;
    e.body = &b;
    // Makes colliders look up their body again the next time they are synced.
    ++bodySetVersion_;
    b.object().addPhysicsUser(+1);
    br.compound = std::make_unique<btCompoundShape>(true, 0);
    // There is no motion state, so poses are passed to and from the transform by hand. The inertia
    // is left out here because updateMass works it out in insertBody.
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, br.compound.get());
    br.body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *br.body;
    rb.setUserPointer(&b);
    rb.setUserIndex(PhysicsObjects::kBodyObject);
    rb.setUserIndex2(b.object().layer());
    rb.setSleepingThresholds(0.1f, 0.1f);
    const Transform& t = b.transform();
    rb.setCenterOfMassTransform(toBt(t.position(), t.rotation()));
    // Recorded now so that the first syncBody does not take the starting pose for a new write.
    br.localPosition = t.localPosition();
    br.localRotation = t.localRotation();
    bodies_.push_back(&b);
    // Claimed before insertBody, which derives the inertia from the compound's children.
    claimColliders(b);
    insertBody(b);
    // Set after insertBody, which stops kinematic bodies. These are the velocities removeBody
    // saved, so a dynamic body switched off and on again keeps its motion.
    if (!b.isKinematic_) {
        rb.setLinearVelocity(toBt(b.velocity_));
        rb.setAngularVelocity(toBt(b.angularVelocity_));
    }
}

void PhysicsWorld::removeBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    if (!br.world) return;
    // Must come first: the constraints refer to the btRigidBody that is destroyed at the end.
    dropJointsOf(b);
    b.velocity_ = fromBt(br.body->getLinearVelocity());
    b.angularVelocity_ = fromBt(br.body->getAngularVelocity());
    // Cleared before the colliders are released, so that the entry no longer offers this body as
    // their owner.
    if (ObjectEntry* e = findEntry(b.object())) e->body = nullptr;
    ++bodySetVersion_;
    if (shuttingDown_) {
        // Everything goes: the colliders only need to let go of the body.
        std::vector<Collider*> all = br.children;
        all.insert(all.end(), br.followers.begin(), br.followers.end());
        for (Collider* c : all)
            detach(*c);
    } else {
        releaseColliders(b);
    }
    // Bullet must let go of the body before the reset below destroys it together with its
    // compound.
    bullet_->dynamics->removeRigidBody(br.body.get());
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    releaseEntry(b.object());
    b.object().addPhysicsUser(-1);
    b.runtime_.reset();
}

// Walks the subtree with a stack of its own and takes over its colliders, including those that
// moved with a body higher up until now.
void PhysicsWorld::claimColliders(RigidBody& b) {
    std::vector<Transform*> stack{&b.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (ObjectEntry* e = findEntry(t->object())) {
            // Leaves before the children are pushed, so everything below the other body is left to
            // that body.
            if (e->body && e->body != &b) continue;  // that subtree has its own body
            std::vector<Collider*> colliders = e->colliders;
            // Characters never join a body, and colliders already with this one are left alone.
            for (Collider* c : colliders)
                if (!c->runtime_->character && c->runtime_->body != &b) {
                    detach(*c);
                    attach(*c, &b);
                    markMoved(*c);
                }
        }
        for (Transform* child : t->children())
            stack.push_back(child);
    }
}

void PhysicsWorld::releaseColliders(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    // A copy, because detaching changes the lists it is taken from.
    std::vector<Collider*> all = br.children;
    all.insert(all.end(), br.followers.begin(), br.followers.end());
    for (Collider* c : all) {
        contacts_->forgetCollisions(*c);
        detach(*c);
    }
    // A second loop, so that every collider has left the old body before the first one joins
    // another. Where findBodyFor gives null, the collider is on its own.
    for (Collider* c : all) {
        attach(*c, findBodyFor(*c));
        markMoved(*c);
    }
}

void PhysicsWorld::insertBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    btRigidBody& rb = *br.body;
    bool kinematic = b.isKinematic_;
    // Both bits are cleared first: a body turned dynamic must not keep the kinematic bit, nor the
    // static bit that Bullet sets for a mass of 0.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    rb.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    updateMass(b);
    applyDamping(b);
    applyFreeze(b);
    rb.setUserIndex2(b.object().layer());
    if (kinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        // Kinematic bodies accept only the dynamic group, so two of them never pair, nor does one
        // pair with anything else in the solid group.
        bullet_->dynamics->addRigidBody(&rb, Bullet::kGroupSolid, Bullet::kGroupDynamic);
        // Bullet puts a body with the static flag, which zero mass brings, to sleep as it is
        // added; this forces it awake.
        rb.forceActivationState(ACTIVE_TAG);
    } else {
        bullet_->dynamics->addRigidBody(&rb, Bullet::kGroupDynamic,
                                        Bullet::kGroupDynamic | Bullet::kGroupSolid);
        rb.forceActivationState(ACTIVE_TAG);
    }
    // Adding a body gives it the world's gravity; set ours afterwards.
    applyGravity(b);
}

void PhysicsWorld::rebuildBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    if (!br.world) return;
    btRigidBody& rb = *br.body;
    bullet_->dynamics->removeRigidBody(&rb);
    // A change of kind starts from rest at the current pose, with no velocity left over from the
    // kinematic motion.
    rb.setCenterOfMassTransform(rb.getWorldTransform());
    // Read before insertBody rewrites the flags. If the kind stays the same, a dynamic body keeps
    // its velocity through the rebuild.
    bool wasKinematic = rb.isKinematicObject();
    insertBody(b);
    if (wasKinematic != b.isKinematic_) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::relayerBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    // The layer must be in place before the body is re-inserted, because the filter reads it when
    // the pairs form anew.
    br.body->setUserIndex2(b.object().layer());
    bullet_->reinsert(*br.body);
}

void PhysicsWorld::updateMass(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    btRigidBody& rb = *br.body;
    if (b.isKinematic_) {
        // Zero mass is Bullet's mark for a body that contacts and joints cannot push.
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.updateInertiaTensor();
        return;
    }
    float mass = b.mass_;
    // Solid colliders share the mass by volume; each adds its own inertia and its offset's.
    float total = 0.0f;
    int n = br.compound->getNumChildShapes();
    for (int i = 0; i < n; ++i)
        total += volumeOf(*br.compound->getChildShape(i));
    btVector3 inertia(0, 0, 0);
    // Also keeps the shares below from dividing by zero.
    if (n == 0 || !(total > 0.0f)) {
        // The inertia of a solid cube with sides of 1 m, m (1 + 1) / 12, so that a body without
        // colliders can still turn.
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    } else {
        for (int i = 0; i < n; ++i) {
            const btCollisionShape& s = *br.compound->getChildShape(i);
            // With a mass of 8 and volumes of 1 and 3, the colliders get 2 and 6.
            float m = mass * volumeOf(s) / total;
            btVector3 own;
            s.calculateLocalInertia(m, own);
            btVector3 d = br.compound->getChildTransform(i).getOrigin();
            // The parallel axis rule: a collider of mass 2 at (3, 0, 0) adds (0, 18, 18) to its
            // own inertia.
            inertia += own + btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                       d.x() * d.x() + d.y() * d.y()) *
                                 m;
        }
    }
    rb.setMassProps(mass, inertia);
    // Bullet keeps the inertia in the body's frame; this renews the world version for the current
    // rotation.
    rb.updateInertiaTensor();
}

void PhysicsWorld::applyDamping(RigidBody& b) {
    b.runtime_->body->setDamping(bulletDamping(b.drag_), bulletDamping(b.angularDrag_));
}

void PhysicsWorld::applyGravity(RigidBody& b) {
    btRigidBody& rb = *b.runtime_->body;
    // The flag keeps Bullet from putting the world's gravity back when the body is added or the
    // world's gravity changes.
    rb.setFlags(b.useGravity_ ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                              : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force with the body's present mass, so the mass has to
    // be set first.
    rb.setGravity(b.useGravity_ && !b.isKinematic_ ? toBt(gravity_) : btVector3(0, 0, 0));
    // A sleeping body would otherwise not notice that its gravity has changed.
    rb.activate(true);
}

void PhysicsWorld::applyFreeze(RigidBody& b) {
    btRigidBody& rb = *b.runtime_->body;
    uint32_t f = b.constraints_;
    // A factor of 0 cancels motion along that axis and 1 leaves it free: FreezePositionY alone
    // gives the linear factor (1, 0, 1).
    auto axis = [&](uint32_t bit) { return (f & bit) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(axis(RigidBody::FreezePositionX), axis(RigidBody::FreezePositionY),
                                 axis(RigidBody::FreezePositionZ)));
    rb.setAngularFactor(btVector3(axis(RigidBody::FreezeRotationX), axis(RigidBody::FreezeRotationY),
                                  axis(RigidBody::FreezeRotationZ)));
}

void PhysicsWorld::bodyShapeChanged(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    // Renewed before useBestShape, which may have Bullet read the compound's box.
    br.compound->recalculateLocalAabb();
    updateMass(b);
    useBestShape(b, true);
}

void PhysicsWorld::useBestShape(RigidBody& b, bool changed) {
    // A body made of one collider at its origin (a ragdoll bone, a crate) simulates on that shape
    // directly: Bullet's compound costs a good part of a step. The compound stays the record.
    BodyRuntime& br = *b.runtime_;
    btCollisionShape* best = br.compound.get();
    // A child with an offset or rotation needs the compound, since on its own it would sit at the
    // body's origin.
    if (br.compound->getNumChildShapes() == 1 &&
        closeTo(br.compound->getChildTransform(0), btTransform::getIdentity()))
        best = br.compound->getChildShape(0);
    if (best != br.body->getCollisionShape()) {
        br.body->setCollisionShape(best);
        changed = true;
    }
    // Contact data cached for the old shape is thrown away so that Bullet builds it anew. A body
    // not yet in the world has no handle and nothing to clear.
    if (changed && br.body->getBroadphaseHandle()) {
        bullet_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(br.body->getBroadphaseHandle(),
                                                                            bullet_->dispatcher.get());
        bullet_->dynamics->updateSingleAabb(br.body.get());
    }
}

void PhysicsWorld::syncBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    btRigidBody& rb = *br.body;
    Transform& t = b.transform();
    btTransform pose = toBt(t.position(), t.rotation());
    // Motion of a parent changes the world pose but not the local one. If the parent moves 5 m,
    // the local pose still matches and a dynamic body is not taken along; a write to the object
    // itself does not match and moves the body.
    bool ownWrite = !sameExactly(t.localPosition(), br.localPosition) ||
                    !sameExactly(t.localRotation(), br.localRotation);
    if (b.isKinematic_) {
        // Bullet turns the change since the last step into the body's velocity.
        if (!closeTo(pose, rb.getWorldTransform())) {
            // Awake, it wakes what it reaches; it falls asleep again once it has stood still a while.
            br.kinematicMoved = true;
            rb.activate(true);
        }
        // Unlike setCenterOfMassTransform, this leaves the interpolation pose behind, and Bullet
        // measures the kinematic velocity from that.
        rb.setWorldTransform(pose);
        bullet_->dynamics->updateSingleAabb(&rb);
    } else if (ownWrite) {
        rb.setCenterOfMassTransform(pose);
        rb.activate(true);
        bullet_->dynamics->updateSingleAabb(&rb);
    } else if (!withinRoundTrip(pose, rb.getWorldTransform())) {
        // A dynamic body ignores its parent's motion: put the object back where the body is. The pose
        // it wrote back itself passes, so a moving body is synced once a step.
        const btTransform& w = rb.getWorldTransform();
        t.setPositionAndRotation(fromBt(w.getOrigin()), fromBt(w.getRotation()));
    }
    // Recorded last, so that the correction above is not taken for a write to the object in the
    // next pass.
    br.localPosition = t.localPosition();
    br.localRotation = t.localRotation();
}

// ---------------------------------------------------------------------------------------------------
// Joints

void PhysicsWorld::addJoint(Joint& j) {
    // Only registers the joint; its constraint waits for buildJoints, as the bodies may not be in
    // the world yet.
    if (shuttingDown_ || j.runtime_->world) return;
    j.runtime_->world = this;
    joints_.push_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
    JointRuntime& jr = *j.runtime_;
    if (!jr.world) return;
    if (jr.constraint) bullet_->dynamics->removeConstraint(jr.constraint.get());
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
    j.runtime_.reset();
}

// The joints stay registered with an empty constraint, so buildJoints can tie them again when
// their bodies are back.
void PhysicsWorld::dropJointsOf(RigidBody& b) {
    for (Joint* j : joints_) {
        JointRuntime& jr = *j->runtime_;
        if (jr.constraint && (jr.body == &b || jr.connected == &b)) {
            bullet_->dynamics->removeConstraint(jr.constraint.get());
            jr.constraint.reset();
            jr.body = jr.connected = nullptr;
        }
    }
}

void PhysicsWorld::buildJoints() {
    for (Joint* j : joints_) {
        JointRuntime& jr = *j->runtime_;
        RigidBody* connected = j->connectedBody.get();
        // A constraint is kept until connectedBody changes; a joint without one is tried again on
        // each call.
        if (jr.constraint && jr.connected == connected) continue;
        if (jr.constraint) {
            bullet_->dynamics->removeConstraint(jr.constraint.get());
            jr.constraint.reset();
        }
        auto* own = j->object().getComponent<RigidBody>();
        // Skipped while either body is not in the world, or when the joint would tie a body to
        // itself.
        if (!own || !own->runtime_->world || (connected && (!connected->runtime_->world || connected == own)))
            continue;
        btRigidBody& a = *own->runtime_->body;
        // With no connected body the joint holds to Bullet's shared fixed body, whose frame is
        // taken as the world's.
        btRigidBody& other = connected ? *connected->runtime_->body : btTypedConstraint::getFixedBody();
        const btTransform& fa = a.getWorldTransform();
        btTransform fb = connected ? other.getWorldTransform() : btTransform::getIdentity();
        // Bullet's frames carry no scale, so it goes into the pivot: an anchor of (0, 1, 0) at
        // scale 2 becomes (0, 2, 0).
        btVector3 pivotA = toBt(Vector3::Scale(j->anchor, j->transform().lossyScale()));
        // The pivot goes from A's frame to the world and then into B's. Unrotated, with A at (5,
        // 0, 0), B at (5, 3, 0) and pivotA (0, 2, 0), the world point is (5, 2, 0) and pivotB is
        // (0, -1, 0).
        JointBuild build{a,
                         other,
                         pivotA,
                         fb.inverse() * (fa * pivotA),
                         fb.getRotation().inverse() * fa.getRotation(),
                         nullptr};
        j->build(build);
        jr.constraint = std::move(build.constraint);
        if (!jr.constraint) continue;
        jr.body = own;
        jr.connected = connected;
        // Bullet's second argument turns collisions between the two bodies off, hence the
        // negation.
        bullet_->dynamics->addConstraint(jr.constraint.get(), !j->enableCollision);
        // Sleeping bodies would not respond to the new constraint.
        a.activate(true);
        if (connected) other.activate(true);
    }
}

}  // namespace ch
