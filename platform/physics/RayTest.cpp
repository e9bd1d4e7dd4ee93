#include "platform/physics/RayTest.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace ch {

namespace {

/// How far short of the surface a hit stops (metres).
constexpr btScalar kSkin = 1e-5f;

/// A hit in the shape's own frame: the fraction of the ray and the outward normal.
struct LocalHit {
    btScalar fraction = 0;
    btVector3 normal{0, 0, 0};
};

/// First entry of the ray o + t d (t in 0..1) into the sphere of radius r at c; none from inside.
bool raySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
    const btVector3 m = o - c;
    const btScalar a = d.length2(), b = m.dot(d), k = m.length2() - r * r;
    if (k < 0 || b >= 0 || !(a > 0)) return false;  // inside, or not heading in
    const btScalar disc = b * b - a * k;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0 && t <= 1;
}

bool rayBox(const btVector3& o, const btVector3& d, const btVector3& half, LocalHit& hit) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(o[i]) > half[i]) inside = false;
        if (d[i] == 0) {
            if (std::fabs(o[i]) > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        exit = std::min(exit, t1);
    }
    if (inside || axis < 0 || enter > exit || enter < 0 || enter > 1) return false;
    hit.fraction = enter;
    hit.normal = btVector3(0, 0, 0);
    hit.normal[axis] = d[axis] > 0 ? -1 : 1;
    return true;
}

bool rayCapsule(const btVector3& o, const btVector3& d, int up, btScalar halfHeight, btScalar r,
                LocalHit& hit) {
    // Inside the capsule: no hit.
    btVector3 nearest(0, 0, 0);
    nearest[up] = std::clamp(o[up], -halfHeight, halfHeight);
    if ((o - nearest).length2() < r * r) return false;
    // The capsule is a cylinder and two spheres; from outside, the first entry into any of them.
    btScalar best = BT_LARGE_FLOAT, t;
    btVector3 op = o, dp = d;
    op[up] = 0;
    dp[up] = 0;
    const btScalar a = dp.length2(), b = op.dot(dp), k = op.length2() - r * r;
    if (a > 0 && b < 0) {
        const btScalar disc = b * b - a * k;
        if (disc >= 0) {
            t = (-b - std::sqrt(disc)) / a;
            const btScalar along = o[up] + d[up] * t;
            if (t >= 0 && t <= 1 && along >= -halfHeight && along <= halfHeight) best = t;
        }
    }
    for (btScalar end : {-halfHeight, halfHeight}) {
        btVector3 c(0, 0, 0);
        c[up] = end;
        if (raySphere(o, d, c, r, t) && t < best) best = t;
    }
    if (best > 1) return false;
    const btVector3 p = o + d * best;
    btVector3 axisPoint(0, 0, 0);
    axisPoint[up] = std::clamp(p[up], -halfHeight, halfHeight);
    hit.fraction = best;
    hit.normal = (p - axisPoint).normalized();
    return true;
}

/// Whether the shape is one of ours in closed form; then `found` says whether the ray (local) hits it.
bool primitiveRay(const btCollisionShape& shape, const btVector3& o, const btVector3& d, LocalHit& hit,
                  bool& found) {
    const btVector3& scaling = shape.getLocalScaling();
    if (scaling.x() != 1 || scaling.y() != 1 || scaling.z() != 1) return false;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar t;
            found =
                raySphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), t);
            if (found) {
                hit.fraction = t;
                hit.normal = (o + d * t).normalized();
            }
            return true;
        }
        case BOX_SHAPE_PROXYTYPE:
            found = rayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), hit);
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            found = rayCapsule(o, d, c.getUpAxis(), c.getHalfHeight(), c.getRadius(), hit);
            return true;
        }
        default:
            return false;
    }
}

/// Bullet's own broadphase callback of a world ray test, with the primitives in closed form.
struct RayWalk : btBroadphaseRayCallback {
    btVector3 from, to;
    btTransform fromFrame, toFrame;
    btCollisionWorld::RayResultCallback& callback;

    RayWalk(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& cb)
        : from(f), to(t), callback(cb) {
        fromFrame.setIdentity();
        fromFrame.setOrigin(f);
        toFrame.setIdentity();
        toFrame.setOrigin(t);
        btVector3 dir = (t - f).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(t - f);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (callback.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!callback.needsCollision(object->getBroadphaseHandle())) return true;
        const btTransform& frame = object->getWorldTransform();
        const btVector3 o = frame.invXform(from);
        const btVector3 d = frame.getBasis().transpose() * (to - from);
        LocalHit hit;
        bool found = false;
        if (!primitiveRay(*object->getCollisionShape(), o, d, hit, found)) {
            btCollisionWorld::rayTestSingle(fromFrame, toFrame, object, object->getCollisionShape(), frame,
                                            callback);
            return true;
        }
        if (found) {
            // Stop a hair short of the surface, as Bullet's cast does, so that a point put at the hit
            // stands outside the shape after its own rounding.
            const btScalar length = d.length();
            hit.fraction = length > 0 ? std::max(btScalar(0), hit.fraction - kSkin / length) : 0;
        }
        if (found && hit.fraction < callback.m_closestHitFraction) {
            btCollisionWorld::LocalRayResult result(object, nullptr, frame.getBasis() * hit.normal,
                                                    hit.fraction);
            callback.addSingleResult(result, true);
        }
        return true;
    }
};

}  // namespace

void rayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
    RayWalk walk(from, to, callback);
    world.getBroadphase()->rayTest(from, to, walk);
}

}  // namespace ch
