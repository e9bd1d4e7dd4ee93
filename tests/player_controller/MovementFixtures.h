#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControllerFixtures.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriangleMesh.h"

namespace ch::test {

/// One-sided quads facing up, as one mesh collider.
inline SceneObject& addSurface(World& world, const std::string& name,
                               const std::vector<std::array<Vector3, 4>>& quads) {
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    for (const auto& q : quads) {
        const auto base = static_cast<int32_t>(vertices.size());
        vertices.insert(vertices.end(), q.begin(), q.end());
        // Wind both triangles so that their front faces up.
        const bool up = Vector3::Cross(q[1] - q[0], q[2] - q[0]).y > 0.0f;
        const std::array<int32_t, 6> order =
            up ? std::array<int32_t, 6>{0, 1, 2, 0, 2, 3} : std::array<int32_t, 6>{0, 2, 1, 0, 3, 2};
        for (int32_t k : order)
            indices.push_back(base + k);
    }
    auto mesh = std::make_shared<const TriangleMesh>(std::move(vertices), std::move(indices));
    SceneObject& surface = world.createObject(name);
    surface.addComponentWith<MeshCollider>([&](MeshCollider& c) { c.setMesh(mesh); });
    return surface;
}

/// A face rising at `degrees` from the horizontal line through `edge` (across `uphill`), `length` long
/// up the slope and `width` wide.
inline std::array<Vector3, 4> slopeQuad(Vector3 edge, Vector3 uphill, float degrees, float length,
                                        float width) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector3 across = Vector3::Cross(Vector3::up(), uphill) * (width * 0.5f);
    const Vector3 rise = uphill * (std::cos(a) * length) + Vector3::up() * (std::sin(a) * length);
    return {edge - across, edge + across, edge + across + rise, edge - across + rise};
}

/// What a tilted surface is made of. The ground rules read the signs of the normals' components, so
/// the tilted-ground tests run on both: a triangle's normal and a box face's normal must be exact.
enum class Surface { Mesh, Box };

inline const char* surfaceName(Surface kind) {
    return kind == Surface::Mesh ? "mesh" : "box";
}

/// A box 0.5 thick whose top face is `slopeQuad(edge, uphill, degrees, length, width)`, turned about
/// the world axis across the slope only (`uphill` lies along a world axis).
inline SceneObject& addSlopeBox(World& world, const std::string& name, Vector3 edge, Vector3 uphill,
                                float degrees, float length, float width) {
    constexpr float kThickness = 0.5f;
    const float a = degrees * Mathf::Deg2Rad;
    const Vector3 along = uphill * std::cos(a) + Vector3::up() * std::sin(a);
    const Vector3 normal = Vector3::up() * std::cos(a) - uphill * std::sin(a);
    const Vector3 across = Vector3::Cross(Vector3::up(), uphill);
    const auto extent = [](Vector3 axis, float size) {
        return Vector3(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)) * size;
    };
    SceneObject& box =
        addBox(world, name, edge + along * (length * 0.5f) - normal * (kThickness * 0.5f),
               extent(uphill, length) + extent(across, width) + extent(Vector3::up(), kThickness));
    box.transform().setRotation(Quaternion::FromToRotation(Vector3::up(), normal));
    return box;
}

/// A ramp whose foot is the line through `foot` across `uphill`.
inline SceneObject& addRamp(World& world, const std::string& name, Vector3 foot, Vector3 uphill,
                            float degrees, float length = 12.0f, float width = 6.0f,
                            Surface kind = Surface::Mesh) {
    if (kind == Surface::Box) return addSlopeBox(world, name, foot, uphill, degrees, length, width);
    return addSurface(world, name, {slopeQuad(foot, uphill, degrees, length, width)});
}

/// A V-shaped gutter whose crease runs through `crease` and whose two faces face each other along
/// `across` (a horizontal unit vector).
inline void addGutter(World& world, const std::string& name, Vector3 crease, Vector3 across, float degrees,
                      float faceLength = 3.0f, float creaseLength = 8.0f, Surface kind = Surface::Mesh) {
    if (kind == Surface::Box) {
        addSlopeBox(world, name + "A", crease, across, degrees, faceLength, creaseLength);
        addSlopeBox(world, name + "B", crease, -across, degrees, faceLength, creaseLength);
        return;
    }
    addSurface(world, name,
               {slopeQuad(crease, across, degrees, faceLength, creaseLength),
                slopeQuad(crease, -across, degrees, faceLength, creaseLength)});
}

/// A climbing profile for objects tagged `tag`, with the defaults otherwise.
inline PlayerController::Climbing climbingProfile(const std::string& tag) {
    PlayerController::Climbing profile;
    profile.climbableTag = tag;
    return profile;
}

/// A hero in a small scene of its own, stepped frame by frame.
struct HeroScene {
    TestWorld t;
    Hero hero;
    BodyPusher* pusher = nullptr;

    HeroScene(const std::function<void(World&)>& terrain, HeroSetup setup = {}) {
        t.build([&](World& w) {
            if (terrain) terrain(w);
            hero = buildHero(w, setup);
            pusher = &hero.root->addComponent<BodyPusher>();
        });
    }
    PlayerController& pc() const { return *hero.controller; }
    Transform& body() const { return hero.root->transform(); }
    Vector3 position() const { return body().position(); }

    /// Runs frames of `dt` until `done` holds after a frame; the frames run, or -1 when it never did.
    int stepUntil(const std::function<bool()>& done, int maxFrames, float dt = 1.0f / 60.0f) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            t.step(1, dt);
            if (done()) return frame;
        }
        return -1;
    }

    /// Runs physics steps (a frame each) until `done` holds after one; the steps run, or -1.
    int physicsStepsUntil(const std::function<bool()>& done, int maxSteps) {
        return stepUntil(done, maxSteps, World::kFixedDeltaTime);
    }

    /// Swaps the capsule for a kinematic rigid body with a capsule collider of the same size, so that
    /// only the controller moves it. A dynamic one (`kinematic` false) cannot tip over; it rests on
    /// what is under it and so has contacts.
    RigidBody& useRigidBody(bool kinematic = true) {
        RigidBody* body = nullptr;
        t.build([&](World&) {
            hero.body->setEnabled(false);
            body = &hero.root->addComponentWith<RigidBody>([&](RigidBody& b) {
                if (!kinematic) {
                    b.setConstraints(RigidBody::FreezeRotation);
                    return;
                }
                b.setKinematic(true);
                b.setUseGravity(false);
            });
            hero.root->addComponentWith<CapsuleCollider>([&](CapsuleCollider& c) {
                c.setRadius(hero.body->radius());
                c.setHeight(hero.body->height());
                c.setCenter(hero.body->center());
            });
        });
        return *body;
    }
};

}  // namespace ch::test
