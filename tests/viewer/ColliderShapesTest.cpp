/*
 * Checks the shapes the viewer draws for an object's colliders. The first test builds one collider
 * per case, collects its draws, turns them into vertices in world space and compares the box
 * around them with the collider's own bounds. The second looks at which colliders of an object are
 * drawn at all, depending on whether they are triggers and switched on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/present/Mesh.h"
#include "viewer/ColliderShapes.h"
#include "viewer/ShapeGeometry.h"

namespace ch {
namespace {

using Shape = ShapeDraw::Shape;

// The world box around everything drawn for an object.
Bounds drawnBounds(const std::vector<ShapeDraw>& shapes) {
    // Starts inside out, so the first vertex replaces both corners. With no vertices the box stays
    // inverted, which is why the caller first asserts that there are shapes.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const ShapeDraw& s : shapes) {
        std::vector<ShapeGeometry::Vertex> vertices;
        // A shape without a case here would leave `vertices` empty and add nothing to the box.
        switch (s.shape) {
            case Shape::Cube:
                vertices = ShapeGeometry::cube();
                break;
            case Shape::Sphere:
                // Finely divided because only vertices are measured: with 96 points round a circle
                // of radius 1, the outermost one misses the true edge by at most about 0.0005, far
                // below the tolerance.
                vertices = ShapeGeometry::sphere(48, 96);
                break;
            case Shape::Cylinder:
                vertices = ShapeGeometry::cylinder(96);
                break;
            case Shape::Mesh:
                vertices = ShapeGeometry::mesh(*s.mesh);
                break;
            case Shape::Shaded:
                vertices = ShapeGeometry::mesh(*s.shaded);
                break;
        }
        for (const auto& v : vertices) {
            // Each vertex is transformed before the minimum and maximum are taken; transforming
            // just a local box would give too large a result for turned round shapes.
            Vector3 p = s.model.multiplyPoint3x4(v.position);
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
    }
    return Bounds::FromMinMax(lo, hi);
}

void expectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Each shape drawn as big as the physics makes it: the drawn box matches the collider's own bounds.
TEST(ColliderShapesTest, ShapesCoverWhatThePhysicsCollidesWith) {
    struct Case {
        const char* name;
        Vector3 scale;
        Vector3 euler;
        void (*add)(SceneObject&);
    };
    const Case cases[] = {
        {"box off centre, scaled",
         {2, 3, 0.5f},
         {0, 0, 0},
         [](SceneObject& o) {
             // Scale applies to size and centre alike: the size becomes (2, 6, 1.5) and the offset
             // (1, 0, -0.5), so with the object at (3, 4, 5) the box spans (3, 1, 3.75) to (5, 7,
             // 5.25).
             o.addComponentWith<BoxCollider>([](BoxCollider& b) {
                 b.setSize({1, 2, 3});
                 b.setCenter({0.5f, 0, -1});
             });
         }},
        {"box turned",
         {1, 1, 1},
         {0, 45, 0},
         [](SceneObject& o) {
             // At 45 degrees the long side counts in both x and z: (4 + 1) * 0.707 gives about
             // 3.54 for each.
             o.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({4, 1, 1}); });
         }},
        {"sphere grows with the largest axis",
         {1, 3, 2},
         {0, 0, 0},
         [](SceneObject& o) {
             // The largest scale is 3, so the expected radius is 1.5 on every axis, not an
             // ellipsoid.
             o.addComponentWith<SphereCollider>([](SphereCollider& s) { s.setRadius(0.5f); });
         }},
        {"capsule along x",
         {2, 1, 1},
         {0, 0, 0},
         [](SceneObject& o) {
             // The scale of 2 lies along the capsule's axis, so this case shows whether the length
             // is stretched without widening the caps.
             o.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
                 c.setDirection(0);
                 c.setRadius(0.5f);
                 c.setHeight(3.0f);
             });
         }},
        {"capsule along z, stood up",
         {1, 2, 1},
         {90, 0, 0},
         [](SceneObject& o) {
             // The quarter turn about x stands the local z axis upright; the scale of 2 on local y
             // therefore acts across the capsule, not along it.
             o.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
                 c.setDirection(2);
                 c.setRadius(0.3f);
                 c.setHeight(2.0f);
             });
         }},
        {"capsule shorter than its caps",
         {1, 1, 1},
         {0, 0, 0},
         [](SceneObject& o) {
             // The two caps alone need 2 units, four times the height set here, so the drawing
             // must not shrink below them.
             o.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
                 c.setRadius(1.0f);
                 c.setHeight(0.5f);
             });
         }},
        {"character body stands upright",
         {1, 1, 1},
         {0, 0, 90},
         [](SceneObject& o) {
             // The object is rolled by 90 degrees; a body that followed it would lie 1.8 wide in x
             // instead of 0.8.
             o.addComponentWith<CharacterBody>([](CharacterBody& c) {
                 c.setRadius(0.4f);
                 c.setHeight(1.8f);
                 c.setCenter({0, 0.9f, 0});
             });
         }},
        {"mesh",
         {2, 1, 1},
         {0, 30, 0},
         [](SceneObject& o) {
             // The mesh is itself a box, so turning its bounding box gives the same extents as
             // turning its vertices.
             o.addComponentWith<MeshCollider>([](MeshCollider& m) {
                 m.setMesh(TriangleMesh::Box({2, 4, 6}));
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SceneObject& o = world.createObject("Shape");
        // Away from the origin with three different coordinates, so a drawing that ignores the
        // position or swaps axes misses the physics box.
        o.transform().setPosition({3, 4, 5});
        o.transform().setLocalScale(c.scale);
        o.transform().setEulerAngles(c.euler);
        c.add(o);
        world.frame(1.0f / 60.0f);
        std::vector<ShapeDraw> shapes;
        ColliderShapes::collect(o, shapes);
        ASSERT_FALSE(shapes.empty());
        Bounds physics = o.getComponent<Collider>()->bounds();
        Bounds drawn = drawnBounds(shapes);
        // Bullet pads some shapes' boxes by its collision margin (and boxes a turned capsule loosely,
        // so the turns here are exact for it).
        expectNear(drawn.min(), physics.min(), 0.08f);
        expectNear(drawn.max(), physics.max(), 0.08f);
    }
}

TEST(ColliderShapesTest, SolidCollidersThatAreOnAreDrawnElseTheFirstOne) {
    World world;
    SceneObject& building = world.createObject("Building");
    auto& box = building.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({10, 30, 10}); });
    // Were this trigger drawn too, there would be two shapes; it stays switched on for the whole
    // test.
    building.addComponentWith<SphereCollider>([](SphereCollider& s) {
        s.setTrigger(true);
        s.setRadius(20.0f);
    });
    std::vector<ShapeDraw> shapes;
    ColliderShapes::collect(building, shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].shape, Shape::Cube);

    // Now the only collider still on is a trigger, and the switched-off box is drawn because it
    // was added first.
    box.setEnabled(false);
    // Emptied before each further call, so that the size counts the shapes of that call alone.
    shapes.clear();
    ColliderShapes::collect(building, shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].shape, Shape::Cube) << "none solid and on: the first collider shows";

    shapes.clear();
    // Without a collider there is nothing to fall back on, so the list stays empty.
    ColliderShapes::collect(world.createObject("Empty"), shapes);
    EXPECT_TRUE(shapes.empty());
}

}  // namespace
}  // namespace ch
