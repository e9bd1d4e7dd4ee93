#pragma once

#include "platform/physics/Collider.h"

namespace ch {

/// A capsule along one local axis: `height` is the full length including both caps (never less than
/// twice the radius). The radius scales with the larger of the two other axes of the object's scale.
class CapsuleCollider final : public Collider {
    CH_COMPONENT(CapsuleCollider)
  public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    /// Axis of the capsule: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void setDirection(int axis);

    Vector3 closestPoint(Vector3 point) const override;

  protected:
    void buildShape(ShapeBuild& build) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace ch
