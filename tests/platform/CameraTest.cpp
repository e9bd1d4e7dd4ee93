/*
 * Checks a camera's projection against numbers worked out by hand. Points go from viewport to
 * world to screen and back, frustum planes are tested with points on, inside and just outside
 * them, and the last tests cover where the aspect ratio comes from and which camera counts as the
 * main one. The viewport runs from 0 to 1, the screen is in pixels, and in both the third
 * component is the depth along the view in world units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/World.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"
#include "platform/present/RenderTexture.h"

namespace ch {
namespace {

// Compares one component at a time, so a failure shows which axis is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A camera at the origin looking along +z: field of view 60, near 0.3, on the default 1920 x 1080 screen.
struct CameraScene {
    World world;
    Camera* camera = nullptr;

    CameraScene() {
        World::BuildScope scope(world);
        SceneObject& o = world.createObject("PlayerCamera");
        // The tag is what lets the main camera lookup find this camera.
        o.setTag(Camera::kMainCameraTag);
        camera = &o.addComponent<Camera>();
    }
};

TEST(CameraTest, NearPlaneCornersFromTheViewport) {
    CameraScene s;
    // The corner numbers below hold only for 16:9, so a wrong aspect ends the test here.
    ASSERT_NEAR(s.camera->aspect(), 16.0f / 9.0f, 1e-6f);
    const float n = s.camera->nearClipPlane;
    struct Corner {
        float vx, vy;
        Vector3 world;
    };
    // Half the height at the near plane is 0.3 * tan(30°) = 0.17321, and half the width is that
    // times 16/9 = 0.30792.
    const Corner corners[] = {{0, 0, {-0.30792f, -0.17321f, 0.3f}},
                              {1, 0, {0.30792f, -0.17321f, 0.3f}},
                              {0, 1, {-0.30792f, 0.17321f, 0.3f}},
                              {1, 1, {0.30792f, 0.17321f, 0.3f}}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << "viewport " << c.vx << ", " << c.vy);
        Vector3 w = s.camera->viewportToWorldPoint({c.vx, c.vy, n});
        expectNear(w, c.world, 1e-5f);
        // And back, on the screen's pixels.
        Vector3 screen = s.camera->worldToScreenPoint(w);
        // Viewport values are scaled by up to 1920 here, and rounding errors with them, hence the
        // wider tolerance. The depth must come back as world units, not as a 0 to 1 value.
        expectNear(screen, {c.vx * 1920.0f, c.vy * 1080.0f, n}, 1e-2f);
        expectNear(s.camera->screenToViewportPoint(screen), {c.vx, c.vy, n}, 1e-5f);
    }
}

TEST(CameraTest, APointBehindTheCameraProjectsMirrored) {
    CameraScene s;
    Vector3 ahead = s.camera->worldToScreenPoint({2.0f, 1.0f, 5.0f});
    // Negating the whole point flips both the offset and the depth, so their ratio, and with it
    // the pixel, stays the same: 2/5 equals -2/-5. Only the sign of z tells the two points apart,
    // so callers must check it.
    Vector3 behind = s.camera->worldToScreenPoint({-2.0f, -1.0f, -5.0f});
    EXPECT_NEAR(behind.x, ahead.x, 1e-3f);
    EXPECT_NEAR(behind.y, ahead.y, 1e-3f);
    EXPECT_FLOAT_EQ(behind.z, -5.0f);
    // Right of the view but behind: comes out left of the centre.
    EXPECT_LT(s.camera->worldToScreenPoint({2.0f, 0.0f, -5.0f}).x, 960.0f);
    // In the camera's own plane: huge but finite.
    Vector3 level = s.camera->worldToScreenPoint({1.0f, 0.0f, 0.0f});
    // The depth is zero here, and a plain division by it would give infinity.
    EXPECT_TRUE(level.isFinite());
}

TEST(CameraTest, FrustumPlanesContainTheCornersAndPointInwards) {
    struct Pose {
        const char* name;
        Vector3 position;
        Vector3 euler;
        bool orthographic;
    };
    // The poses cover the plain case, a camera moved and turned on two axes, and an orthographic
    // one looking straight down.
    const Pose poses[] = {{"origin", {}, {}, false},
                          {"turned and raised", {3, 10, -4}, {30, 90, 0}, false},
                          {"orthographic", {0, 50, 0}, {90, 0, 0}, true}};
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.name);
        CameraScene s;
        s.camera->transform().setPositionAndRotation(p.position, Quaternion::Euler(p.euler));
        s.camera->orthographic = p.orthographic;
        s.camera->farClipPlane = 200.0f;
        auto planes = s.camera->frustumPlanes();
        const float n = s.camera->nearClipPlane, f = s.camera->farClipPlane;
        // Builds test points in view terms, so the same checks serve all poses.
        auto at = [&](float x, float y, float d) { return s.camera->viewportToWorldPoint({x, y, d}); };
        // Each near corner lies on the near plane and on its two side planes.
        struct CornerPlanes {
            // Viewport corner, followed by the indexes of the two side planes that meet there.
            float x, y;
            int side, edge;
        };
        const CornerPlanes corners[] = {{0, 0, Camera::kLeft, Camera::kBottom},
                                        {0, 1, Camera::kLeft, Camera::kTop},
                                        {1, 1, Camera::kRight, Camera::kTop},
                                        {1, 0, Camera::kRight, Camera::kBottom}};
        for (const auto& c : corners) {
            // The side planes must hold at both depths; a plane with the wrong tilt could still
            // pass through the near corner.
            for (float d : {n, f}) {
                Vector3 corner = at(c.x, c.y, d);
                EXPECT_NEAR(planes[static_cast<size_t>(c.side)].getDistanceToPoint(corner), 0.0f, 1e-3f);
                EXPECT_NEAR(planes[static_cast<size_t>(c.edge)].getDistanceToPoint(corner), 0.0f, 1e-3f);
                // Comparing floats with == is fine here because d is a copy of n or f.
                EXPECT_NEAR(planes[d == n ? Camera::kNear : Camera::kFar].getDistanceToPoint(corner), 0.0f,
                            1e-3f);
            }
        }
        // Depth 10 lies between near 0.3 and far 200, so a positive distance to each plane shows
        // that the normals point inwards.
        Vector3 inside = at(0.5f, 0.5f, 10.0f);
        for (const Plane& plane : planes)
            EXPECT_GT(plane.getDistanceToPoint(inside), 0.0f);
        // Each of these points is moved out past one plane, which must report it as negative:
        // depth 201 beyond far, 0.15 before near, then a fifth of the view beyond the right and
        // bottom edges.
        EXPECT_LT(planes[Camera::kFar].getDistanceToPoint(at(0.5f, 0.5f, f + 1.0f)), 0.0f);
        EXPECT_LT(planes[Camera::kNear].getDistanceToPoint(at(0.5f, 0.5f, n * 0.5f)), 0.0f);
        EXPECT_LT(planes[Camera::kRight].getDistanceToPoint(at(1.2f, 0.5f, 10.0f)), 0.0f);
        EXPECT_LT(planes[Camera::kBottom].getDistanceToPoint(at(0.5f, -0.2f, 10.0f)), 0.0f);
    }
}

TEST(CameraTest, AspectFollowsTheScreenSettingOrTheTargetTexture) {
    CameraScene s;
    s.world.presentation().setScreenSize(1000, 500);
    EXPECT_FLOAT_EQ(s.camera->aspect(), 2.0f);
    // A width of zero would make the aspect useless, so the call leaves the earlier size in place.
    s.world.presentation().setScreenSize(0, 500);  // refused
    EXPECT_EQ(s.world.presentation().screenWidth(), 1000);
    // Once set, the texture's size replaces the screen's: 256 / 256 gives 1 although the screen is
    // still 2:1.
    s.camera->targetTexture = std::make_shared<RenderTexture>(256, 256, 24);
    EXPECT_FLOAT_EQ(s.camera->aspect(), 1.0f);
    EXPECT_EQ(s.camera->pixelWidth(), 256);
    // An orthographic map camera: its size is half the view height in world units.
    s.camera->orthographic = true;
    s.camera->orthographicSize = 15.0f;
    // With a half height of 15 and an aspect of 1, the half width is 15 too, so the top right
    // corner lies at (15, 15).
    expectNear(s.camera->viewportToWorldPoint({1.0f, 1.0f, 4.0f}), {15.0f, 15.0f, 4.0f});
    // x = -15 is the left edge, pixel 0; y = 0 is the middle of 256 rows, pixel 128.
    expectNear(s.camera->worldToScreenPoint({-15.0f, 0.0f, 4.0f}), {0.0f, 128.0f, 4.0f});
}

TEST(CameraTest, MainCameraIsTheFirstRunningCameraTaggedMain) {
    CameraScene s;
    EXPECT_EQ(Camera::main(s.world), s.camera);
    SceneObject& other = s.world.createObject("MapCamera");
    Camera& map = other.addComponent<Camera>();
    other.setTag(Camera::kMainCameraTag);
    // Both cameras now carry the tag, and the one added first still wins.
    EXPECT_EQ(Camera::main(s.world), s.camera);
    s.camera->setEnabled(false);
    EXPECT_EQ(Camera::main(s.world), &map);
    s.world.remove(other);
    s.world.frame(0.02f);
    // The second camera has been removed and the first is still disabled, so no candidate is left.
    EXPECT_EQ(Camera::main(s.world), nullptr);
}

}  // namespace
}  // namespace ch
