/*
 * Tests two placed shapes against each other, either reporting contact points to a sink or only
 * answering whether they overlap. Both entry points sort the pair by kind: two convex shapes are
 * tested directly, and a convex shape against a mesh is tested triangle by triangle within the
 * convex shape's box. Contacts come from Bullet's GJK detector with a penetration solver, except
 * for capsules whose cores meet. Overlap tries an exact primitive test first and otherwise
 * compares the GJK distance with the margins.
 */
#include "platform/physics/Narrowphase.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/PrimitiveOverlap.h"

namespace ch {

namespace {

// Passes Bullet's contact points on to the sink, adding the triangle index. `keepGoing` holds the
// sink's last answer and stays true when no point is reported.
struct GjkResult : btDiscreteCollisionDetectorInterface::Result {
    ContactSink& sink;
    int triangle;
    bool keepGoing = true;
    GjkResult(ContactSink& s, int t) : sink(s), triangle(t) {}
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normalOnB, const btVector3& pointOnB, btScalar depth) override {
        keepGoing = sink.add(normalOnB, pointOnB, depth, triangle);
    }
};

bool convexPair(const btConvexShape& a, const btTransform& fa, const btConvexShape& b, const btTransform& fb,
                ContactSink& sink, int triangle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector detector(&a, &b, &simplex, &epa);
    // No maximum distance is set on the input, so shapes that are apart can be reported too, with
    // a positive distance; the sink has to deal with those.
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = fa;
    input.m_transformB = fb;
    GjkResult result(sink, triangle);
    detector.getClosestPoints(input, result, nullptr);
    return result.keepGoing;
}

/// The core segment of a capsule placed at `frame`.
void coreOf(const btCapsuleShape& c, const btTransform& frame, btVector3& from, btVector3& to) {
    btVector3 half(0, 0, 0);
    // The half height covers the cylinder part without the round caps: 0.5 along y gives a core
    // from (0, -0.5, 0) to (0, 0.5, 0) before placing.
    half[c.getUpAxis()] = c.getHalfHeight();
    from = frame * -half;
    to = frame * half;
}

/// Closest points of the segments p1-q1 and p2-q2 (parallel segments pair p1 with its nearest point
/// on the other).
void closestOnSegments(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2,
                       btVector3& c1, btVector3& c2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    // Both segments are points, so s and t stay 0 and the start points are the answer; dividing by
    // either length would be a division by about zero.
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) {
    } else if (a <= SIMD_EPSILON) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            // For parallel segments the denominator is near zero, so s keeps 0, which is p1.
            if (denom > SIMD_EPSILON) s = btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1));
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                // Clamping t moves the point on the second segment, so s has to be found again for
                // it. From (0, 0)-(4, 0) and (1, 3)-(2, 1), s is 0.625 and t is 1.5; t becomes 1,
                // s becomes 0.5, and the closest points are (2, 0) and (2, 1).
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

/// Two capsules whose core segments meet (a body held on a pole's axis): the penetration solver has no
/// sound normal there and may push along the axes, the long way out. Such a pair is pushed apart across
/// the axes instead. Returns false when the cores are apart and the general test applies.
bool crossingCapsules(const btCapsuleShape& a, const btTransform& fa, const btCapsuleShape& b,
                      const btTransform& fb, ContactSink& sink) {
    constexpr btScalar kMeet = 1e-3f;  // m between the cores at which they count as meeting
    btVector3 p1, q1, p2, q2, c1, c2;
    coreOf(a, fa, p1, q1);
    coreOf(b, fb, p2, q2);
    closestOnSegments(p1, q1, p2, q2, c1, c2);
    btVector3 apart = c1 - c2;
    if (apart.length() > kMeet) return false;
    btVector3 axisA = q1 - p1, axisB = q2 - p2;
    // A core of zero length has no direction. For `a` the y axis stands in; for `b` a zero vector
    // leads to the parallel case below.
    axisA = axisA.fuzzyZero() ? btVector3(0, 1, 0) : axisA.normalized();
    btVector3 across = axisB.fuzzyZero() ? btVector3(0, 0, 0) : axisA.cross(axisB.normalized());
    btVector3 normal;
    // Both axes have unit length, so this length is the sine of their angle, and tiny angles count
    // as parallel.
    if (across.length() > kMeet) {
        normal = across.normalized();  // crossing cores: out along the normal of both
        // `apart` runs from b's core to a's, so the normal is turned to push `a` away from `b`.
        if (normal.dot(apart) < 0) normal = -normal;
    } else {
        apart -= axisA * apart.dot(axisA);  // parallel cores: only the distance across the axis counts
        if (apart.length() > SIMD_EPSILON) {
            normal = apart.normalized();
        } else {
            btVector3 other;
            // The cores share one line, so any direction perpendicular to it will do.
            btPlaneSpace1(axisA, normal, other);
        }
    }
    // Negative means penetration: radii 0.3 and 0.2 with touching cores give -0.5. The point
    // reported lies on b's surface, and -1 says that no triangle is involved.
    const btScalar depth = apart.length() - a.getRadius() - b.getRadius();
    sink.add(normal, c2 + normal * b.getRadius(), depth, -1);
    return true;
}

