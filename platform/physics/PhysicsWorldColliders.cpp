/*
 * Keeps each collider's presence in Bullet in step with its scene object. A new or rebuilt
 * collider gets its shape and world pose from buildShape, then attach either adds it to the
 * compound of the nearest body or gives it a Bullet object of its own; detach undoes whichever was
 * done. Bullet holds raw pointers to the shapes, so detach must run before a shape is replaced,
 * and buildShape before attach, which reads its results. Changes also put the collider on the
 * moved list, from which the fixed step wakes sleeping bodies and updates contacts.
 */
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/DbvtQuery.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RigidBody.h"

// Colliders in Bullet: a solid collider of a rigid body is a child of the body's compound shape;
// every other collider (static, trigger, mesh, character) is a Bullet object of its own.

namespace ch {

namespace {

/// The collider's frame in its body's frame.
btTransform localFrameInBody(const ColliderRuntime& rt, const RigidBody& body) {
    // Both poses are in world space. With no rotation, a body at x = 10 and a collider at x = 12
    // give a local x of 2. Scale plays no part here because buildShape has already put it into the
    // shape.
    const Transform& bt = body.transform();
    return toBt(bt.position(), bt.rotation()).inverse() * toBt(rt.position, rt.rotation);
}

}  // namespace

// Does nothing during shutdown or for a collider already in a world. The character and mesh flags
// must be set before the shape is built and a body sought, since those steps branch on them.
void PhysicsWorld::addCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (shuttingDown_ || rt.world) return;
    rt.world = this;
    rt.serial = ++serialCounter_;
    rt.layer = c.object().layer();
    rt.character = dynamic_cast<CharacterBody*>(&c) != nullptr;
    rt.mesh = dynamic_cast<MeshCollider*>(&c) != nullptr;
    c.object().addPhysicsUser(+1);
    entry(c.object()).colliders.push_back(&c);
    ++colliderCount_;
    buildShape(c);
    attach(c, findBodyFor(c));
    markMoved(c);
}

// Ignores a collider that addCollider turned away. The runtime is destroyed last: the steps before
// it read it, and the contact tracker, moved list and object entry must first let go of the
// collider.
void PhysicsWorld::removeCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!rt.world) return;
    contacts_->forget(c);
    detach(c);
    if (rt.moved)
        movedColliders_.erase(std::remove(movedColliders_.begin(), movedColliders_.end(), &c),
                              movedColliders_.end());
    if (ObjectEntry* e = findEntry(c.object())) {
        auto& list = e->colliders;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    }
    releaseEntry(c.object());
    c.object().addPhysicsUser(-1);
    --colliderCount_;
    c.runtime_.reset();
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    // Read before buildShape overwrites the flag. A rebuild within the same role drops only
    // collisions, through detach; changing between trigger and solid makes the tracker forget the
    // collider altogether.
    bool wasTrigger = rt.trigger;
    detach(c);
    buildShape(c);
    if (wasTrigger != rt.trigger) contacts_->forget(c);
    attach(c, findBodyFor(c));
    markMoved(c);
}

void PhysicsWorld::buildShape(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    // A character stays solid even when its trigger flag is set.
    rt.trigger = c.isTrigger() && !rt.character;
    rt.scale = c.transform().lossyScale();
    ShapeBuild build{rt.scale, nullptr};
    c.buildShape(build);
    rt.shape = std::move(build.shape);
    c.worldFrame(rt.position, rt.rotation);
}

// The walk starts at the collider's own object, so a body there wins over one on a parent. A
// character never belongs to a body.
RigidBody* PhysicsWorld::findBodyFor(const Collider& c) const {
    if (c.runtime_->character) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        if (o.physicsUsers() == 0) continue;
        const ObjectEntry* e = findEntry(o);
        if (e && e->body) return e->body;
    }
    return nullptr;
}

void PhysicsWorld::attach(Collider& c, RigidBody* body) {
    ColliderRuntime& rt = *c.runtime_;
    rt.body = body;
    rt.childIndex = -1;
    // A collider without a shape still records its body but stays out of Bullet; detach copes,
    // finding neither child nor object.
    if (!rt.shape) return;
    if (body && !rt.trigger && !rt.mesh) {
        BodyRuntime& br = *body->runtime_;
        // Taken before the add, which appends: with two children present the new one gets index 2.
        // Entry i of children must always match child shape i of the compound.
        rt.childIndex = br.compound->getNumChildShapes();
        br.compound->addChildShape(localFrameInBody(rt, *body), rt.shape.get());
        br.children.push_back(&c);
        bodyShapeChanged(*body);
        return;
    }
    insertOwnObject(c);
    // A trigger or mesh under a body keeps its own object, but is listed here so that contact
    // dispatch includes it while the body is active.
    if (body) body->runtime_->followers.push_back(&c);
}

void PhysicsWorld::detach(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    RigidBody* body = rt.body;
    if (rt.childIndex >= 0 && body) {
        BodyRuntime& br = *body->runtime_;
        auto index = static_cast<size_t>(rt.childIndex);
        // Bullet moves the last child into the freed slot; our list follows.
        br.compound->removeChildShapeByIndex(rt.childIndex);
        // With children A, B, C, D, removing B puts D in slot 1, leaving A, D, C, and D's stored
        // index becomes 1. When the last child is removed, nothing needs renumbering.
        br.children[index] = br.children.back();
        br.children.pop_back();
        if (index < br.children.size()) br.children[index]->runtime_->childIndex = static_cast<int>(index);
        contacts_->forgetCollisions(c);
        bodyShapeChanged(*body);
    } else {
        removeOwnObject(c);
        if (body) {
            auto& f = body->runtime_->followers;
            f.erase(std::remove(f.begin(), f.end(), &c), f.end());
        }
    }
    rt.body = nullptr;
    rt.childIndex = -1;
}

