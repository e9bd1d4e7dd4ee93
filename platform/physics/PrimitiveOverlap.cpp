#include "platform/physics/PrimitiveOverlap.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace ch {

namespace {

/// A shape as its core and the margin around it.
struct Core {
    enum Kind { Point, Segment, Box } kind = Point;
    btVector3 centre;
    btVector3 half;  // a segment's half vector (world), a box's half extents (own frame)
    btMatrix3x3 basis;
    btScalar radius = 0;
};

bool coreOf(const ShapeInstance& s, Core& c) {
    const btVector3& scaling = s.shape->getLocalScaling();
    if (scaling.x() != 1 || scaling.y() != 1 || scaling.z() != 1) return false;
    c.centre = s.frame.getOrigin();
    c.basis = s.frame.getBasis();
    switch (s.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            c.kind = Core::Point;
            c.radius = static_cast<const btSphereShape&>(*s.shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(*s.shape);
            c.kind = Core::Segment;
            c.half = c.basis.getColumn(cap.getUpAxis()) * cap.getHalfHeight();
            c.radius = cap.getRadius();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(*s.shape);
            c.kind = Core::Box;
            c.half = box.getHalfExtentsWithoutMargin();
            c.radius = box.getMargin();
            return true;
        }
        default:
            return false;
    }
}

btScalar pointSegment2(const btVector3& p, const btVector3& centre, const btVector3& half) {
    btScalar len2 = half.length2();
    btScalar t = len2 > 0 ? std::clamp((p - centre).dot(half) / len2, btScalar(-1), btScalar(1)) : 0;
    return (p - (centre + half * t)).length2();
}

/// Squared distance of two segments (centre plus or minus half vector), after Ericson's
/// closest points of two segments.
btScalar segmentSegment2(const Core& a, const Core& b) {
    const btVector3 p1 = a.centre - a.half, p2 = b.centre - b.half;
    const btVector3 d1 = a.half * 2, d2 = b.half * 2, r = p1 - p2;
    const btScalar aa = d1.length2(), ee = d2.length2(), f = d2.dot(r);
    constexpr btScalar kTiny = 1e-12f;
    btScalar s = 0, t = 0;
    if (aa <= kTiny && ee <= kTiny) return r.length2();
    if (aa <= kTiny) {
        t = std::clamp(f / ee, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (ee <= kTiny) {
            s = std::clamp(-c / aa, btScalar(0), btScalar(1));
        } else {
            const btScalar bb = d1.dot(d2), denom = aa * ee - bb * bb;
            s = denom > kTiny ? std::clamp((bb * f - c * ee) / denom, btScalar(0), btScalar(1)) : 0;
            t = (bb * s + f) / ee;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / aa, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((bb - c) / aa, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

/// Squared distance from a point in a box's frame to the box.
btScalar localPointBox2(const btVector3& p, const btVector3& half) {
    btScalar d2 = 0;
    for (int i = 0; i < 3; ++i) {
        btScalar out = std::fabs(p[i]) - half[i];
        if (out > 0) d2 += out * out;
    }
    return d2;
}

btScalar pointBox2(const btVector3& p, const Core& box) {
    return localPointBox2(box.basis.transpose() * (p - box.centre), box.half);
}

/// Squared distance from a segment to a box. Along the segment the squared distance is a quadratic
/// between the points where a coordinate crosses a face's plane, so each piece has its minimum in
/// closed form.
btScalar segmentBox2(const Core& seg, const Core& box) {
    const btMatrix3x3 toBox = box.basis.transpose();
    const btVector3 p0 = toBox * (seg.centre - seg.half - box.centre);
    const btVector3 d = toBox * (seg.half * 2);
    btScalar cuts[8];
    int n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (btScalar face : {-box.half[i], box.half[i]}) {
            btScalar t = (face - p0[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    for (int i = 1; i < n; ++i)
        for (int k = i; k > 0 && cuts[k] < cuts[k - 1]; --k)
            std::swap(cuts[k], cuts[k - 1]);
    btScalar best = localPointBox2(p0, box.half);
    for (int k = 0; k + 1 < n; ++k) {
        const btScalar lo = cuts[k], hi = cuts[k + 1];
        if (!(hi > lo)) continue;
        // Which side of each slab the piece lies on, from its middle.
        const btVector3 mid = p0 + d * ((lo + hi) * btScalar(0.5));
        btScalar num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            btScalar bound =
                mid[i] > box.half[i] ? box.half[i] : (mid[i] < -box.half[i] ? -box.half[i] : mid[i]);
            if (bound == mid[i]) continue;  // inside the slab: no distance along this axis
            num += (p0[i] - bound) * d[i];
            den += d[i] * d[i];
        }
        btScalar t = den > 0 ? std::clamp(-num / den, lo, hi) : lo;
        best = std::min(best, localPointBox2(p0 + d * t, box.half));
    }
    return best;
}

/// Whether two boxes, each grown by its own amount on every side, are apart along one of the 15
/// separating axes.
bool boxesSeparated(const Core& a, btScalar growA, const Core& b, btScalar growB) {
    const btVector3 ha = a.half + btVector3(growA, growA, growA);
    const btVector3 hb = b.half + btVector3(growB, growB, growB);
    // b's axes in a's frame, and the centre offset in a's frame.
    const btMatrix3x3 r = a.basis.transpose() * b.basis;
    const btVector3 t = a.basis.transpose() * (b.centre - a.centre);
    btMatrix3x3 abs;
    constexpr btScalar kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            abs[i][j] = std::fabs(r[i][j]) + kParallel;
    for (int i = 0; i < 3; ++i) {
        btScalar rb = hb[0] * abs[i][0] + hb[1] * abs[i][1] + hb[2] * abs[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return true;
    }
    for (int j = 0; j < 3; ++j) {
        btScalar ra = ha[0] * abs[0][j] + ha[1] * abs[1][j] + ha[2] * abs[2][j];
        btScalar proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra + hb[j]) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            btScalar ra = ha[i1] * abs[i2][j] + ha[i2] * abs[i1][j];
            btScalar rb = hb[j1] * abs[i][j2] + hb[j2] * abs[i][j1];
            btScalar proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(proj) > ra + rb) return true;
        }
    }
    return false;
}

}  // namespace

int primitiveOverlap(const ShapeInstance& a, const ShapeInstance& b) {
    Core x, y;
    if (!coreOf(a, x) || !coreOf(b, y)) return -1;
    if (x.kind > y.kind) std::swap(x, y);
    const btScalar reach = x.radius + y.radius;
    btScalar d2 = 0;
    switch (x.kind * 3 + y.kind) {
        case Core::Point * 3 + Core::Point:
            d2 = (x.centre - y.centre).length2();
            break;
        case Core::Point * 3 + Core::Segment:
            d2 = pointSegment2(x.centre, y.centre, y.half);
            break;
        case Core::Point * 3 + Core::Box:
            d2 = pointBox2(x.centre, y);
            break;
        case Core::Segment * 3 + Core::Segment:
            d2 = segmentSegment2(x, y);
            break;
        case Core::Segment * 3 + Core::Box:
            d2 = segmentBox2(x, y);
            break;
        default:  // two boxes
            // Grown by their margins the boxes hold the rounded shapes; their cores lie inside them.
            if (boxesSeparated(x, x.radius, y, y.radius)) return 0;
            if (!boxesSeparated(x, 0, y, 0)) return 1;
            return -1;
    }
    return d2 <= reach * reach ? 1 : 0;
}

}  // namespace ch
