/*
 * Keeps the settings of an upright capsule collider and hands each move to a CharacterMover built
 * for that call. buildShape, worldFrame and closestPoint describe the same capsule and centre, so
 * they must change together. simpleMove runs on top of move and carries its fall velocity from one
 * call to the next.
 */
#include "platform/physics/CharacterBody.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"

namespace ch {

void CharacterBody::setHeight(float h) {
    // NaN gets through std::max here, because it is the first argument, and setShapeValue then
    // refuses it.
    setShapeValue(height_, std::max(h, 0.0f));
}

void CharacterBody::setRadius(float r) {
    setShapeValue(radius_, std::max(r, 0.001f));
}

void CharacterBody::setSkinWidth(float s) {
    if (!std::isfinite(s)) return;
    // No shape rebuild: the skin is not part of the collider's shape, and each move reads it
    // afresh.
    skinWidth_ = std::max(s, 0.001f);
}

void CharacterBody::buildShape(ShapeBuild& build) const {
    CharacterMover::Capsule c = CharacterMover::capsuleOf(*this, build.scale);
    build.shape = std::make_unique<btCapsuleShape>(c.radius, 2.0f * c.halfSegment);
}

void CharacterBody::worldFrame(Vector3& position, Quaternion& rotation) const {
    position = transform().transformPoint(center());
    rotation = Quaternion::identity();
}

Vector3 CharacterBody::closestPoint(Vector3 point) const {
    CharacterMover::Capsule c = CharacterMover::capsuleOf(*this, transform().lossyScale());
    Vector3 centre = transform().transformPoint(center());
    Vector3 offset(0.0f, c.halfSegment, 0.0f);
    return shape_math::closestOnCapsule(centre - offset, centre + offset, c.radius, point);
}

CollisionFlags CharacterBody::move(Vector3 displacement) {
    if (!inPhysics() || !displacement.isFinite()) return {};
    return CharacterMover(*this).move(displacement);
}

bool CharacterBody::simpleMove(Vector3 velocity) {
    if (!inPhysics() || !velocity.isFinite()) return isGrounded();
    float dt = world().deltaTime();
    Vector3 gravity = world().physics().gravity();
    // Gravity is added again after this reset, so a standing body still presses down; with a zero
    // displacement no pass would run and the grounded flag would clear.
    if (isGrounded()) fallVelocity_ = Vector3::zero();
    fallVelocity_ += gravity * dt;
    Vector3 horizontal(velocity.x, 0.0f, velocity.z);
    move((horizontal + fallVelocity_) * dt);
    return isGrounded();
}

}  // namespace ch