void PhysicsWorld::insertOwnObject(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(rt.shape.get());
    o->setWorldTransform(toBt(rt.position, rt.rotation));
    o->setUserPointer(&c);
    o->setUserIndex(PhysicsObjects::kColliderObject);
    o->setUserIndex2(rt.layer);
    int group = Bullet::kGroupSolid, mask = Bullet::kGroupDynamic;
    if (rt.character) {
        o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT);
    } else if (rt.trigger) {
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = Bullet::kGroupQuery;
        // An empty mask keeps triggers out of broadphase pairs; they are found through the trigger
        // tree instead.
        mask = 0;
    } else {
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    bullet_->dynamics->addCollisionObject(o.get(), group, mask);
    if (rt.trigger) {
        btVector3 lo, hi;
        rt.shape->getAabb(o->getWorldTransform(), lo, hi);
        rt.triggerLeaf = bullet_->triggerTree->insert(btDbvtVolume::FromMM(lo, hi), &c);
    }
    // Own objects rest in Bullet until moved (we refresh their boxes ourselves). An active character
    // would keep every body near it awake; it wakes the bodies it bumps into itself.
    o->forceActivationState(ISLAND_SLEEPING);
    rt.object = std::move(o);
}

void PhysicsWorld::removeOwnObject(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!rt.object) return;
    if (rt.triggerLeaf) {
        bullet_->triggerTree->remove(rt.triggerLeaf);
        rt.triggerLeaf = nullptr;
    }
    contacts_->forgetCollisions(c);
    // The world keeps a raw pointer, so the object leaves it before being freed.
    bullet_->dynamics->removeCollisionObject(rt.object.get());
    rt.object.reset();
}

void PhysicsWorld::relayerCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    rt.layer = c.object().layer();
    if (rt.object) {
        // The object carries its own copy of the layer, which must be current before the
        // reinsertion makes Bullet filter its pairs again.
        rt.object->setUserIndex2(rt.layer);
        bullet_->reinsert(*rt.object);
    }
    markMoved(c);
}

void PhysicsWorld::refreshColliderPose(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    // The shape was built for the stored scale, so any difference needs a full rebuild, which also
    // refreshes the pose.
    if (!sameExactly(c.transform().lossyScale(), rt.scale)) {
        rebuildCollider(c);
        return;
    }
    Vector3 p;
    Quaternion q;
    c.worldFrame(p, q);
    // An unchanged pose ends here, so a resting collider is not marked moved and wakes nothing.
    if (sameExactly(p, rt.position) && sameExactly(q, rt.rotation)) return;
    rt.position = p;
    rt.rotation = q;
    if (rt.childIndex >= 0 && rt.body) {
        // On the body's own object the frame in the body is the collider's centre, which only a
        // rebuild changes: the body moved the object.
        if (&c.object() == &rt.body->object()) {
            markMoved(c);
            return;
        }
        BodyRuntime& br = *rt.body->runtime_;
        btTransform local = localFrameInBody(rt, *rt.body);
        // Recomputing the local frame from world poses brings rounding noise. A shift under
        // 0.00001 units (squared, 1e-10) with no real turn leaves the compound alone; a shift of
        // 0.001 updates it.
        if (!closeTo(local, br.compound->getChildTransform(rt.childIndex))) {
            br.compound->updateChildTransform(rt.childIndex, local, true);
            useBestShape(*rt.body, false);
            bullet_->dynamics->updateSingleAabb(br.body.get());
        }
    } else if (rt.object) {
        rt.object->setWorldTransform(toBt(p, q));
        // A trigger's refresh runs Bullet's search for new pairs too, though it finds none: Bullet
        // paces its pair clean-up by the candidates that search meets, so skipping it would reorder
        // the simulation's pairs.
        bullet_->dynamics->updateSingleAabb(rt.object.get());
        placeTriggerLeaf(c);
    }
    markMoved(c);
}

// Reads the pose from the Bullet object, so that must be set first. Colliders without a leaf are
// left alone.
void PhysicsWorld::placeTriggerLeaf(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!rt.triggerLeaf) return;
    btVector3 lo, hi;
    rt.shape->getAabb(rt.object->getWorldTransform(), lo, hi);
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    bullet_->triggerTree->update(rt.triggerLeaf, volume);
}

// Appends to out without clearing it. Only boxes are compared, so a result may still miss the
// exact shape.
void PhysicsWorld::Bullet::triggersInBox(const btVector3& lo, const btVector3& hi,
                                         std::vector<Collider*>& out) const {
    leavesInBox(*triggerTree, lo, hi,
                [&](const btDbvtNode* leaf) { out.push_back(static_cast<Collider*>(leaf->data)); });
}

void PhysicsWorld::markMoved(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    // The flag keeps each collider on the list once, however often it changes, until contact
    // dispatch clears both.
    if (rt.moved || !rt.world) return;
    rt.moved = true;
    movedColliders_.push_back(&c);
}

}  // namespace ch
