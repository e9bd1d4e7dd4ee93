#pragma once

#include "platform/physics/Collider.h"

namespace ch {

/// A box in the object's local axes.
class BoxCollider final : public Collider {
    CH_COMPONENT(BoxCollider)
  public:
    /// Centre in the object's local space.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    /// Full edge lengths in local units (negative values count as positive).
    Vector3 size() const { return size_; }
    void setSize(Vector3 s);

    Vector3 closestPoint(Vector3 point) const override;

  protected:
    std::unique_ptr<btCollisionShape> buildShape(Vector3 scale) const override;
    Vector3 localCenter() const override { return center_; }

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace ch
