/*
 * Reduces radius, height and scale to a cap radius and a centre segment, then uses that pair both
 * for the Bullet shape and for nearest-point queries, so the two agree on the capsule's size.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/ShapeMath.h"

namespace ch {

namespace {
struct Dimensions {
    float radius;
    float halfSegment;  // half the distance between the cap centres
};

Dimensions scaledDimensions(float radius, float height, int axis, Vector3 scale) {
    Vector3 s = absVector(scale);
    float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    float r = std::max(std::fabs(radius) * across, 0.0001f);
    float h = std::fabs(height) * s[axis];
    // Height includes the caps, so the radius comes off each half. Radius 0.5 and height 2 leave
    // 0.5; height 0.8 would go negative and is held at 0, a sphere.
    return {r, std::max(0.0f, h * 0.5f - r)};
}
}  // namespace

void CapsuleCollider::setRadius(float r) {
    setShapeValue(radius_, r);
}

void CapsuleCollider::setHeight(float h) {
    setShapeValue(height_, h);
}

void CapsuleCollider::setDirection(int axis) {
    // Other values are ignored, since direction_ is used as a vector index.
    if (axis < 0 || axis > 2) return;
    direction_ = axis;
    shapeChanged();
}

void CapsuleCollider::buildShape(ShapeBuild& build) const {
    // Bullet's capsule height is the distance between the cap centres, hence twice halfSegment
    // below.
    Dimensions d = scaledDimensions(radius_, height_, direction_, build.scale);
    if (direction_ == 0)
        build.shape = std::make_unique<btCapsuleShapeX>(d.radius, 2.0f * d.halfSegment);
    else if (direction_ == 2)
        build.shape = std::make_unique<btCapsuleShapeZ>(d.radius, 2.0f * d.halfSegment);
    else
        build.shape = std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.halfSegment);
}

Vector3 CapsuleCollider::closestPoint(Vector3 point) const {
    Vector3 position;
    Quaternion rotation;
    worldFrame(position, rotation);
    Dimensions d = scaledDimensions(radius_, height_, direction_, transform().lossyScale());
    Vector3 axis;
    axis[direction_] = 1.0f;
    // The rotated unit axis scaled to half the segment reaches from the centre to one cap centre;
    // its negation reaches the other.
    Vector3 offset = rotation * axis * d.halfSegment;
    return shape_math::closestOnCapsule(position - offset, position + offset, d.radius, point);
}

}  // namespace ch
