#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/math/Vector3.h"

namespace ch {

/// Triangles in a local space, shared by every mesh collider that uses them (a city block's buildings
/// share a few meshes). A triangle's front is the side that (b - a) x (c - a) points to; probes and
/// character bodies see front faces only.
class TriangleMesh {
  public:
    TriangleMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    /// A closed box of the given full size around `center`, faces pointing outwards.
    static std::shared_ptr<const TriangleMesh> Box(Vector3 size, Vector3 center = {});

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    /// Unit front normal of a triangle in local space (zero for a degenerate or unknown one).
    Vector3 faceNormal(int triangle) const;

    /// The unscaled Bullet mesh, built on first use and shared (defined in PhysicsRuntime.h, which only
    /// the physics layer includes).
    struct Bullet;
    const Bullet& bullet() const;

  private:
    std::vector<Vector3> vertices_;
    std::vector<int32_t> indices_;
    mutable std::once_flag built_;
    mutable std::unique_ptr<Bullet> bullet_;
};

}  // namespace ch
