/*
 * Compares the viewer's ViewCamera with the game's Camera. One test projects the same world points
 * through both and expects equal viewport positions, and the other checks the depth range and the
 * handling of unusable lens values. The ViewCamera is made from the camera's settings, so a test
 * sets those first and then calls ViewCamera::of.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"
#include "viewer/ViewCamera.h"

namespace ch {
namespace {

// What the viewer draws a point at must be where the game's camera conversions put it: aiming, UI
// markers and screen taps all rely on them.
TEST(ViewCameraTest, DrawsPointsWhereTheCameraProjectsThem) {
    struct Case {
        const char* name;
        bool orthographic;
        float fov;
        Vector3 position;
        Vector3 euler;
        int width, height;
    };
    const Case cases[] = {
        {"straight ahead", false, 60.0f, {0, 0, 0}, {0, 0, 0}, 1920, 1080},
        {"turned, looking down, narrow", false, 35.0f, {10, 20, -5}, {30, 120, 0}, 1280, 720},
        {"rolled, portrait", false, 75.0f, {-3, 2, 8}, {-10, -45, 20}, 720, 1280},
        {"orthographic", true, 60.0f, {5, 50, 5}, {90, 0, 0}, 800, 600},
    };
    const Vector3 points[] = {{1, 2, 15}, {-4, 0.5f, 40}, {12, -3, 25}, {0, 0, 0.5f}, {30, 10, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // The screen size gives the picture its shape, so the landscape and portrait cases test
        // the aspect ratio as well.
        world.presentation().setScreenSize(c.width, c.height);
        SceneObject& o = world.createObject("Camera");
        o.transform().setPosition(c.position);
        o.transform().setEulerAngles(c.euler);
        Camera& camera = o.addComponent<Camera>();
        camera.orthographic = c.orthographic;
        camera.fieldOfView = c.fov;
        camera.orthographicSize = 30.0f;
        ViewCamera view = ViewCamera::of(camera);
        for (Vector3 p : points) {
            Vector3 expected = camera.worldToViewportPoint(p);
            Vector3 drawn = view.toViewport(p);
            // Points at or before the near plane are left out: they are not drawn, and a
            // perspective divide has no useful result at or behind the eye.
            if (expected.z <= camera.nearClipPlane) continue;
            EXPECT_NEAR(drawn.x, expected.x, 1e-4f);
            EXPECT_NEAR(drawn.y, expected.y, 1e-4f);
            // Here z is the distance in front of the camera, not a 0 to 1 value, so it gets a
            // wider margin than x and y.
            EXPECT_NEAR(drawn.z, expected.z, 1e-3f);
        }
    }
}

TEST(ViewCameraTest, ClipPlanesBoundTheDepthRange) {
    World world;
    SceneObject& o = world.createObject("Camera");
    Camera& camera = o.addComponent<Camera>();
    camera.nearClipPlane = 2.0f;
    camera.farClipPlane = 50.0f;
    // The camera stands at the origin looking along +z, so z = 2 lies on the near plane and z = 50
    // on the far one. They must map to -1 and 1, the depth range OpenGL clips to by default.
    Matrix4x4 vp = ViewCamera::of(camera).viewProjection();
    EXPECT_NEAR(vp.multiplyPoint({0, 0, 2.0f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(vp.multiplyPoint({0, 0, 50.0f}).z, 1.0f, 1e-4f);
    // Unusable values fall back as the camera's own conversions do, never to NaN.
    camera.nearClipPlane = -1.0f;
    camera.farClipPlane = std::numeric_limits<float>::quiet_NaN();
    camera.fieldOfView = 0.0f;
    Vector3 p = ViewCamera::of(camera).viewProjection().multiplyPoint({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(p.isFinite());
}

}  // namespace
}  // namespace ch
