#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace ch {

/// A surface of triangles (buildings, terrain). One-sided: probes and character bodies meet its front
/// faces only, so a probe from inside a closed mesh finds nothing. A mesh collider on a rigid body
/// moves with the body but takes no part in the body's own dynamics.
class MeshCollider final : public Collider {
    CH_COMPONENT(MeshCollider)
  public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);

    /// Nearest point on the surface (a mesh has no inside).
    Vector3 closestPoint(Vector3 point) const override;

  protected:
    void buildShape(ShapeBuild& build) const override;

  private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace ch