/// Runs a convex shape against every triangle of a mesh near it.
struct TriangleVisitor : btTriangleCallback {
    const btConvexShape& convex;
    const btTransform& convexFrame;
    const btTransform& meshFrame;
    ContactSink& sink;
    bool meshIsA;
    bool stopped = false;
    TriangleVisitor(const btConvexShape& c, const btTransform& cf, const btTransform& mf, ContactSink& s,
                    bool a)
        : convex(c), convexFrame(cf), meshFrame(mf), sink(s), meshIsA(a) {}
    void processTriangle(btVector3* corners, int, int triangleIndex) override {
        // Bullet goes on handing over triangles after the sink has had enough, so the rest are
        // ignored here.
        if (stopped) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The shape's default margin would thicken the triangle and report contacts too early.
        triangle.setMargin(0.0f);
        // The argument order follows the caller's a and b, so the normal keeps pointing from b to
        // a whichever of them is the mesh.
        bool go = meshIsA ? convexPair(triangle, meshFrame, convex, convexFrame, sink, triangleIndex)
                          : convexPair(convex, convexFrame, triangle, meshFrame, sink, triangleIndex);
        stopped = !go;
    }
};

void convexMesh(const ShapeInstance& convex, const ShapeInstance& mesh, ContactSink& sink, bool meshIsA) {
    const auto& c = static_cast<const btConvexShape&>(*convex.shape);
    const auto& m = static_cast<const btConcaveShape&>(*mesh.shape);
    btVector3 lo, hi;
    // Triangles are looked up in the mesh's own space, so the box is taken there: a mesh at x = 10
    // and a shape at x = 12 give a box around x = 2.
    c.getAabb(mesh.frame.inverse() * convex.frame, lo, hi);
    TriangleVisitor visitor(c, convex.frame, mesh.frame, sink, meshIsA);
    m.processAllTriangles(&visitor, lo, hi);
}

/// Overlap of two convex shapes without a penetration depth: GJK on the shapes' cores, then their
/// margins. A GJK that cannot decide means the two touch.
bool convexOverlap(const btConvexShape& a, const btTransform& fa, const btConvexShape& b,
                   const btTransform& fb) {
    btGjkEpaSolver2::sResults r;
    if (!btGjkEpaSolver2::Distance(&a, fa, &b, fb, fb.getOrigin() - fa.getOrigin(), r)) return true;
    // With margins of 0.04 each, cores 0.07 apart overlap and cores 0.09 apart do not.
    return r.distance <= a.getMargin() + b.getMargin();
}

// Answers yes or no for a convex shape against a mesh; after the first overlapping triangle the
// others are skipped.
struct TriangleOverlap : btTriangleCallback {
    const btConvexShape& convex;
    const btTransform& convexFrame;
    const btTransform& meshFrame;
    bool found = false;
    TriangleOverlap(const btConvexShape& c, const btTransform& cf, const btTransform& mf)
        : convex(c), convexFrame(cf), meshFrame(mf) {}
    void processTriangle(btVector3* corners, int, int) override {
        if (found) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0.0f);
        found = convexOverlap(convex, convexFrame, triangle, meshFrame);
    }
};

bool convexMeshOverlap(const ShapeInstance& convex, const ShapeInstance& mesh) {
    const auto& c = static_cast<const btConvexShape&>(*convex.shape);
    btVector3 lo, hi;
    c.getAabb(mesh.frame.inverse() * convex.frame, lo, hi);
    TriangleOverlap visitor(c, convex.frame, mesh.frame);
    static_cast<const btConcaveShape&>(*mesh.shape).processAllTriangles(&visitor, lo, hi);
    return visitor.found;
}

}  // namespace

void Narrowphase::contacts(const ShapeInstance& a, const ShapeInstance& b, ContactSink& sink) {
    if (!a.shape || !b.shape) return;
    bool convexA = a.shape->isConvex(), convexB = b.shape->isConvex();
    // Capsules with meeting cores are settled here; other capsule pairs go on to the general
    // convex test.
    if (a.shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
        b.shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        if (crossingCapsules(static_cast<const btCapsuleShape&>(*a.shape), a.frame,
                             static_cast<const btCapsuleShape&>(*b.shape), b.frame, sink))
            return;
    }
    if (convexA && convexB) {
        convexPair(static_cast<const btConvexShape&>(*a.shape), a.frame,
                   static_cast<const btConvexShape&>(*b.shape), b.frame, sink, -1);
    } else if (convexA && b.shape->isConcave()) {
        convexMesh(a, b, sink, false);
    } else if (convexB && a.shape->isConcave()) {
        // The arguments are swapped to put the convex shape first, and `true` records that the
        // mesh is the caller's `a`. Two meshes match no branch and give no contacts.
        convexMesh(b, a, sink, true);
    }
}

bool Narrowphase::overlaps(const ShapeInstance& a, const ShapeInstance& b) {
    if (!a.shape || !b.shape) return false;
    bool convexA = a.shape->isConvex(), convexB = b.shape->isConvex();
    if (convexA && convexB) {
        // A negative result means that there is no exact test for this pair, so the GJK test
        // decides.
        if (int exact = primitiveOverlap(a, b); exact >= 0) return exact == 1;
        return convexOverlap(static_cast<const btConvexShape&>(*a.shape), a.frame,
                             static_cast<const btConvexShape&>(*b.shape), b.frame);
    }
    if (convexA && b.shape->isConcave()) return convexMeshOverlap(a, b);
    if (convexB && a.shape->isConcave()) return convexMeshOverlap(b, a);
    return false;
}

}  // namespace ch
