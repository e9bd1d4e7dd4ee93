/*
 * Runs a hero scene step by step and compares the camera controller's state and position with
 * values worked out in the tests. The follow mode eases toward its goal, so its tests let many
 * steps pass before comparing places; the orbit mode sets the camera directly, so one step is
 * enough. Input or state is changed first, then the scene is stepped, and only then are the
 * controller's public fields and the camera's transform read. Two tests call the wall compensation
 * directly with a goal of their own, and one checks the frustum geometry without a hero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraFixture.h"
#include "game_state/GameManager.h"
#include "hero/CameraController.h"
#include "hero/FightMechanics.h"
#include "hero/PadDetector.h"
#include "hero/WebMechanics.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/present/Camera.h"
#include "player_controller/PlayerController.h"

namespace ch::test {
namespace {

Vector3 heroPosition(const CameraGround& g) {
    return g.hero->transform().position();
}

/// Where the follow mode puts the camera: above the pivot, `cameraDistance` back along `lookDir`.
Vector3 followGoal(const CameraGround& g, Vector3 lookDir) {
    // With a level unit direction such as (0, 0, 1) and a distance of 4, the goal is the hero's
    // position plus (0, 2, -4). The height is a fixed 2, so this holds only while the follow
    // settings keep that height.
    return heroPosition(g) + Vector3{0.0f, 2.0f, 0.0f} - lookDir * g.camera->cameraDistance;
}

TEST(CameraModes, FollowsByDefaultAndTheOrbitButtonTogglesFromTheNextStep) {
    CameraGround g;
    // Following is eased, so it needs this long to settle within the 0.01 tolerance below.
    g.steps(150);
    EXPECT_TRUE(g.camera->following);
    EXPECT_FALSE(g.camera->mouseOrbitButtonPressed);
    expectNear(g.cameraPosition(), followGoal(g, Vector3::forward()), 0.01f);
    // Looks at the hero's chest.
    const Vector3 toChest = (heroPosition(g) + Vector3{0.0f, 1.0f, 0.0f} - g.cameraPosition()).normalized();
    // A dot product of 0.9999 allows about 0.8 degrees between the view direction and the chest.
    EXPECT_GT(Vector3::Dot(g.cameraObject->transform().forward(), toChest), 0.9999f);

    // A tap sets only the start flag; the next step turns it into the mode change. The two flags
    // are checked separately to pin that order.
    g.tapOrbitButton();
    EXPECT_TRUE(g.camera->mouseOrbitStart);
    EXPECT_FALSE(g.camera->mouseOrbitButtonPressed) << "the press counts from the next physics step";
    g.steps(1);
    EXPECT_TRUE(g.camera->mouseOrbitButtonPressed);
    // Orbiting places the camera itself on its orbit, at the hero plus the orbit height.
    const Vector3 pivot = heroPosition(g) + Vector3{0.0f, g.camera->MainCameraHeight, 0.0f};
    // The expected place uses the camera's own rotation and current distance, so this checks how
    // they are combined, not their values. The tight tolerance after a single step also shows that
    // orbiting does not ease the position.
    expectNear(g.cameraPosition(),
               pivot - g.camera->rotation * Vector3::forward() * g.camera->currentDistance, 1e-4f);

    g.tapOrbitButton();
    g.steps(1);
    EXPECT_FALSE(g.camera->mouseOrbitButtonPressed);
    // Leaving the orbit does not jump back: the follow mode eases in again from wherever the orbit
    // left the camera.
    g.steps(150);
    expectNear(g.cameraPosition(), followGoal(g, Vector3::forward()), 0.01f);
}

TEST(CameraModes, TheOrbitButtonIsIgnoredWhileItsSwitchIsOff) {
    CameraGround g;
    // Must be off before the tap, since the tap is what would set the start flag.
    g.camera->mouseOrbit.switchToMouseOrbitIfInputButtonPressed = false;
    g.steps(3);
    g.tapOrbitButton();
    g.steps(2);
    EXPECT_FALSE(g.camera->mouseOrbitStart);
    EXPECT_FALSE(g.camera->mouseOrbitButtonPressed);
}

// One row of the look rules. The defaults mean no input, both rotation permissions on and
// sensitivities of 1, so a row names only what differs. Designated initialisers must keep the
// order of declaration here.
struct YawCase {
    const char* name;
    bool airborne = false;
    Vector2 stick{};
    Vector2 look{};
    float sensX = 1.0f, sensY = 1.0f;
    bool touchingPad = false, climbing = false, webbing = false;
    bool allowCamRot = true, allowCamRot2 = true;
    // Expected change of the orbit angles in one step, in degrees. Left at zero, it asserts that
    // the angle does not move.
    float yawPerStep = 0.0f;
    float pitchPerStep = 0.0f;
};

class OrbitLook : public testing::TestWithParam<YawCase> {};

TEST_P(OrbitLook, TurnsByTheGameRulePerStep) {
    const YawCase& c = GetParam();
    CameraGround::Setup setup;
    setup.gameCamera = true;  // orbits all the time
    // High enough that the hero is still falling during the eight steps this test runs.
    if (c.airborne) setup.hero.y = 60.0f;
    CameraGround g(setup);
    g.steps(5);
    // The sensitivities set next are read through this reference, so the test stops here if the
    // camera has not found the game state.
    ASSERT_TRUE(g.camera->Game_Manager_Save);
    g.game->sensX = c.sensX;
    g.game->sensY = c.sensY;
    if (c.climbing) g.holdClimbing();
    if (c.webbing) {
        // Switched off so that its own update cannot overwrite the flag set by hand on the next
        // line.
        g.web->setEnabled(false);
        g.web->Webbing = true;
    }
    // The combat owns the first hold and would lift it at once: it holds still here.
    if (!c.allowCamRot) g.hero->getComponent<FightMechanics>()->setEnabled(false);
    g.camera->allowCamRot = c.allowCamRot;
    g.camera->allowCamRot2 = c.allowCamRot2;
    g.t.input().setStick(c.stick.x, c.stick.y);
    g.t.input().setLookPad(c.touchingPad, c.look);
    // One step lets the new input and flags take effect before the baseline is read. The angles
    // are then compared as differences, so the starting orientation does not matter.
    g.steps(1);
    const float yaw = g.camera->xDeg, pitch = g.camera->yDeg;
    g.steps(2);
    EXPECT_NEAR(g.camera->xDeg - yaw, 2.0f * c.yawPerStep, 1e-3f);
    EXPECT_NEAR(g.camera->yDeg - pitch, 2.0f * c.pitchPerStep, 1e-3f);
}

// The stick turns the yaw by 2 per step at full push on the ground and 1.5 in the air. Look input,
// where it applies, gives look x sensX x 10: on the pad 0.5 x 2 x 10 = 10, with nothing added for
// the stick. Pitch is look x sensY x -6, so 0.1 x 0.5 x -6 = -0.3, even while the yaw is held.
// Each name becomes part of a test name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrbitLook,
    testing::Values(YawCase{.name = "StickOnTheGround", .stick = {1.0f, 0.0f}, .yawPerStep = 2.0f},
                    YawCase{
                        .name = "StickInTheAir", .airborne = true, .stick = {1.0f, 0.0f}, .yawPerStep = 1.5f},
                    YawCase{.name = "HalfStickLeft", .stick = {-0.5f, 0.0f}, .yawPerStep = -1.0f},
                    YawCase{.name = "LookIgnoredOnTheGround", .look = {1.0f, 0.0f}},
                    YawCase{.name = "LookPad",
                            .stick = {1.0f, 0.0f},
                            .look = {0.5f, 0.0f},
                            .sensX = 2.0f,
                            .touchingPad = true,
                            .yawPerStep = 10.0f},
                    YawCase{.name = "Climbing", .look = {1.0f, 0.0f}, .climbing = true, .yawPerStep = 10.0f},
                    YawCase{.name = "Swinging", .look = {-0.3f, 0.0f}, .webbing = true, .yawPerStep = -3.0f},
                    YawCase{.name = "DodgeHoldsTheStick",
                            .stick = {1.0f, 0.0f},
                            .look = {0.2f, 0.0f},
                            .allowCamRot2 = false,
                            .yawPerStep = 2.0f},
                    YawCase{.name = "AttackHoldsYawNotPitch",
                            .stick = {1.0f, 0.0f},
                            .look = {1.0f, 0.1f},
                            .sensY = 0.5f,
                            .allowCamRot = false,
                            .pitchPerStep = -0.3f}),
    [](const testing::TestParamInfo<YawCase>& info) { return std::string(info.param.name); });

TEST(OrbitLook, PitchStaysWithinItsLimits) {
    CameraGround::Setup setup;
    setup.gameCamera = true;
    CameraGround g(setup);
    g.steps(5);
    // Pitch runs against the look axis: a negative look raises it. At a sensitivity of 1 this is
    // 30 degrees per step, so 20 steps push far beyond the limit and the angle must stop exactly
    // on it.
    g.t.input().setLookPad(false, {0.0f, -5.0f});
    g.steps(20);
    EXPECT_FLOAT_EQ(g.camera->yDeg, 68.0f);
    g.t.input().setLookPad(false, {0.0f, 5.0f});
    // Twice as many steps, because the angle now has to cross the whole range from one limit to
    // the other.
    g.steps(40);
    EXPECT_FLOAT_EQ(g.camera->yDeg, -68.0f);
    EXPECT_TRUE(g.cameraPosition().isFinite());
}

TEST(OrbitLook, WithoutTheGameStateNoLookInputApplies) {
    CameraGround::Setup setup;
    setup.gameCamera = true;
    CameraGround g(setup);
    g.steps(5);
    // Renaming hides the object from a search by name without destroying it, so it can be found
    // again later. The cached pointer has to be cleared as well, or the camera would go on using
    // it.
    g.game->object().setName("Elsewhere");
    g.camera->Game_Manager_Save = nullptr;
    g.t.input().setStick(1.0f, 0.0f);
    const float yaw = g.camera->xDeg;
    g.steps(1);
    EXPECT_FLOAT_EQ(g.camera->xDeg, yaw);
    g.steps(1);
    EXPECT_FLOAT_EQ(g.camera->xDeg, yaw);
    g.game->object().setName(GameManager::kObjectName);
    g.steps(2);
    EXPECT_NEAR(g.camera->xDeg, yaw + 2.0f, 1e-3f) << "found again: one step without input, one with";
}

// One row: the settings and the camera's distance from the hero, with the orbit's resulting upper
// limit. The limit can fall on either side of cameraDistance: 2.95 gives 2.20331 at height 0.5 and
// 4.24925 at height 2.
struct DistanceCase {
    float cameraDistance, cameraHeight, distance, expected;
};

class OrbitDistanceLimit : public testing::TestWithParam<DistanceCase> {};

TEST_P(OrbitDistanceLimit, FollowsTheTable) {
    const DistanceCase& c = GetParam();
    CameraGround g;
    // Neither following nor orbiting: the camera stays where it is put.
    g.camera->follow.alwaysFollow = false;
    g.camera->cameraDistance = c.cameraDistance;
    g.camera->follow.cameraHeight = c.cameraHeight;
    g.steps(10);
    // Placed level with the hero's position and straight behind it, so the distance between them
    // is exactly the row's value.
    g.cameraObject->transform().setPosition(heroPosition(g) - Vector3::forward() * c.distance);
    g.steps(2);
    EXPECT_NEAR(g.camera->mouseOrbitMaxDistance, c.expected, 2e-4f);
    // The lower limit stays at 0.5 in every row, even where cameraDistance is only 0.3.
    EXPECT_FLOAT_EQ(g.camera->mouseOrbitMinDistance, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, OrbitDistanceLimit,
                         testing::Values(DistanceCase{2.95f, 1.0f, 3.0f, 3.14759f},
                                         DistanceCase{0.5f, 1.0f, 1.0f, 1.80357f},
                                         DistanceCase{0.3f, 1.0f, 1.0f, 1.65534f},
                                         DistanceCase{2.95f, 2.0f, 3.0f, 4.24925f},
                                         DistanceCase{2.95f, 0.5f, 3.0f, 2.20331f},
                                         // The camera at the hero: no distance term, no NaN.
                                         DistanceCase{2.95f, 1.0f, 0.0f, 2.95f}));

TEST(OrbitWalls, AWallPullsTheCameraInAtOnceAndItEasesBackAfter) {
    CameraGround::Setup setup;
    setup.gameCamera = true;
    setup.boxes = {{{0.0f, 1.0f, 50.0f}, {10.0f, 10.0f, 0.1f}}};  // parked out of the way
    CameraGround g(setup);
    g.steps(60);
    const float far = g.camera->mouseOrbitMaxDistance;
    // The easing check at the end starts from an orbit at full distance, so the test stops if the
    // box or the settling time already disturbs it.
    ASSERT_NEAR(g.camera->currentDistance, far, 1e-4f);

    // Wall face at z = -1.45, between the pivot and the camera behind the hero.
    g.boxes[0]->transform().setPosition({0.0f, 1.0f, -1.5f});
    g.steps(1);
    const Vector3 pivot = heroPosition(g) + Vector3{0.0f, g.camera->MainCameraHeight, 0.0f};
    const Vector3 back = -(g.camera->rotation * Vector3::forward());
    // Length along the view ray to the wall: the gap in z divided by the ray's share of z. With
    // the pivot at z = 0 and a level camera this is 1.45 / 1, so the camera ends at 1.35. A
    // pitched ray is longer. The margin of 0.1 is taken along the ray, not along the wall's
    // normal.
    const float hit = (pivot.z + 1.45f) / -back.z;
    EXPECT_NEAR(g.camera->currentDistance, hit - 0.1f, 1e-3f);
    expectNear(g.cameraPosition(), pivot + back * (hit - 0.1f), 1e-3f);

    g.boxes[0]->transform().setPosition({0.0f, 1.0f, 50.0f});
    // Read before the next step, because the easing starts from this distance.
    const float pulled = g.camera->currentDistance;
    g.steps(1);
    // Eases at zoomDampening x step: a tenth of the way per step.
    EXPECT_NEAR(g.camera->currentDistance, pulled + (g.camera->mouseOrbitMaxDistance - pulled) * 0.1f, 1e-3f);
    // A tenth per step leaves 0.9^100 of the gap, well under the tolerance.
    g.steps(100);
    EXPECT_NEAR(g.camera->currentDistance, g.camera->mouseOrbitMaxDistance, 1e-3f);
}

TEST(FollowWalls, AGoalBehindAWallEndsInFrontOfIt) {
    CameraGround::Setup setup;
    setup.boxes = {{{0.0f, 5.0f, -2.5f}, {10.0f, 10.0f, 1.0f}}};  // face at z = -2, facing the hero
    CameraGround g(setup);
    g.steps(200);
    const Vector3 pivot = heroPosition(g) + Vector3{0.0f, 1.0f, 0.0f};
    const Vector3 goal = followGoal(g, Vector3::forward());
    // Fraction of the way from pivot to goal at which the line meets the face at z = -2. With the
    // pivot at z = 0 and a goal at z = -4 it would be 0.5.
    const float t = (pivot.z + 2.0f) / (pivot.z - goal.z);
    const Vector3 hit = pivot + (goal - pivot) * t;
    // Here the margin of 0.1 runs along the wall's normal, +z, unlike the orbit's margin along its
    // ray.
    expectNear(g.camera->playerPos, hit + Vector3{0.0f, 0.0f, 0.1f}, 1e-3f);
    expectNear(g.cameraPosition(), g.camera->playerPos, 1e-3f);
}

TEST(FollowWalls, EdgePushesAreBoundedAndTheCameraIsPutBack) {
    CameraGround::Setup setup;
    setup.boxes = {{{0.0f, 5.0f, -2.5f}, {10.0f, 10.0f, 1.0f}},
                   // A bar along the wall's normal through the near plane's top edge: pushing along the
                   // normal never clears it.
                   {{0.0f, 1.0f + 0.173205f, -1.0f}, {0.05f, 0.05f, 4.0f}}};
    CameraGround g(setup);
    g.steps(2);
    Transform& cam = g.cameraObject->transform();
    // Differs from the goal, so a camera left at the tried place would show up below.
    const Vector3 before{0.0f, 1.0f, -1.0f};
    cam.setPositionAndRotation(before, Quaternion::identity());
    // Passed by reference and changed in place. The line from the pivot meets the wall at z = -2,
    // which moves the goal to -1.9 before any edge push is added.
    Vector3 target{0.0f, 1.0f, -3.0f};
    g.camera->CompensateForWalls({0.0f, 1.0f, 0.0f}, target);
    const float pushes = static_cast<float>(CameraController::kMaxEdgePushes);
    expectNear(target, {0.0f, 1.0f, -1.9f + pushes * CameraController::kEdgePush}, 1e-4f);
    expectNear(cam.position(), before, 1e-6f);
    // The stored frustum must belong to the restored camera, not to the last place tried: this is
    // its lower left near corner at that position.
    expectNear(g.camera->viewFrustum[0], before + Vector3{-0.30792f, -0.173205f, 0.3f}, 1e-4f);
}

TEST(FollowWalls, AnEdgeTouchingAWallPushesTheGoalOffIt) {
    CameraGround::Setup setup;
    // A wall along the way back, its face at x = 0.1: the near plane of a camera at x = 0 reaches in.
    setup.boxes = {{{5.1f, 5.0f, -3.0f}, {10.0f, 10.0f, 4.0f}}};
    CameraGround g(setup);
    g.steps(2);
    Transform& cam = g.cameraObject->transform();
    cam.setPositionAndRotation({-3.0f, 1.0f, -3.0f}, Quaternion::identity());
    Vector3 target{0.0f, 1.0f, -3.0f};
    // The near plane is 0.30792 wide to each side. At x = 0 its edge passes the face at 0.1; after
    // one push, at x = -0.2, it still reaches 0.108; after the second, at -0.4, it ends at -0.092
    // and the pushing stops.
    g.camera->CompensateForWalls({0.0f, 1.0f, -5.0f}, target);
    // Pushed along the edge hit's normal (-x) in steps of 0.2 until the near plane's right edge is clear.
    EXPECT_NEAR(target.x, -0.4f, 1e-4f);
    expectNear(cam.position(), {-3.0f, 1.0f, -3.0f}, 1e-6f);
}

TEST(ViewFrustum, ReferenceValues) {
    TestWorld t;
    Camera* cam = nullptr;
    t.build([&](World& w) {
        cam = &w.createObject("Cam").addComponentWith<Camera>([](Camera& c) {
            c.fieldOfView = 60.0f;
            c.nearClipPlane = 0.3f;
        });
    });
    Vector3 dims;
    auto f = CameraController::CalculateViewFrustum(*cam, dims);  // 1920 x 1080
    // Half height is 0.3 x tan 30 = 0.173205, and half width is that times 16 / 9. The order is
    // lower left, upper left, upper right, lower right, and the four edges after them follow it
    // too.
    expectNear(f[0], {-0.307920f, -0.173205f, 0.3f}, 1e-5f);
    expectNear(f[1], {-0.307920f, 0.173205f, 0.3f}, 1e-5f);
    expectNear(f[2], {0.307920f, 0.173205f, 0.3f}, 1e-5f);
    expectNear(f[3], {0.307920f, -0.173205f, 0.3f}, 1e-5f);
    // The side edges of the frustum, toward the far plane, scaled by the plane normals' sines.
    expectNear(f[4], {-0.620300f, -0.348920f, 0.604343f}, 1e-5f);
    expectNear(f[5], {-0.620300f, 0.348920f, 0.604343f}, 1e-5f);
    expectNear(f[6], {0.620300f, 0.348920f, 0.604343f}, 1e-5f);
    expectNear(f[7], {0.620300f, -0.348920f, 0.604343f}, 1e-5f);
    // Width and height of the near plane, then half its diagonal: the root of 0.30792 squared plus
    // 0.173205 squared.
    expectNear(dims, {0.615840f, 0.346410f, 0.353290f}, 1e-5f);

    cam->transform().setPositionAndRotation({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    f = CameraController::CalculateViewFrustum(*cam, dims);
    expectNear(f[0], {1.3f, 1.826795f, 3.307920f}, 1e-5f);
    // The near corners are points and move with the camera, but the edges are directions: they
    // turn with it and ignore its position. The dimensions depend on neither.
    expectNear(f[4], {0.604343f, -0.348920f, 0.620300f}, 1e-5f);
    expectNear(dims, {0.615840f, 0.346410f, 0.353290f}, 1e-5f);
}

TEST(FollowClimbing, TheCameraConvergesBehindAndAboveAClimbingHero) {
    CameraGround g;
    g.steps(100);
    // The hero turns to a wall on its right and climbs it.
    g.hero->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    g.steps(100);
    // Following alone keeps its direction while the stick is centred.
    expectNear(g.cameraPosition(), followGoal(g, Vector3::forward()), 0.01f);

    g.holdClimbing();
    g.steps(2);
    EXPECT_TRUE(g.camera->playerClimbing);
    g.steps(200);
    // After its turn the hero faces +x, so the camera belongs on its -x side. Only the climb
    // brings it there; the turn alone did not.
    expectNear(g.cameraPosition(), followGoal(g, Vector3::right()), 0.01f);
    const Vector3 toChest = (heroPosition(g) + Vector3{0.0f, 1.0f, 0.0f} - g.cameraPosition()).normalized();
    EXPECT_GT(Vector3::Dot(g.cameraObject->transform().forward(), toChest), 0.9999f);
}

TEST(FollowLook, TheStickBlendsTheFollowDirectionBetweenTheHerosSideAndItsFacing) {
    CameraGround g;
    g.steps(100);
    // Otherwise the stick would turn the hero, and both the fixed pivot and the fixed axes used
    // below would be wrong.
    g.controller->setEnabled(false);  // the hero keeps facing +z
    g.t.input().setStick(1.0f, 0.0f);
    const Vector3 pivot = heroPosition(g) + Vector3{0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        const Transform& cam = g.cameraObject->transform();
        // Stick right: the hero's left side, blended toward its facing by how squarely the camera faces it
        // once it has turned a step's worth back toward level.
        const Quaternion turned = Quaternion::Slerp(cam.localRotation(), Quaternion::identity(), 0.02f);
        // The absolute value makes facing toward or away count alike. With a dot product of 0.5
        // the blend is (-0.5, 0, 0.5), which is not brought back to unit length.
        const float t =
            Mathf::Clamp01(std::fabs(Vector3::Dot(turned * Vector3::forward(), Vector3::forward())));
        const Vector3 side = -Vector3::right();
        const Vector3 vector2 = side + (Vector3::forward() - side) * t;
        Vector3 from = (pivot - cam.position()).normalized();
        // Flattened after normalising, so the vector is shorter than 1 whenever the camera is
        // above or below the pivot. Swapping the two steps would change the expected value.
        from.y = 0.0f;
        // A copy, because SmoothDamp updates the velocity it is given; using the camera's own
        // would advance it twice in this step.
        Vector3 velocity = g.camera->velocityLookDir;
        const Vector3 expected = Vector3::SmoothDamp(from, vector2, velocity, 0.5f, 0.02f);
        // The prediction must be complete by now, since the step moves the camera and changes the
        // velocity it was based on.
        g.steps(1);
        expectNear(g.camera->vector2, vector2, 1e-5f);
        expectNear(g.camera->lookDir, expected, 1e-5f);
    }
    g.steps(200);
    // The look direction turns to the hero's left, so the camera swings out to its right.
    EXPECT_LT(g.camera->lookDir.x, -0.02f);
    EXPECT_GT(g.cameraPosition().x, 0.1f);
    EXPECT_TRUE(g.cameraPosition().isFinite());
}

}  // namespace
}  // namespace ch::test
