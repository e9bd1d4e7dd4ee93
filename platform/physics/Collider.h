#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Transient.h"

namespace ch {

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
    bool moved = false;        // moved, enabled or reshaped since the last contact step
    bool trigger = false;      // as built
    bool mesh = false;
    bool character = false;
};

/// Base of every collider: a solid surface or a trigger volume on its object's layer.
///
/// A collider belongs to the nearest switched-on rigid body on its object or an ancestor and moves with
/// it; without one it is static and follows its transform when that is moved. Switching it off (or
/// deactivating its object) takes it out of the physics at once: it costs nothing, is found by no probe
/// and sends no leave callbacks; its contact pairs are forgotten.
///
/// Shape settings are set through methods so that the physics learns of every change; they may be set
/// before the collider is created (in `addComponentWith`). Sizes are in the object's local units and
/// are scaled by the object's world scale.
class Collider : public Component {
  public:
    bool hasSteps() const override { return false; }
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    /// Centre of the shape in the object's local space (scaled with the object).
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c) { setShapeValue(center_, c); }
    bool isTrigger() const { return isTrigger_; }
    /// A trigger reports overlaps instead of blocking.
    void setTrigger(bool on);

    /// World-space box around the collider as it stands now (metres).
    Bounds bounds() const;
    /// The rigid body this collider moves with, or null for a static collider.
    RigidBody* attachedRigidBody() const;
    /// The point of the collider nearest to `point` (world, metres); `point` itself when inside.
    virtual Vector3 closestPoint(Vector3 point) const = 0;
    /// Creation order of colliders in their world; contact callbacks are ordered by it.
    uint64_t colliderId() const { return id_; }
    /// Whether the collider is part of the physics now (switched on, object active).
    bool inPhysics() const { return runtime_->world != nullptr; }

    void onCreate() override;
    void onSwitchOn() override;
    void onSwitchOff() override;

  protected:
    /// The Bullet shape for the current settings at world scale `scale`, centred on the collider's frame.
    virtual std::unique_ptr<btCollisionShape> buildShape(Vector3 scale) const = 0;
    /// World frame of the shape for the object's current pose.
    virtual void worldFrame(Vector3& position, Quaternion& rotation) const;
    /// A setting that changes the shape was written.
    void shapeChanged();
    /// Writes a shape setting and tells the physics; values that are not finite are refused.
    void setShapeValue(float& field, float value);
    void setShapeValue(Vector3& field, Vector3 value);

  private:
    friend class PhysicsWorld;
    friend class PhysicsObjects;

    Vector3 center_;
    bool isTrigger_ = false;
    uint64_t id_ = 0;
    Transient<ColliderRuntime> runtime_;
};

}  // namespace ch
