#pragma once

#include "platform/physics/Collider.h"

namespace ch {

/// A box in the object's local axes.
class BoxCollider final : public Collider {
    CH_COMPONENT(BoxCollider)
  public:
    /// Full edge lengths in local units (negative values count as positive).
    Vector3 size() const { return size_; }
    void setSize(Vector3 s);

    Vector3 closestPoint(Vector3 point) const override;

  protected:
    void buildShape(ShapeBuild& build) const override;

  private:
    Vector3 size_ = Vector3::one();
};

}  // namespace ch
