/*
 * Checks at which distance sphere, box and capsule overlap queries begin to report a collider. A
 * table function places each query shape twice, once slightly too close and once slightly too far,
 * next to one of three fixed targets. The test builds the targets, runs the query each entry asks
 * for and expects one collider or none. The targets and the table share the constants for centres
 * and rotations, so a change to a target's size must be carried into the distances in the table.
 */
#include <cmath>

#include "PhysicsTestScene.h"

namespace ch::test {
namespace {

// Overlap answers of every pair of sphere, box and capsule, at just inside and just outside touching
// distance. The answers are Bullet's own (its GJK on the shapes with their margins): boxes carry a
// margin of 0.01 m, which rounds their edges and corners by a few millimetres, so cases near an edge
// or a corner stand 0.02 m off. The cases stand off the axes, where the shapes' bounding boxes
// overlap either way.

enum class Query { Sphere, Box, Capsule };

// One query and its expected answer. The meaning of extent depends on query, and fields that a
// query does not use are left empty or 0.
struct OverlapCase {
    const char* name;
    Query query;
    Vector3 centre;       // sphere and box: centre; capsule: midpoint
    Vector3 extent;       // box: half extents; capsule: half vector from the midpoint
    float radius;         // sphere and capsule
    Quaternion rotation;  // box
    bool expected;
};

const Quaternion kBoxTurn = Quaternion::Euler(0, 30, 0);
const Vector3 kBoxCentre(0, 0, 0);
const Quaternion kCapsuleTilt = Quaternion::Euler(0, 0, 30);
// The targets stand 20 m apart, farther than a query shape reaches, so the number of colliders
// found is enough to tell a hit from a miss.
const Vector3 kCapsuleCentre(20, 0, 0);
const Vector3 kSphereCentre(40, 0, 0);

// Turns a direction in the box's own frame into world space, so that distances in the table can be
// counted from its faces.
Vector3 boxAxis(Vector3 local) {
    return kBoxTurn * local;
}
Vector3 capsuleAxis(Vector3 local) {
    return kCapsuleTilt * local;
}

std::vector<OverlapCase> overlapCases() {
    const Vector3 bx = boxAxis({1, 0, 0}), bz = boxAxis({0, 0, 1});
    const Vector3 edge = boxAxis({1, 0, 1});  // the box's vertical edge at local x = z = 1
    const Vector3 edgeOut = boxAxis(Vector3(1, 0, 1).normalized());
    // At right angles to both edgeOut and the vertical edge, so a capsule laid along it crosses
    // the edge and is nearest to it at its midpoint.
    const Vector3 along = boxAxis(Vector3(1, 0, -1).normalized());
    const Vector3 cUp = capsuleAxis({0, 1, 0}), cSide = capsuleAxis({1, 0, 0});
    const Vector3 diagonal = Vector3(1, 1, 1).normalized();
    // A further 45 degrees about the vertical turns an edge of the query box, not a face, towards
    // the target's face.
    const Quaternion turned45 = kBoxTurn * Quaternion::Euler(0, 45, 0);
    // For a cube of side 1, the distance from the centre to an edge (about 0.707) and to a corner
    // (about 0.866).
    const float halfDiagonal2 = 0.5f * std::sqrt(2.0f), halfDiagonal3 = 0.5f * std::sqrt(3.0f);
    std::vector<OverlapCase> cases;
    // The sign of gap moves the query along its line of approach: -1 brings it too close, +1
    // leaves a space. A touching distance of 1.5 becomes 1.49 and 1.51 with near, or 1.48 and 1.52
    // with off.
    for (float gap : {-1.0f, 1.0f}) {
        const bool in = gap < 0;
        const float near = 0.01f * gap, off = 0.02f * gap;
        // Against the turned box (2 x 2 x 2).
        cases.push_back(
            {"sphere at a box face", Query::Sphere, kBoxCentre + bx * (1.5f + near), {}, 0.5f, {}, in});
        // The segment reaches 2 m to each side of its midpoint while the face ends at 1 m, so both
        // ends stick out and the straight part does the touching.
        cases.push_back({"capsule along a box face, past its edges",
                         Query::Capsule,
                         kBoxCentre + bx * (1.5f + near),
                         bz * 2.0f,
                         0.5f,
                         {},
                         in});
        cases.push_back({"capsule skew by a box edge",
                         Query::Capsule,
                         kBoxCentre + edge + edgeOut * (0.5f + off),
                         along * 2.0f,
                         0.5f,
                         {},
                         in});
        // Touching is at 1 + 0.707 = 1.707: the target's half width plus the query's distance from
        // centre to edge.
        cases.push_back({"box edge at a box face",
                         Query::Box,
                         kBoxCentre + bx * (1 + halfDiagonal2 + off),
                         {0.5f, 0.5f, 0.5f},
                         0,
                         turned45,
                         in});
        // Both boxes have the same turn, so the faces are parallel. The distances here are 1.4 and
        // 1.6, a wider step than in the other cases.
        cases.push_back({"box face at a box face",
                         Query::Box,
                         kBoxCentre + bx * (1.5f + 0.1f * gap),
                         {0.5f, 0.5f, 0.5f},
                         0,
                         kBoxTurn,
                         in});
        // Against the tilted capsule (radius 0.5, segment half length 1).
        cases.push_back({"sphere at a capsule's side",
                         Query::Sphere,
                         kCapsuleCentre + cSide * (1 + near),
                         {},
                         0.5f,
                         {},
                         in});
        // Along the capsule's axis, touching is at 1 (half segment) + 0.5 (cap) + 0.5 (sphere) =
        // 2.
        cases.push_back({"sphere past a capsule's cap",
                         Query::Sphere,
                         kCapsuleCentre + cUp * (2 + near),
                         {},
                         0.5f,
                         {},
                         in});
        // The query lies along z, at right angles to the tilted axis. Its shift of 0.5 along that
        // axis stays within the half length of 1, so the straight parts meet and the radii add up
        // to 1.
        cases.push_back({"capsule across a capsule",
                         Query::Capsule,
                         kCapsuleCentre + cSide * (1 + near) + cUp * 0.5f,
                         Vector3(0, 0, 2),
                         0.5f,
                         {},
                         in});
        // The query box takes the capsule's tilt so that its face lies flat along the side: 0.5
        // radius + 0.5 half width = 1.
        cases.push_back({"box face at a capsule's side",
                         Query::Box,
                         kCapsuleCentre + cSide * (1 + off),
                         {0.5f, 0.5f, 0.5f},
                         0,
                         kCapsuleTilt,
                         in});
        // Against the sphere (radius 1).
        cases.push_back({"sphere at a sphere",
                         Query::Sphere,
                         kSphereCentre + diagonal * (1.5f + near),
                         {},
                         0.5f,
                         {},
                         in});
        cases.push_back({"box face at a sphere",
                         Query::Box,
                         kSphereCentre + Vector3(1.5f + near, 0, 0),
                         {0.5f, 0.5f, 0.5f},
                         0,
                         {},
                         in});
        // The corner points back at the sphere along the diagonal, so touching is at 1 + 0.866 =
        // 1.866.
        cases.push_back({"box corner at a sphere",
                         Query::Box,
                         kSphereCentre + diagonal * (1 + halfDiagonal3 + off),
                         {0.5f, 0.5f, 0.5f},
                         0,
                         {},
                         in});
        // The segment is at right angles to the diagonal, since 3 - 3 + 0 = 0, so its midpoint is
        // the point nearest to the sphere.
        cases.push_back({"capsule past a sphere",
                         Query::Capsule,
                         kSphereCentre + diagonal * (1.5f + near),
                         Vector3(3, -3, 0),
                         0.5f,
                         {},
                         in});
    }
    return cases;
}

TEST_F(PhysicsScene, OverlapsOfSpheresBoxesAndCapsulesStartAtTouching) {
    {
        World::BuildScope scope(world);
        box("Box", kBoxCentre, {2, 2, 2}).transform().setRotation(kBoxTurn);
        // The height of 3 includes the caps: 3 - 2 * 0.5 leaves a segment of 2, the half length of
        // 1 that the table counts with.
        capsule("Capsule", kCapsuleCentre, 0.5f, 3).transform().setRotation(kCapsuleTilt);
        sphere("Sphere", kSphereCentre, 1);
    }
    step();
    for (const OverlapCase& c : overlapCases()) {
        std::vector<Ref<Collider>> found;
        switch (c.query) {
            case Query::Sphere:
                found = Physics::overlapSphere(world, c.centre, c.radius);
                break;
            case Query::Box:
                // The query takes half extents, while box() above takes full sizes.
                found = Physics::overlapBox(world, c.centre, c.extent, c.rotation);
                break;
            case Query::Capsule:
                found = Physics::overlapCapsule(world, c.centre - c.extent, c.centre + c.extent, c.radius);
                break;
        }
        EXPECT_EQ(found.size(), c.expected ? 1u : 0u)
            << c.name << (c.expected ? " (just inside)" : " (just off)");
    }
}

}  // namespace
}  // namespace ch::test
