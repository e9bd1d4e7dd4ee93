#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace ch {

class Collider;
class World;

/// Whether a probe reports triggers.
enum class QueryTriggers { Collide, Ignore };

/// The probes of a world's physics. Every probe:
/// - first clears the hit record it is given; a miss leaves point and normal zero;
/// - sees transforms written earlier in the same step;
/// - reports triggers (with `isTrigger` set) unless asked to skip them;
/// - does not report a collider that contains its start point (for casts: a collider the swept
///   shape already overlaps at its start); mesh colliders are seen from their front faces only;
/// - finds nothing when its length is zero, its inputs are not finite, or its direction is zero.
/// Distances are metres; lengths beyond `kMaxDistance` are cut to it. The "all" probes return every
/// hit sorted by distance (ties by collider creation order); overlaps return colliders in creation
/// order.
class Physics {
  public:
    static constexpr float kMaxDistance = 100000.0f;

    /// Ray from `origin` along `direction` (need not be unit length) for `maxDistance`.
    static bool raycast(World& world, Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask mask = kDefaultMask,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        LayerMask mask = kDefaultMask, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> raycastAll(World& world, Vector3 origin, Vector3 direction,
                                              float maxDistance = Mathf::Infinity,
                                              LayerMask mask = kDefaultMask,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    /// Line from `from` to `to`.
    static bool linecast(World& world, Vector3 from, Vector3 to, RaycastHit& hit,
                         LayerMask mask = kDefaultMask, QueryTriggers triggers = QueryTriggers::Collide);
    static bool linecast(World& world, Vector3 from, Vector3 to, LayerMask mask = kDefaultMask,
                         QueryTriggers triggers = QueryTriggers::Collide);

    /// A sphere of `radius` swept from `origin` along `direction`.
    static bool sphereCast(World& world, Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, LayerMask mask = kDefaultMask,
                           QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> sphereCastAll(World& world, Vector3 origin, float radius,
                                                 Vector3 direction, float maxDistance = Mathf::Infinity,
                                                 LayerMask mask = kDefaultMask,
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    /// A capsule whose cap centres are `point1` and `point2`, swept along `direction`.
    static bool capsuleCast(World& world, Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                            RaycastHit& hit, float maxDistance = Mathf::Infinity,
                            LayerMask mask = kDefaultMask, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> capsuleCastAll(World& world, Vector3 point1, Vector3 point2, float radius,
                                                  Vector3 direction, float maxDistance = Mathf::Infinity,
                                                  LayerMask mask = kDefaultMask,
                                                  QueryTriggers triggers = QueryTriggers::Collide);

    /// Colliders touching or inside the sphere.
    static std::vector<Ref<Collider>> overlapSphere(World& world, Vector3 center, float radius,
                                                    LayerMask mask = kDefaultMask,
                                                    QueryTriggers triggers = QueryTriggers::Collide);
    /// Colliders touching or inside the box (half sizes in metres, turned by `rotation`).
    static std::vector<Ref<Collider>> overlapBox(World& world, Vector3 center, Vector3 halfExtents,
                                                 Quaternion rotation = Quaternion::identity(),
                                                 LayerMask mask = kDefaultMask,
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Ref<Collider>> overlapCapsule(World& world, Vector3 point1, Vector3 point2,
                                                     float radius, LayerMask mask = kDefaultMask,
                                                     QueryTriggers triggers = QueryTriggers::Collide);
    /// Whether anything touches the sphere.
    static bool checkSphere(World& world, Vector3 center, float radius, LayerMask mask = kDefaultMask,
                            QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace ch
