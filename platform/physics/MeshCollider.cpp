/*
 * Gives a collider the surface of a shared triangle mesh, as a scaled Bullet shape for the
 * simulation and as a plain search over the triangles for the nearest point. With no mesh or no
 * triangles it builds no shape and returns the query point itself.
 */
#include "platform/physics/MeshCollider.h"

#include <limits>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/ShapeMath.h"

namespace ch {

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

void MeshCollider::buildShape(ShapeBuild& build) const {
    if (!mesh_ || mesh_->triangleCount() == 0) return;
    // The shared, unscaled tree serves every instance; only the scale is per collider.
    build.shape =
        std::make_unique<btScaledBvhTriangleMeshShape>(mesh_->bullet().shape.get(), toBt(build.scale));
}

Vector3 MeshCollider::closestPoint(Vector3 point) const {
    if (!mesh_ || mesh_->triangleCount() == 0) return point;
    const Transform& t = transform();
    const auto& v = mesh_->vertices();
    const auto& idx = mesh_->indices();
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Every triangle is visited, so the cost grows with the mesh. Corners are moved to world space
    // first, so distances are right under uneven scale too.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vector3 a = t.transformPoint(v[static_cast<size_t>(idx[i])] + center());
        Vector3 b = t.transformPoint(v[static_cast<size_t>(idx[i + 1])] + center());
        Vector3 c = t.transformPoint(v[static_cast<size_t>(idx[i + 2])] + center());
        Vector3 q = shape_math::closestOnTriangle(a, b, c, point);
        float d = (q - point).sqrMagnitude();
        // Squared distances order the same way as distances; on a tie the earlier triangle wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

}  // namespace ch
