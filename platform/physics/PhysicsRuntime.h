#pragma once

// The Bullet side of colliders, rigid bodies and joints. Only platform/physics/ includes this header:
// the components' public headers know these types by name alone, so Bullet stays inside the layer.

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/TriangleMesh.h"

namespace ch {

class Collider;
class PhysicsWorld;
class RigidBody;

/// Engine-side state of a switched-on collider (owned by the physics world's bookkeeping).
struct ColliderRuntime {
    PhysicsWorld* world = nullptr;  // set while registered
    std::unique_ptr<btCollisionShape> shape;
    /// The collider's own Bullet object; empty while it is a child of its rigid body's compound.
    std::unique_ptr<btCollisionObject> object;
    struct btDbvtNode* triggerLeaf = nullptr;  // a trigger's leaf in the world's tree of triggers
    RigidBody* body = nullptr;                 // the body it moves with (compound child or follower)
    int childIndex = -1;                       // index in the body's compound, or -1
    Vector3 scale{1, 1, 1};                    // world scale the shape was built for
    Vector3 position;                          // world frame last applied
    Quaternion rotation;
    int layer = 0;
    uint64_t serial = 0;       // changes with every registration, so stale contact events can be told
    uint64_t activeStamp = 0;  // contact step in which the collider was last tested for overlaps
    // The hierarchy and body versions `body` was last looked up at; while both hold, it stands.
    uint64_t bodyHierarchySeen = ~uint64_t{0};
    uint64_t bodySetSeen = ~uint64_t{0};
    bool moved = false;    // moved, enabled or reshaped since the last contact step
    bool trigger = false;  // as built
    bool mesh = false;
    bool character = false;
};

/// What a collider's shape is built for, and the Bullet shape it builds: centred on the collider's
/// frame, at world scale `scale`. Left empty, the collider has no shape (an empty mesh).
struct ShapeBuild {
    Vector3 scale{1, 1, 1};
    std::unique_ptr<btCollisionShape> shape;
};

/// A triangle mesh as Bullet reads it: an array over the mesh's own vertices and indices, and the
/// unscaled tree that every mesh collider using the mesh shares.
struct TriangleMesh::Bullet {
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

/// Engine-side state of a switched-on rigid body.
struct BodyRuntime {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;   // compound children, in compound order
    std::vector<Collider*> followers;  // triggers and meshes moving with the body as objects of their own
    Vector3 force, torque;             // accumulated for the next step (Newtons, Newton-metres)
    Vector3 deltaV, deltaW;            // velocity changes for the next step
    Vector3 localPosition;             // local pose last seen, to tell own writes from a parent's motion
    Quaternion localRotation;
    Vector3 stepStartPosition;  // world pose before the step (kinematic velocity)
    Quaternion stepStartRotation;
    Vector3 preStepVelocity;      // for relative velocities of collisions
    bool kinematicMoved = false;  // a kinematic body's pose changed since the last step
    bool inWorld = false;
};

/// Engine-side state of a switched-on joint.
struct JointRuntime {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    RigidBody* body = nullptr;  // the bodies the constraint was built for
    RigidBody* connected = nullptr;
};

/// The two Bullet bodies a joint ties and its pivot, for the joint to build its constraint from:
/// `pivotA` and `pivotB` are the pivot in each body's frame and `toB` turns directions of body A's
/// frame into body B's. Left empty, the joint holds nothing.
struct JointBuild {
    btRigidBody& a;
    btRigidBody& b;
    btVector3 pivotA, pivotB;
    btQuaternion toB;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace ch
