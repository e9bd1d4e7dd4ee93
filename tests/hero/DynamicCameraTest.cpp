#include <gtest/gtest.h>

#include "WebFixture.h"
#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/CameraConnector.h"
#include "hero/CameraFollow.h"
#include "hero/DynamicCamera.h"
#include "hero/GroundDetection.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"
#include "world/CarDetection.h"

using namespace ch;
using namespace ch::test;

namespace {

struct View {
    explicit View(WebStreet& s)
        : effects(s.rig.camera->getComponent<DynamicCamera>()),
          camera(s.rig.camera->getComponent<Camera>()),
          rig(s.rig.camera->getComponent<Animator>()),
          fog(s.t->presentation().renderSettings.fog) {}
    DynamicCamera* effects;
    Camera* camera;
    Animator* rig;
    bool& fog;
};

}  // namespace

// The view's target by the hero's state, and the ease toward it: a smoothing of about 0.7 s whose
// value reaches the camera one frame late.
TEST(DynamicCamera, FieldOfViewTargets) {
    struct Case {
        const char* what;
        bool fightCam, sprint, swing;
        float target;
    } cases[] = {
        {"standing", false, false, false, 58.0f},
        {"sprinting", false, true, false, 67.0f},
        {"mission fight", true, true, false, 56.0f},
        {"swinging", false, false, true, 64.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebStreet s(c.swing ? WebStreet::inTheAir() : WebStreet::Setup{});
        View v(s);
        s.steps(5);
        v.effects->fightCam = c.fightCam;
        s.t.input().setStick(0.0f, c.sprint ? 1.0f : 0.0f);
        s.t.input().hold(InputButtons::Sprint, c.sprint);
        if (c.swing) s.holdWeb();
        s.steps(1);
        EXPECT_EQ(s.web->Webbing, c.swing);
        EXPECT_FLOAT_EQ(v.effects->Target_FOV, c.target);
        EXPECT_EQ(v.rig->getBool(CameraRigNames::Move), c.sprint && !c.fightCam);
        EXPECT_EQ(v.rig->getBool(CameraRigNames::Fight), c.fightCam);
        if (c.swing) continue;
        // From the authored 56: a third of the way after 0.2 s, nearly there after 2 s.
        const float before = v.effects->Current_FOV;
        s.steps(1);
        EXPECT_FLOAT_EQ(v.camera->fieldOfView, before) << "a frame behind";
        s.steps(9);
        const float share = (v.effects->Current_FOV - 56.0f) / (c.target - 56.0f + 1e-6f);
        if (c.target != 56.0f) {
            EXPECT_GT(share, 0.1f);
            EXPECT_LT(share, 0.5f);
        }
        s.steps(90);
        EXPECT_NEAR(v.effects->Current_FOV, c.target, 0.5f);
    }
}

// The far clip: 199 on the street, 350 in the air and on a roof above 67 m, each set once per
// change; the first far view switches the fog on for good.
TEST(DynamicCamera, FarClipAndFog) {
    WebStreet s;
    View v(s);
    s.steps(2);
    EXPECT_FLOAT_EQ(v.camera->farClipPlane, DynamicCamera::kNearClip);
    EXPECT_FALSE(v.fog);
    s.hero->transform().setPosition({0.0f, 8.0f, 0.0f});
    s.steps(2);
    EXPECT_FLOAT_EQ(v.camera->farClipPlane, DynamicCamera::kFarClip);
    EXPECT_TRUE(v.fog);
    EXPECT_EQ(v.rig->getNextAnimatorStateInfo(0).name, CameraRigNames::Air);
    s.land();
    s.steps(2);
    EXPECT_FLOAT_EQ(v.camera->farClipPlane, DynamicCamera::kNearClip);
    EXPECT_TRUE(v.fog) << "never switched off";
    v.camera->farClipPlane = 500.0f;
    s.steps(5);
    EXPECT_FLOAT_EQ(v.camera->farClipPlane, 500.0f) << "set once per change";

    WebStreet::Setup roof;
    roof.hero = {0.0f, 70.05f, 0.0f};
    roof.buildings = {{{0.0f, 35.0f, 0.0f}, {20.0f, 70.0f, 20.0f}}};
    WebStreet high(roof);
    View h(high);
    high.steps(30);
    ASSERT_TRUE(GroundDetection::reportsGround(high.web->Secondary_Ground_Detector.get()));
    EXPECT_FLOAT_EQ(h.camera->farClipPlane, DynamicCamera::kFarClip);
}

// The rig hangs under the hero-following point while a car is under the hero; its follower keeps to
// the hero only while the stick is pushed.
TEST(CameraRig, ConnectorAndFollower) {
    WebStreet s;
    s.steps(2);
    SceneObject* connector = s.t->find("CameraConnector");
    SceneObject* follower = s.t->find("CameraFollow");
    ASSERT_TRUE(connector && follower);
    const CameraConnector& c = *connector->getComponent<CameraConnector>();
    EXPECT_EQ(connector->transform().parent(), &c.Player_Manage->transform());
    auto* car = s.web->Secondary_Ground_Detector->getComponent<CarDetection>();
    ASSERT_NE(car, nullptr);
    car->Car_Found = true;
    s.steps(1);
    EXPECT_EQ(connector->transform().parent(), &c.Player_Follow_Pos->transform());
    car->Car_Found = false;
    s.steps(1);
    EXPECT_EQ(connector->transform().parent(), &c.Player_Manage->transform());

    const Vector3 start = follower->transform().position();
    EXPECT_LT((start - s.hero->transform().position()).magnitude(), 0.1f);
    s.hero->transform().setPosition({3.0f, 0.05f, 0.0f});
    s.steps(3);
    EXPECT_LT((follower->transform().position() - start).magnitude(), 1e-5f) << "stick centred";
    s.t.input().setStick(0.0f, 1.0f);
    s.steps(1);
    EXPECT_LT((follower->transform().position() - s.hero->transform().position()).magnitude(), 1e-4f);
}
