#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Transient.h"

namespace ch {

class PhysicsWorld;
class RigidBody;
struct ColliderRuntime;
struct ShapeBuild;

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
    Collider();
    Collider(const Collider&);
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
    bool inPhysics() const;

    void onCreate() override;
    void onSwitchOn() override;
    void onSwitchOff() override;

  protected:
    /// Builds the physics shape for the current settings at the world scale `build.scale`, centred on
    /// the collider's frame (the engine's own colliders only: `ShapeBuild` is internal to the physics).
    virtual void buildShape(ShapeBuild& build) const = 0;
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
