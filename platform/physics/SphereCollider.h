#pragma once

#include "platform/physics/Collider.h"

namespace ch {

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
    CH_COMPONENT(SphereCollider)
  public:
    /// Local units.
    float radius() const { return radius_; }
    void setRadius(float r);

    Vector3 closestPoint(Vector3 point) const override;

  protected:
    void buildShape(ShapeBuild& build) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace ch
