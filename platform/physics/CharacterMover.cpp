#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterHit.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RayCollector.h"
#include "platform/physics/RayTest.h"
#include "platform/physics/SweepCollector.h"

namespace ch {

namespace {
/// The skin stops this far short of what it meets, so the next sweep does not start inside it.
constexpr float kGap = 0.001f;
/// Sweeps reach this far beyond the move, so that a surface touched at rest is still reported.
constexpr float kContactDistance = 0.01f;
constexpr int kSideIterations = 4;
constexpr int kDepenetrationIterations = 4;

Vector3 horizontalOf(Vector3 v) {
    return Vector3(v.x, 0.0f, v.z);
}

CharacterMover::Capsule scaledCapsule(float radius, float height, Vector3 scale) {
    Vector3 s = absVector(scale);
    float r = std::max(radius * std::max(s.x, s.z), 0.001f);
    float h = height * s.y;
    return {r, std::max(0.0f, h * 0.5f - r)};
}

/// Gathers the push-out of every penetrating contact of the skin.
struct PushOut : ContactSink {
    const Collider& other;
    Vector3 centre;
    Vector3 correction;
    PushOut(const Collider& o, Vector3 c, Vector3 soFar) : other(o), centre(c), correction(soFar) {}
    bool add(const btVector3& normal, const btVector3& pointOnB, btScalar depth, int triangle) override {
        if (depth > -1e-4f) return true;
        Vector3 n = fromBt(normal);
        if (triangle >= 0 && !PhysicsObjects::inFrontOf(other, triangle, centre, fromBt(pointOnB)))
            return true;
        // Push out to the gap; a push already made along this normal counts.
        float need = -depth + kGap - Vector3::Dot(correction, n);
        if (need > 0.0f) correction += n * need;
        return true;
    }
};
}  // namespace

CharacterMover::Capsule CharacterMover::capsuleOf(const CharacterBody& body, Vector3 scale) {
    return scaledCapsule(body.radius_, std::max(body.height_, 2.0f * body.radius_), scale);
}

CharacterMover::CharacterMover(CharacterBody& body)
    : body_(body),
      world_(body.world().physics()),
      filter_(ProbeFilter::character(body, body.world().physics())),
      shape_(capsuleOf(body, body.transform().lossyScale()).radius + body.skinWidth_,
             2.0f * capsuleOf(body, body.transform().lossyScale()).halfSegment) {
    Capsule c = capsuleOf(body, body.transform().lossyScale());
    bottom_ = c.halfSegment + c.radius + body.skinWidth_;
    cosSlope_ = std::cos(std::min(body.slopeLimit_, 90.0f) * Mathf::Deg2Rad);
}

CollisionFlags CharacterMover::move(Vector3 displacement) {
    world_.syncTransforms();
    if (displacement.magnitude() < body_.minMoveDistance_) return body_.flags_;
    Transform& t = body_.transform();
    Vector3 start = t.transformPoint(body_.center());
    Vector3 offset = start - t.position();
    // The passes reach no further than the move, the step offset, the contact distance and whatever
    // depenetration may add.
    gatherCandidates(
        start, displacement.magnitude() + body_.stepOffset_ + kContactDistance + body_.skinWidth_ + 0.1f);
    Vector3 free = depenetrate(start);

    Attempt result;
    result.centre = free;
    if (displacement.sqrMagnitude() > 0.0f) {
        bool lift = body_.isGrounded() && body_.stepOffset_ > 0.0f &&
                    horizontalOf(displacement).sqrMagnitude() > 0.0f;
        result = runPasses(free, displacement, lift);
        // A step up that lands too high or on ground too steep to walk is no step: move without lift.
        if (lift && result.invalidStep) {
            result = runPasses(free, displacement, false);
        } else if (lift && (result.flags & CollisionFlags::Sides)) {
            // The lift can carry the capsule into something overhead that the walk itself passes
            // under (a low roof, a ceiling lower than the body plus the step): keep whichever attempt
            // got further.
            Attempt flat = runPasses(free, displacement, false);
            if (horizontalOf(flat.centre - free).sqrMagnitude() >
                horizontalOf(result.centre - free).sqrMagnitude())
                result = std::move(flat);
        }
    }
    if (result.centre != start) t.setPosition(result.centre - offset);
    float dt = body_.world().deltaTime();
    body_.velocity_ = dt > 0.0f ? (result.centre - start) / dt : Vector3::zero();
    body_.flags_ = CollisionFlags{result.flags};
    report(result.touches);
    return body_.flags_;
}

CharacterMover::Attempt CharacterMover::runPasses(Vector3 start, Vector3 d, bool lift) const {
    Attempt a;
    a.centre = start;
    float up = std::max(d.y, 0.0f);
    float down = std::max(-d.y, 0.0f);
    float rise = up + (lift ? body_.stepOffset_ : 0.0f);
    float risen = 0.0f;
    if (rise > 0.0f) {
        Sweep s = sweep(a.centre, Vector3::up(), rise + kContactDistance);
        risen = s.hit ? Mathf::Clamp(s.distance - kGap, 0.0f, rise) : rise;
        // Only the body's own rise meets a ceiling; the lift merely ends there.
        if (s.hit && s.distance - kGap < up) {
            a.flags |= CollisionFlags::Above;
            touch(a, s, Vector3::up(), risen);
        }
        a.centre.y += risen;
    }
    float lifted = std::max(0.0f, risen - up);

    sidePass(horizontalOf(d), start.y - bottom_, a);

    float drop = lifted + down;
    if (drop > 0.0f) {
        Sweep s = sweep(a.centre, Vector3::down(), drop + kContactDistance);
        if (s.hit) {
            float fall = Mathf::Clamp(s.distance - kGap, 0.0f, drop);
            a.centre.y -= fall;
            a.flags |= CollisionFlags::Below;
            touch(a, s, Vector3::down(), fall);
            // The lift may carry the skin's round bottom over an edge it never touched sideways: the
            // landing must be no higher than a step, and on walkable ground.
            bool climbed = lifted > 0.0f && a.centre.y > start.y + (risen - lifted) + 1e-4f;
            bool tooHigh = s.point.y > start.y - bottom_ + body_.stepOffset_ + 1e-4f;
            a.invalidStep = climbed && (tooHigh || (!walkable(s.normal) && steepUnder(s, a.centre)));
        } else {
            a.centre.y -= drop;
        }
    }
    return a;
}

void CharacterMover::sidePass(Vector3 horizontal, float bottom, Attempt& a) const {
    Vector3 remaining = horizontal;
    Vector3 firstPlane;
    bool havePlane = false;
    for (int i = 0; i < kSideIterations; ++i) {
        float length = remaining.magnitude();
        if (length < 1e-6f) return;
        Vector3 direction = remaining / length;
        Sweep s = sweep(a.centre, direction, length + kContactDistance);
        if (!s.hit) {
            a.centre += remaining;
            return;
        }
        float travel = Mathf::Clamp(s.distance - kGap, 0.0f, length);
        a.centre += direction * travel;
        touch(a, s, direction, travel);
        // A walkable face low enough to step on is a ramp to slide up; anything else is a wall, and only
        // the motion along it is kept.
        Vector3 n = s.normal;
        bool ramp = walkable(n) && s.point.y <= bottom + body_.stepOffset_ + 1e-4f;
        if (!ramp) {
            n = horizontalOf(n).normalized();
            a.flags |= CollisionFlags::Sides;
            if (n == Vector3::zero()) return;
        }
        Vector3 rest = direction * (length - travel);
        rest -= n * std::min(0.0f, Vector3::Dot(rest, n));
        if (havePlane && Vector3::Dot(rest, firstPlane) < 0.0f) {
            // In a corner: keep only the motion along the crease of the two faces.
            Vector3 crease = Vector3::Cross(firstPlane, n).normalized();
            rest = crease * Vector3::Dot(rest, crease);
        }
        firstPlane = n;
        havePlane = true;
        remaining = rest;
    }
}

void CharacterMover::gatherCandidates(Vector3 centre, float reach) {
    btVector3 lo, hi;
    shape_.getAabb(btTransform(btQuaternion::getIdentity(), toBt(centre)), lo, hi);
    btVector3 grow(reach, reach, reach);
    std::vector<Collider*> found;
    PhysicsObjects::collidersInBox(*world_.bullet_->broadphase, lo - grow, hi + grow, found);
    candidates_.clear();
    for (Collider* c : found)
        if (c != &body_ && PhysicsObjects::shape(*c) && filter_.accepts(*c)) candidates_.push_back(c);
}

CharacterMover::Sweep CharacterMover::sweep(Vector3 from, Vector3 direction, float length) const {
    // Against the move's own candidates rather than the whole broadphase: a move sweeps four times
    // or more through the same small neighbourhood.
    btTransform a(btQuaternion::getIdentity(), toBt(from));
    btTransform b(btQuaternion::getIdentity(), toBt(from + direction * length));
    btVector3 lo, hi, lo2, hi2;
    shape_.getAabb(a, lo, hi);
    shape_.getAabb(b, lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
    Sweep s;
    for (Collider* c : candidates_) {
        btVector3 clo, chi;
        PhysicsObjects::aabb(*c, clo, chi);
        if (!PhysicsObjects::boxesOverlap(lo, hi, clo, chi)) continue;
        SweepCollector collector(filter_, false, toBt(direction),
                                 SweepCollector::StartOverlap::KeepIfOpposing);
        collector.only(c);
        btCollisionWorld::objectQuerySingle(
            &shape_, a, b, const_cast<btCollisionObject*>(PhysicsObjects::bulletObject(*c)),
            PhysicsObjects::shape(*c), PhysicsObjects::frame(*c), collector, 0.0f);
        if (!collector.found()) continue;
        const auto& h = collector.nearest();
        float distance = h.fraction * length;
        if (s.hit && distance >= s.distance) continue;
        s.hit = true;
        s.distance = distance;
        s.point = fromBt(h.point);
        s.normal = normalFromBt(h.normal);
        s.collider = c;
    }
    return s;
}

Vector3 CharacterMover::depenetrate(Vector3 centre) const {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        btTransform frame(btQuaternion::getIdentity(), toBt(centre));
        btVector3 lo, hi;
        shape_.getAabb(frame, lo, hi);
        Vector3 correction;
        ShapeInstance skin{&shape_, frame};
        for (Collider* c : candidates_) {
            btVector3 clo, chi;
            PhysicsObjects::aabb(*c, clo, chi);
            if (!PhysicsObjects::boxesOverlap(lo, hi, clo, chi)) continue;
            PushOut push(*c, centre, correction);
            Narrowphase::contacts(skin, ShapeInstance{PhysicsObjects::shape(*c), PhysicsObjects::frame(*c)},
                                  push);
            correction = push.correction;
        }
        if (correction.sqrMagnitude() < 1e-10f) break;
        centre += correction;
    }
    return centre;
}

bool CharacterMover::walkable(Vector3 normal) const {
    if (body_.slopeLimit_ >= 90.0f) return normal.y > 1e-3f;
    return normal.y >= cosSlope_ - 1e-5f;
}

bool CharacterMover::steepUnder(const Sweep& landing, Vector3 centre) const {
    // The skin's round bottom meets an edge with a tilted normal; look at the face beneath the contact,
    // just past it, to tell the edge of a step from a steep slope.
    Vector3 away = horizontalOf(landing.point - centre).normalized();
    Vector3 from = landing.point + away * 0.02f + Vector3::up() * 0.05f;
    RayCollector collector(filter_, false, btVector3(0, -1, 0));
    rayTest(*world_.bullet_->dynamics, toBt(from), toBt(from + Vector3::down() * 0.1f), collector);
    return !collector.nearest().collider || !walkable(fromBt(collector.nearest().normal));
}

void CharacterMover::touch(Attempt& a, const Sweep& s, Vector3 direction, float travelled) {
    a.touches.push_back(Touch{s.collider, s.point, s.normal, direction, travelled});
}

void CharacterMover::report(const std::vector<Touch>& touches) const {
    SceneObject& owner = body_.object();
    for (const Touch& t : touches) {
        if (!body_.inPhysics()) return;
        if (!t.collider->inPhysics()) continue;
        PhysicsObjects::wakeOwner(*t.collider);  // a bump wakes a resting body
        CharacterHit hit;
        hit.collider = t.collider;
        hit.body = &body_;
        hit.point = t.point;
        hit.normal = t.normal;
        hit.moveDirection = t.direction;
        hit.moveLength = t.travelled;
        for (size_t i = 0; i < owner.components().size(); ++i) {
            Component& c = *owner.components()[i];
            if (c.isActiveAndEnabled()) c.onCharacterHit(hit);
        }
    }
}

}  // namespace ch
