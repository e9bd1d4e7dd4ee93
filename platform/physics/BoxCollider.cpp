/*
 * Builds the Bullet box from the scaled edge lengths and answers nearest-point queries directly
 * from the same dimensions, without going through Bullet.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"

namespace ch {

namespace {
// Bullet rounds box edges by the margin; keep it small against thin boxes (walls, steps).
constexpr float kBoxMargin = 0.01f;
// Keeps a box with a zero size or scale on some axis from becoming completely flat.
constexpr float kMinHalfExtent = 0.0005f;
}  // namespace

void BoxCollider::setSize(Vector3 s) {
    setShapeValue(size_, s);
}

void BoxCollider::buildShape(ShapeBuild& build) const {
    Vector3 half =
        Vector3::Max(absVector(Vector3::Scale(size_, build.scale)) * 0.5f, Vector3::one() * kMinHalfExtent);
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // The margin stays within half the thinnest half extent: 0.004 gives 0.002, while 0.5 keeps
    // 0.01.
    shape->setMargin(std::min(kBoxMargin, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    build.shape = std::move(shape);
}

Vector3 BoxCollider::closestPoint(Vector3 point) const {
    Vector3 position;
    Quaternion rotation;
    worldFrame(position, rotation);
    Vector3 half = absVector(Vector3::Scale(size_, transform().lossyScale())) * 0.5f;
    Vector3 local = Quaternion::Inverse(rotation) * (point - position);
    // Clamping each axis in the box's own frame gives the nearest point; a point inside is
    // returned as it is.
    Vector3 clamped = Vector3::Max(-half, Vector3::Min(half, local));
    return position + rotation * clamped;
}

}  // namespace ch
