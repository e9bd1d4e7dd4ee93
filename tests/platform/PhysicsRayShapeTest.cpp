/*
 * Casts rays at three collider shapes and compares the results with values worked out by hand from
 * their geometry. The scene is built, stepped once, then queried case by case through
 * Physics::raycast and finally with one long ray through Physics::raycastAll. The shapes stand 20
 * units apart on the x axis, so a ray from the table meets one shape at most.
 */
#include <cmath>

#include "PhysicsTestScene.h"

namespace ch::test {
namespace {

// Rays against a turned box, a sphere and a tilted capsule, where they enter each: the distance and
// the outward normal are the shapes' own to 1e-4 (Bullet's iterative cast lands within 0.02 of them,
// its box faces' normals within 1e-3).

const Quaternion kBoxTurn = Quaternion::Euler(0, 30, 0);
const Vector3 kBoxCentre(0, 0, 0);
const Vector3 kSphereCentre(20, 0, 0);
const Quaternion kCapsuleTilt = Quaternion::Euler(0, 0, 30);
const Vector3 kCapsuleCentre(40, 0, 0);

struct ShapeRay {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hits;
    // Measured in world units along the normalised direction, whatever the length of `direction`.
    // Not compared when `hits` is false.
    float distance;
    Vector3 normal;
};

TEST_F(PhysicsScene, RaysEnterSpheresBoxesAndCapsulesWhereTheirSurfacesAre) {
    {
        World::BuildScope scope(world);
        box("Box", kBoxCentre, {2, 2, 2}).transform().setRotation(kBoxTurn);
        sphere("Sphere", kSphereCentre, 1);
        capsule("Capsule", kCapsuleCentre, 0.5f, 3).transform().setRotation(kCapsuleTilt);
    }
    step();
    // The box turns about y, so its up axis stays (0, 1, 0).
    const Vector3 bx = kBoxTurn * Vector3(1, 0, 0), by(0, 1, 0), bz = kBoxTurn * Vector3(0, 0, 1);
    const Vector3 up = kCapsuleTilt * Vector3(0, 1, 0), side = kCapsuleTilt * Vector3(1, 0, 0);
    const Vector3 z(0, 0, 1);
    // The slanted ray goes from 5 to 1 along bx in exactly one length of its direction, sqrt(4 * 4
    // + 0.2 * 0.2) = sqrt(16.04). Off the sphere's centre by 0.6, the surface lies sqrt(1 - 0.36)
    // = 0.8 before the middle, so 5 - 0.8 = 4.2. The capsule's cap centres lie 3 / 2 - 0.5 = 1
    // from its middle; a ray at 1.2 up and 0.3 sideways is left with sqrt(0.25 - 0.04 - 0.09) =
    // sqrt(0.12), and dividing by the radius 0.5 gives the normal.
    const ShapeRay cases[] = {
        {"box face head on", kBoxCentre + bx * 5, -bx, true, 4, bx},
        {"box face at a slant", kBoxCentre + bx * 5 + by * 0.3f, bx * -4 + bz * 0.2f, true, std::sqrt(16.04f),
         bx},
        {"box top", kBoxCentre + by * 5, -by, true, 4, by},
        {"past a box edge", kBoxCentre + bx * 5 + bz * 1.05f, -bx, false, 0, {}},
        {"sphere head on", kSphereCentre - z * 5, z, true, 4, -z},
        {"sphere off centre", kSphereCentre + Vector3(0.6f, 0, -5), z, true, 4.2f, Vector3(0.6f, 0, -0.8f)},
        {"past a sphere", kSphereCentre + Vector3(1.01f, 0, -5), z, false, 0, {}},
        {"capsule side head on", kCapsuleCentre + side * 5, -side, true, 4.5f, side},
        {"capsule cap head on", kCapsuleCentre + up * 5, -up, true, 3.5f, up},
        {"capsule side off centre", kCapsuleCentre + up * 0.5f + side * 0.3f - z * 5, z, true, 4.6f,
         side * 0.6f - z * 0.8f},
        {"capsule cap off centre", kCapsuleCentre + up * 1.2f + side * 0.3f - z * 5, z, true,
         5 - std::sqrt(0.12f), up * 0.4f + side * 0.6f - z * (std::sqrt(0.12f) * 2)},
        {"past a capsule", kCapsuleCentre + side * 0.51f - z * 5, z, false, 0, {}},
    };
    for (const ShapeRay& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(Physics::raycast(world, c.origin, c.direction, hit, 20), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_LT(Vector3::Distance(hit.point, c.origin + c.direction.normalized() * c.distance), 1e-4f);
        EXPECT_LT(Vector3::Distance(hit.normal, c.normal), 1e-4f);
    }
    // Every hit of a ray through all three, nearest first.
    std::vector<RaycastHit> all = Physics::raycastAll(world, {-10, 0, 0}, {1, 0, 0}, 100);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object()->name(), "Box");
    EXPECT_EQ(all[1].object()->name(), "Sphere");
    // The ray starts at x = -10 and enters the sphere at 20 - 1 = 19.
    EXPECT_NEAR(all[1].distance, 29, 1e-4f);
    EXPECT_EQ(all[2].object()->name(), "Capsule");
}

}  // namespace
}  // namespace ch::test
