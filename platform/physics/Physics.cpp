/*
 * Turns each probe into one Bullet query and the answer into hit records or collider lists. The
 * public functions check their inputs, build a short-lived Bullet shape on the stack where one is
 * needed, and pass it to a shared helper. Rays and sweeps run through a collector that reports
 * hits as fractions of a `Segment`, which its length turns back into metres. Overlaps gather
 * candidates from the broadphase by bounding box and confirm each one with `Narrowphase`. The
 * helpers call `syncTransforms` before they read the Bullet world, and nothing is kept between
 * calls.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RayCollector.h"
#include "platform/physics/RayTest.h"
#include "platform/physics/SweepCollector.h"

namespace ch {

namespace {

/// A probe's start, unit direction and length, once its inputs are known to be usable.
struct Segment {
    Vector3 from;
    // Must have unit length: `direction * d` is used as the offset d metres along the probe.
    Vector3 direction;
    // Above zero and at most `kMaxDistance` once `makeSegment` has succeeded.
    float length = 0;
};

// Leaves `out` untouched on failure. Writing the length test as `!(maxDistance > 0)` rejects NaN
// as well as zero and negative values. Infinity passes and is cut to `kMaxDistance`, which keeps
// the segment's end point computable.
bool makeSegment(Vector3 origin, Vector3 direction, float maxDistance, Segment& out) {
    if (!origin.isFinite() || !direction.isFinite() || !(maxDistance > 0.0f)) return false;
    Vector3 unit = direction.normalized();
    if (unit == Vector3::zero()) return false;
    out = Segment{origin, unit, std::min(maxDistance, Physics::kMaxDistance)};
    return true;
}

ProbeFilter filterFor(LayerMask mask, QueryTriggers triggers) {
    return ProbeFilter::probe(mask, triggers == QueryTriggers::Ignore);
}

// Shared by ray and sweep hits. Distance and point are passed in because a ray derives its point
// from the distance, while a sweep brings its own contact point. `h.collider` is dereferenced, so
// it must not be null.
template <class HitT>
RaycastHit toRecord(const HitT& h, float distance, Vector3 point) {
    RaycastHit r;
    r.point = point;
    r.normal = normalFromBt(h.normal);
    r.distance = distance;
    r.collider = h.collider;
    r.isTrigger = PhysicsObjects::isTrigger(*h.collider);
    return r;
}

// A fraction of 0.25 on a 40 m segment gives a distance of 10 m and a point 10 m along the
// direction.
RaycastHit rayRecord(const RayCollector::Hit& h, const Segment& s) {
    float d = h.fraction * s.length;
    RaycastHit r = toRecord(h, d, s.from + s.direction * d);
    // A ray always lands on a face, so a box gives that face's exact normal.
    r.normal = PhysicsObjects::boxFaceNormal(*h.collider, r.normal);
    return r;
}

// The distance is how far the shape travelled, not how far the contact point is from the start. A
// sphere of radius 0.5 swept straight at a wall 10 m away reports about 9.5, while the point lies
// on the wall.
RaycastHit sweepRecord(const SweepCollector::Hit& h, const Segment& s) {
    return toRecord(h, h.fraction * s.length, fromBt(h.point));
}

// `std::sort` is not stable, so equal distances need the collider id as a second key to give a
// repeatable order.
void sortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->colliderId() < b.collider->colliderId();
    });
}

// The sync has to come first, or the ray would test colliders at their old places. The end point
// lies a full segment length away, so the collector's fraction 1 corresponds to `s.length`.
void castRay(World& world, const Segment& s, RayCollector& collector) {
    PhysicsWorld& physics = world.physics();
    physics.syncTransforms();
    btVector3 from = toBt(s.from), to = toBt(s.from + s.direction * s.length);
    rayTest(*physics.bullet().dynamics, from, to, collector);
}

/// Builds a capsule between two cap centres: its frame, and the shape standing along the frame's y.
btCapsuleShape capsuleBetween(Vector3 p1, Vector3 p2, float radius, btTransform& frame) {
    Vector3 axis = p2 - p1;
    float length = axis.magnitude();
    // Nearly coincident centres give no usable axis, and dividing by their distance would blow up.
    // The turn then stays at identity, which is harmless because such a capsule is practically a
    // sphere.
    Quaternion turn =
        length > 1e-6f ? Quaternion::FromToRotation(Vector3::up(), axis / length) : Quaternion();
    frame = toBt((p1 + p2) * 0.5f, turn);
    // Bullet wants the distance between the cap centres, not the total height. Centres (0,0,0) and
    // (0,2,0) with radius 0.5 give a length of 2, a frame at (0,1,0) and a capsule 3 m tall
    // overall.
    return btCapsuleShape(radius, length);
}

// The shape only slides: the end frame copies the start's rotation and moves its origin by the
// segment. The sweep's last argument is Bullet's allowed penetration, left at zero.
void castShape(World& world, const btConvexShape& shape, const btTransform& start, const Segment& s,
               SweepCollector& collector) {
    PhysicsWorld& physics = world.physics();
    physics.syncTransforms();
    btTransform end = start;
    end.setOrigin(start.getOrigin() + toBt(s.direction * s.length));
    physics.bullet().dynamics->convexSweepTest(&shape, start, end, collector, 0.0f);
}

// Writes `hit` only on success, so callers clear it beforehand.
bool castNearest(World& world, const btConvexShape& shape, const btTransform& start, const Segment& s,
                 RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    ProbeFilter filter = filterFor(mask, triggers);
    SweepCollector collector(filter, false, toBt(s.direction), SweepCollector::StartOverlap::Drop);
    castShape(world, shape, start, s, collector);
    if (!collector.found()) return false;
    hit = sweepRecord(collector.nearest(), s);
    return true;
}

// Differs from `castNearest` in asking the collector to keep its hits rather than the nearest one.
// They are sorted afterwards, since Bullet does not visit objects in order of distance.
std::vector<RaycastHit> castAll(World& world, const btConvexShape& shape, const btTransform& start,
                                const Segment& s, LayerMask mask, QueryTriggers triggers) {
    ProbeFilter filter = filterFor(mask, triggers);
    SweepCollector collector(filter, true, toBt(s.direction), SweepCollector::StartOverlap::Drop);
    castShape(world, shape, start, s, collector);
    std::vector<RaycastHit> out;
    for (const auto& h : collector.hits())
        out.push_back(sweepRecord(h, s));
    sortByDistance(out);
    return out;
}

std::vector<Ref<Collider>> overlapShape(World& world, const btCollisionShape& shape, const btTransform& frame,
                                        LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld& physics = world.physics();
    physics.syncTransforms();
    ProbeFilter filter = filterFor(mask, triggers);
    btVector3 lo, hi;
    // The box only narrows the search; a collider whose bounds meet it can still miss the shape
    // itself, which the exact test below settles.
    shape.getAabb(frame, lo, hi);
    std::vector<Collider*> candidates;
    PhysicsObjects::collidersInBox(*physics.bullet().broadphase, lo, hi, candidates);
    // Sorting by id puts repeated pointers next to each other, which `std::unique` relies on, and
    // also fixes the order of the returned list.
    std::sort(candidates.begin(), candidates.end(),
              [](const Collider* a, const Collider* b) { return a->colliderId() < b->colliderId(); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<Ref<Collider>> out;
    ShapeInstance query{&shape, frame};
    // The filter runs before the exact shape test, so rejected colliders cost no narrowphase work.
    for (Collider* c : candidates)
        if (filter.accepts(*c) &&
            Narrowphase::overlaps(query, ShapeInstance{PhysicsObjects::shape(*c), PhysicsObjects::frame(*c)}))
            out.emplace_back(c);
    return out;
}

// The finite test is needed besides the sign test because infinity is greater than zero.
bool usableRadius(float r) {
    return std::isfinite(r) && r > 0.0f;
}

}  // namespace

// The record is cleared before the inputs are checked, so a rejected probe cannot leave an earlier
// result in it. A null collider in the collector's nearest hit means a miss.
bool Physics::raycast(World& world, Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggers triggers) {
    hit.clear();
    Segment s;
    if (!makeSegment(origin, direction, maxDistance, s)) return false;
    ProbeFilter filter = filterFor(mask, triggers);
    RayCollector collector(filter, false, toBt(s.direction));
    castRay(world, s, collector);
    if (!collector.nearest().collider) return false;
    hit = rayRecord(collector.nearest(), s);
    return true;
}

bool Physics::raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    RaycastHit ignored;
    return raycast(world, origin, direction, ignored, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(World& world, Vector3 origin, Vector3 direction,
                                            float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    Segment s;
    if (!makeSegment(origin, direction, maxDistance, s)) return out;
    ProbeFilter filter = filterFor(mask, triggers);
    RayCollector collector(filter, true, toBt(s.direction));
    castRay(world, s, collector);
    for (const auto& h : collector.hits())
        out.push_back(rayRecord(h, s));
    sortByDistance(out);
    return out;
}

// The difference of the points serves as direction and its magnitude as length: from (0,0,0) to
// (0,0,5) becomes unit (0,0,1) and 5 m. Equal points give length zero, which `makeSegment`
// rejects. A line longer than `kMaxDistance` stops short of `to`.
bool Physics::linecast(World& world, Vector3 from, Vector3 to, RaycastHit& hit, LayerMask mask,
                       QueryTriggers triggers) {
    hit.clear();
    if (!from.isFinite() || !to.isFinite()) return false;
    return raycast(world, from, to - from, hit, (to - from).magnitude(), mask, triggers);
}

bool Physics::linecast(World& world, Vector3 from, Vector3 to, LayerMask mask, QueryTriggers triggers) {
    RaycastHit ignored;
    return linecast(world, from, to, ignored, mask, triggers);
}

// `origin` is the sphere's centre, and the identity rotation suffices because a sphere looks the
// same from every side.
bool Physics::sphereCast(World& world, Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggers triggers) {
    hit.clear();
    Segment s;
    if (!usableRadius(radius) || !makeSegment(origin, direction, maxDistance, s)) return false;
    btSphereShape sphere(radius);
    return castNearest(world, sphere, toBt(origin, Quaternion()), s, hit, mask, triggers);
}

std::vector<RaycastHit> Physics::sphereCastAll(World& world, Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, LayerMask mask, QueryTriggers triggers) {
    Segment s;
    if (!usableRadius(radius) || !makeSegment(origin, direction, maxDistance, s)) return {};
    btSphereShape sphere(radius);
    return castAll(world, sphere, toBt(origin, Quaternion()), s, mask, triggers);
}

// `makeSegment` checks `point1` as its origin, so only `point2` needs a finite test here. The
// sweep starts from the frame at the capsule's middle; the segment supplies just direction and
// length.
bool Physics::capsuleCast(World& world, Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    hit.clear();
    Segment s;
    if (!usableRadius(radius) || !point2.isFinite() || !makeSegment(point1, direction, maxDistance, s))
        return false;
    btTransform frame;
    btCapsuleShape capsule = capsuleBetween(point1, point2, radius, frame);
    return castNearest(world, capsule, frame, s, hit, mask, triggers);
}

std::vector<RaycastHit> Physics::capsuleCastAll(World& world, Vector3 point1, Vector3 point2, float radius,
                                                Vector3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    Segment s;
    if (!usableRadius(radius) || !point2.isFinite() || !makeSegment(point1, direction, maxDistance, s))
        return {};
    btTransform frame;
    btCapsuleShape capsule = capsuleBetween(point1, point2, radius, frame);
    return castAll(world, capsule, frame, s, mask, triggers);
}

std::vector<Ref<Collider>> Physics::overlapSphere(World& world, Vector3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers) {
    if (!center.isFinite() || !usableRadius(radius)) return {};
    btSphereShape sphere(radius);
    return overlapShape(world, sphere, toBt(center, Quaternion()), mask, triggers);
}

std::vector<Ref<Collider>> Physics::overlapBox(World& world, Vector3 center, Vector3 halfExtents,
                                               Quaternion rotation, LayerMask mask, QueryTriggers triggers) {
    if (!center.isFinite() || !halfExtents.isFinite() || !rotation.isFinite()) return {};
    // Negative sizes lose their sign and flat ones get a minimum thickness: (2, 0, -1) becomes (2,
    // 0.0005, 1).
    Vector3 half = Vector3::Max(absVector(halfExtents), Vector3::one() * 0.0005f);
    btBoxShape box(toBt(half));
    // Bullet keeps the margin inside the box, so it must stay below the smallest half size or the
    // inner core would turn negative. A smallest half of 0.0005 gives 0.00025; a smallest half of
    // 1 gives the 0.01 cap.
    box.setMargin(std::min(0.01f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return overlapShape(world, box, toBt(center, rotation.normalized()), mask, triggers);
}

// The two points may coincide; the query then acts like a sphere.
std::vector<Ref<Collider>> Physics::overlapCapsule(World& world, Vector3 point1, Vector3 point2, float radius,
                                                   LayerMask mask, QueryTriggers triggers) {
    if (!point1.isFinite() || !point2.isFinite() || !usableRadius(radius)) return {};
    btTransform frame;
    btCapsuleShape capsule = capsuleBetween(point1, point2, radius, frame);
    return overlapShape(world, capsule, frame, mask, triggers);
}

// Builds the full overlap list before testing it, so it costs as much as `overlapSphere`. Unusable
// input gives false.
bool Physics::checkSphere(World& world, Vector3 center, float radius, LayerMask mask,
                          QueryTriggers triggers) {
    return !overlapSphere(world, center, radius, mask, triggers).empty();
}

}  // namespace ch
