/*
 * Gives physics tests a world, short helpers that fill it with colliders and bodies, and a
 * component that records contact callbacks. A test derives from the fixture, creates objects,
 * attaches a log where it wants one, advances the world by fixed steps and then reads the log. The
 * helpers return references to components or objects made in the fixture's own world, so these are
 * of use only while that world keeps the object.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/CharacterHit.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SceneFixtures.h"

namespace ch::test {

/// Writes every contact callback its object receives into a shared log, as "<object> <event> <other>".
class ContactLog final : public Component {
    CH_COMPONENT(ContactLog)
  public:
    // Shared so that several logs can append to one list, which then shows the order of events
    // across objects. By default each log has a list of its own.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    // Enter, stay and leave all land here in the order received; the matching text is in `lines`.
    std::vector<Collision> collisions;
    std::vector<CharacterHit> hits;

    void onTriggerEnter(Collider& c) override { add("trigger-enter", c); }
    void onTriggerStay(Collider& c) override { add("trigger-stay", c); }
    void onTriggerLeave(Collider& c) override { add("trigger-leave", c); }
    void onCollisionEnter(const Collision& c) override { addCollision("collision-enter", c); }
    void onCollisionStay(const Collision& c) override { addCollision("collision-stay", c); }
    void onCollisionLeave(const Collision& c) override { addCollision("collision-leave", c); }
    void onCharacterHit(const CharacterHit& h) override {
        hits.push_back(h);
        // A hit may come without an object, and the line then ends in "?".
        lines->push_back(object().name() + " hit " + (h.object() ? h.object()->name() : "?"));
    }

  private:
    void add(const char* what, Collider& other) {
        lines->push_back(object().name() + " " + what + " " + other.object().name());
    }
    void addCollision(const char* what, const Collision& c) {
        collisions.push_back(c);
        lines->push_back(object().name() + " " + what + " " + (c.object() ? c.object()->name() : "?"));
    }
};

/// A world with helpers to build small physics scenes; frames are one physics step (0.02 s) long.
class PhysicsScene : public ::testing::Test {
  protected:
    World world;

    void step(int frames = 1) {
        // One frame per fixed step, so step(50) advances the world by 50 * 0.02 = 1 second.
        for (int i = 0; i < frames; ++i)
            world.frame(World::kFixedDeltaTime);
    }
    SceneObject& object(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        SceneObject& o = world.createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }
    BoxCollider& box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false,
                     int layer = 0) {
        // The object comes from addBox, which returns it rather than its collider, so the collider
        // is looked up afterwards.
        return *addBox(world, name, position, size, kUntaggedTag, trigger, layer).getComponent<BoxCollider>();
    }
    SphereCollider& sphere(const std::string& name, Vector3 position, float radius, bool trigger = false) {
        // Radius and trigger flag are set inside the setup callback, not on the returned
        // reference.
        return object(name, position).addComponentWith<SphereCollider>([&](SphereCollider& s) {
            s.setRadius(radius);
            s.setTrigger(trigger);
        });
    }
    CapsuleCollider& capsule(const std::string& name, Vector3 position, float radius, float height) {
        return object(name, position).addComponentWith<CapsuleCollider>([&](CapsuleCollider& c) {
            c.setRadius(radius);
            c.setHeight(height);
        });
    }
    MeshCollider& mesh(const std::string& name, Vector3 position, std::shared_ptr<const TriangleMesh> m) {
        return object(name, position).addComponentWith<MeshCollider>([&](MeshCollider& c) {
            // The callback moves `m` out, so it can hand over the mesh once only. It captures by
            // reference and must run before this helper returns.
            c.setMesh(std::move(m));
        });
    }
    /// A dynamic body with a box collider, gravity on unless asked.
    RigidBody& dynamicBox(const std::string& name, Vector3 position, Vector3 size, float mass = 1.0f,
                          bool gravity = true) {
        SceneObject& o = object(name, position);
        // The collider is added before the body, so the object already has its shape when the
        // RigidBody arrives.
        o.addComponentWith<BoxCollider>([&](BoxCollider& b) { b.setSize(size); });
        return o.addComponentWith<RigidBody>([&](RigidBody& r) {
            r.setMass(mass);
            r.setUseGravity(gravity);
        });
    }
    /// The hero-sized capsule body standing with its feet (bottom of the skin) at `feet`.
    CharacterBody& character(const std::string& name, Vector3 feet, float stepOffset = 0.3f) {
        // The capsule is 2 high around a centre 1 above the object, so its bottom is at the
        // object's own height and the skin reaches 0.08 below that. With feet at y = 0 the object
        // sits at 0.08 and the skin ends at 0. Change this lift together with setSkinWidth.
        SceneObject& o = object(name, feet + Vector3(0, 0.08f, 0));
        return o.addComponentWith<CharacterBody>([&](CharacterBody& c) {
            c.setCenter({0, 1, 0});
            c.setHeight(2);
            c.setRadius(0.5f);
            c.setSkinWidth(0.08f);
            c.setStepOffset(stepOffset);
        });
    }
    static ContactLog& logOn(SceneObject& o, std::shared_ptr<std::vector<std::string>> shared = nullptr) {
        auto& log = o.addComponent<ContactLog>();
        // Without a shared list the log keeps the one it made itself. Pass the same pointer to
        // several calls to merge their events.
        if (shared) log.lines = std::move(shared);
        return log;
    }
};

}  // namespace ch::test
