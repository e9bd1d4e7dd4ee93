/*
 * Builds the Bullet sphere and answers closest-point queries, both through `scaledRadius` so that
 * they treat scale alike.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/ShapeMath.h"

namespace ch {

namespace {
float scaledRadius(float r, Vector3 scale) {
    Vector3 s = absVector(scale);
    // The largest axis wins and signs are ignored: radius 0.5 at scale (1, -3, 2) gives 1.5. The
    // floor keeps a zero scale from making an empty sphere.
    return std::max(std::fabs(r) * std::max(s.x, std::max(s.y, s.z)), 0.0001f);
}
}  // namespace

void SphereCollider::setRadius(float r) {
    setShapeValue(radius_, r);
}

void SphereCollider::buildShape(ShapeBuild& build) const {
    build.shape = std::make_unique<btSphereShape>(scaledRadius(radius_, build.scale));
}

Vector3 SphereCollider::closestPoint(Vector3 point) const {
    Vector3 position;
    Quaternion rotation;
    worldFrame(position, rotation);
    // A capsule whose ends coincide is a sphere; a point inside comes back unchanged.
    return shape_math::closestOnCapsule(position, position, scaledRadius(radius_, transform().lossyScale()),
                                        point);
}

}  // namespace ch
