#include "platform/physics/Narrowphase.h"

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
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = fa;
    input.m_transformB = fb;
    GjkResult result(sink, triangle);
    detector.getClosestPoints(input, result, nullptr);
    return result.keepGoing;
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
        if (stopped) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0.0f);
        bool go = meshIsA ? convexPair(triangle, meshFrame, convex, convexFrame, sink, triangleIndex)
                          : convexPair(convex, convexFrame, triangle, meshFrame, sink, triangleIndex);
        stopped = !go;
    }
};

void convexMesh(const ShapeInstance& convex, const ShapeInstance& mesh, ContactSink& sink, bool meshIsA) {
    const auto& c = static_cast<const btConvexShape&>(*convex.shape);
    const auto& m = static_cast<const btConcaveShape&>(*mesh.shape);
    btVector3 lo, hi;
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
    return r.distance <= a.getMargin() + b.getMargin();
}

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
    if (convexA && convexB) {
        convexPair(static_cast<const btConvexShape&>(*a.shape), a.frame,
                   static_cast<const btConvexShape&>(*b.shape), b.frame, sink, -1);
    } else if (convexA && b.shape->isConcave()) {
        convexMesh(a, b, sink, false);
    } else if (convexB && a.shape->isConcave()) {
        convexMesh(b, a, sink, true);
    }
}

bool Narrowphase::overlaps(const ShapeInstance& a, const ShapeInstance& b) {
    if (!a.shape || !b.shape) return false;
    bool convexA = a.shape->isConvex(), convexB = b.shape->isConvex();
    if (convexA && convexB) {
        if (int exact = primitiveOverlap(a, b); exact >= 0) return exact == 1;
        return convexOverlap(static_cast<const btConvexShape&>(*a.shape), a.frame,
                             static_cast<const btConvexShape&>(*b.shape), b.frame);
    }
    if (convexA && b.shape->isConcave()) return convexMeshOverlap(a, b);
    if (convexB && a.shape->isConcave()) return convexMeshOverlap(b, a);
    return false;
}

}  // namespace ch
