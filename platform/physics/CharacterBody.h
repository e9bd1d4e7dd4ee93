#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

namespace ch {

/// Which sides a character body's move touched something on.
struct CollisionFlags {
    enum Bit : uint32_t { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };
    uint32_t bits = None;

    bool none() const { return bits == None; }
    bool sides() const { return (bits & Sides) != 0; }
    bool above() const { return (bits & Above) != 0; }
    bool below() const { return (bits & Below) != 0; }
    bool operator==(const CollisionFlags&) const = default;
};

/// The capsule body of the hero and the enemies, moved only by `move` (our collide-and-slide on Bullet
/// sweeps), never by forces. The capsule stands upright whatever the object's rotation.
///
/// The body keeps a skin of `skinWidth` around its capsule: sweeps use the capsule grown by the skin,
/// so at rest the capsule floats that far above the ground, and step heights and the slope limit are
/// measured from the bottom of the skin. A move runs up / side / down passes: lift by the step offset
/// (only while grounded and moving sideways) plus any upward part, slide sideways, then drop by the
/// lift plus any downward part. Surfaces within a small contact distance of the skin count as touched,
/// so a small move into the surface the body rests on reports it again every time.
///
/// Each touch is reported before `move` returns, to every active component on the body's object
/// (`onCharacterHit`), in the order of the passes. Flags: `Above` for a touch while rising, `Sides`
/// for a touch of the side pass that blocks (a wall, a step above the step offset, a slope steeper
/// than the limit), `Below` for a touch of the down pass. A move first pushes the body out of
/// anything it overlaps (after a direct position write). A move of zero length only does that.
///
/// A switched-off body is out of the physics: it collides with nothing, is in no trigger pair, and its
/// move does nothing. Writing its transform teleports it, with no contacts; it follows its parent.
/// Colliders on its own object and below it never block it. It is a collider for everything else:
/// probes find it, triggers see it and rigid bodies bump into it.
class CharacterBody final : public Collider {
    CH_COMPONENT(CharacterBody)
  public:
    /// Full height including the caps (metres, scaled by the object's y scale; at least 2 x radius).
    float height() const { return height_; }
    void setHeight(float h);
    /// Metres, scaled by the larger of the object's x and z scale.
    float radius() const { return radius_; }
    void setRadius(float r);
    /// Metres of skin around the capsule (at least 0.001).
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float s);
    /// Highest step climbed, in metres above the bottom of the skin.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float s) { stepOffset_ = s > 0.0f ? s : 0.0f; }
    /// Steepest slope walked up, degrees from horizontal; 90 or more walks up anything.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    /// Moves shorter than this (metres) are skipped entirely.
    float minMoveDistance() const { return minMoveDistance_; }
    void setMinMoveDistance(float d) { minMoveDistance_ = d > 0.0f ? d : 0.0f; }

    /// Moves by a world displacement (metres), sliding along what it meets.
    CollisionFlags move(Vector3 displacement);
    /// Moves horizontally at `velocity` (metres per second, y ignored) for the current frame or step time
    /// and adds gravity itself, accumulated while airborne. Returns whether the body is grounded.
    bool simpleMove(Vector3 velocity);
    /// The last move touched something below.
    bool isGrounded() const { return flags_.below(); }
    CollisionFlags collisionFlags() const { return flags_; }
    /// Velocity actually achieved by the last move (metres per second).
    Vector3 velocity() const { return velocity_; }

    Vector3 closestPoint(Vector3 point) const override;

  protected:
    void buildShape(ShapeBuild& build) const override;
    void worldFrame(Vector3& position, Quaternion& rotation) const override;

  private:
    friend class CharacterMover;
    friend class PhysicsObjects;

    float height_ = 2.0f;
    float radius_ = 0.5f;
    float skinWidth_ = 0.08f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float minMoveDistance_ = 0.0f;
    CollisionFlags flags_;
    Vector3 velocity_;
    Vector3 fallVelocity_;  // simpleMove's own gravity, metres per second
};

}  // namespace ch
