#include <gtest/gtest.h>

#include "FrameBoostProbe.h"
#include "content/City.h"
#include "hero/GroundDetection.h"
#include "hero/PropSwingMechanics.h"
#include "hero/RopeMechanics.h"
#include "hero/WebMechanics.h"
#include "hero/WebTouch.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "player_controller/PlayerController.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The hero falling past a street pole that stands right beside it, on an empty street.
struct PoleStreet : ProbedStreet {
    explicit PoleStreet(float height = 4.0f, Vector3 poleFoot = {0.3f, 0.0f, 0.0f})
        : ProbedStreet(farFromWalls(height)) {
        t.build([&](World& w) { pole = &buildStreetPole(w, poleFoot); });
        swing = hero->getComponent<PropSwingMechanics>();
        poleCollider = pole->getComponent<Collider>();
    }
    /// Runs until the swing starts, at most `limit` frames; returns whether it did.
    bool untilSwinging(int limit = 10) {
        for (int i = 0; i < limit && !swing->Prop_Swinging; ++i)
            steps(1);
        return swing->Prop_Swinging;
    }
    SceneObject* pole = nullptr;
    Collider* poleCollider = nullptr;
    PropSwingMechanics* swing = nullptr;
};

}  // namespace

TEST(PoleSwing, StartConditions) {
    struct Case {
        const char* name;
        float height;
        bool colliderOn;
        float propTime;
        bool starts;
    } cases[] = {
        {"airborne beside a pole", 4.0f, true, 0.0f, true},
        {"standing beside a pole", 0.05f, true, 0.0f, false},
        {"pole collider off", 4.0f, false, 0.0f, false},
        {"cooling down", 4.0f, true, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoleStreet s(c.height);
        s.poleCollider->setEnabled(c.colliderOn);
        s.swing->Prop_Time = c.propTime;
        EXPECT_EQ(s.untilSwinging(), c.starts);
        if (!c.starts) {
            EXPECT_FALSE(s.swing->Swung);
        }
    }
}

TEST(PoleSwing, APoleTouchedInTheAirStartsNoSwingAfterTheLanding) {
    PoleStreet s;
    s.swing->Prop_Time = 5.0f;  // touched while the last swing cools down
    s.steps(3);
    ASSERT_TRUE(s.touch->Prop_Detected);
    s.land();
    s.swing->Prop_Time = 0.0f;
    s.steps(5);
    EXPECT_FALSE(s.swing->Prop_Swinging) << "standing beside the pole";
    EXPECT_FALSE(s.touch->Prop_Detected);
    s.hero->transform().setPosition({0.0f, 4.0f, 0.0f});
    EXPECT_TRUE(s.untilSwinging()) << "in the air again, the same pole swings";
}

TEST(PoleSwing, Timeline) {
    PoleStreet s;
    const float fallSpeed = s.web->Rope_Fall_Speed;
    const float ropeSpeed = s.rope->Rope_Speed;
    ASSERT_TRUE(s.untilSwinging());
    // On the pole: snapped onto it, the controller and the capsule off, low gravity, no web key.
    s.steps(1);
    const Vector3 at = s.hero->transform().position();
    EXPECT_NEAR(at.x, 0.3f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_FALSE(s.controller->enabled());
    EXPECT_FALSE(s.hero->getComponent<CharacterBody>()->enabled());
    EXPECT_EQ(s.controller->gravity, PropSwingMechanics::kSwingGravity);
    EXPECT_FALSE(s.web->Allow_Web_Input_1);
    EXPECT_TRUE(s.swing->Swung);
    EXPECT_EQ(s.web->Rope_Fall_Speed, fallSpeed + 2.0f) << "the swing's speed bonus, once";
    EXPECT_EQ(s.rope->Rope_Speed, ropeSpeed + 4.0f);

    // 0.2 s on the pole (plus the frame that ends it), then the release.
    int swingFrames = 1;
    while (s.swing->Prop_Swinging && swingFrames < 30) {
        s.steps(1);
        ++swingFrames;
    }
    EXPECT_GE(swingFrames, 10);
    EXPECT_LE(swingFrames, 12);
    const int boostsBefore = s.probe->requests;
    s.steps(1);
    EXPECT_TRUE(s.controller->enabled());
    EXPECT_TRUE(s.hero->getComponent<CharacterBody>()->enabled());
    EXPECT_EQ(s.probe->requests, boostsBefore + 1) << "the release asks for the extra jump";
    EXPECT_EQ(s.controller->movement.forwardSpeed, PropSwingMechanics::kLetGoSpeed);
    EXPECT_EQ(s.controller->movement.sideSpeed, PropSwingMechanics::kLetGoSpeed);
    EXPECT_TRUE(s.poleCollider->enabled()) << "a short swing leaves the pole its collider";

    // The let-go speed holds 0.1 s; the web key is back after 0.4 s; a new swing only after 0.3 s.
    float since = 0.02f;
    bool webBackEarly = false, startedEarly = false;
    while (since < 0.38f) {
        if (since > 0.13f) {
            EXPECT_LE(s.swing->Setting_Let_Go_Force, 0.0f);
        }
        webBackEarly |= s.web->Allow_Web_Input_1;
        startedEarly |= since < 0.28f && s.swing->Prop_Swinging;
        s.steps(1);
        since += 0.02f;
    }
    EXPECT_FALSE(webBackEarly);
    EXPECT_FALSE(startedEarly);
    s.steps(2);
    EXPECT_TRUE(s.web->Allow_Web_Input_1);
    s.swing->Prop_Swinging = false;
    s.steps(6);
    EXPECT_EQ(s.controller->gravity, PropSwingMechanics::kDefaultGravity) << "gravity 20 from 0.5 s on";
}

TEST(PoleSwing, ASlowFrameSwitchesThePoleOffOnlyUntilTheRelease) {
    PoleStreet s;
    ASSERT_TRUE(s.untilSwinging());
    s.t.step(1, 0.3f);  // one slow frame uses up the collider's 0.3 s
    s.t.step(1, 0.02f);
    EXPECT_FALSE(s.poleCollider->enabled()) << "the hero is not caught on the pole";
    EXPECT_FALSE(s.swing->Prop_Swinging);
    s.steps(1);
    EXPECT_TRUE(s.poleCollider->enabled()) << "the release gives the pole its collider back";

    // After the cool-down the same pole starts the next swing.
    s.hero->transform().setPosition({0.0f, 4.0f, 0.0f});
    s.steps(16);
    s.hero->transform().setPosition({0.0f, 4.0f, 0.0f});
    EXPECT_TRUE(s.untilSwinging(20));
}

TEST(PoleSwing, WithNeitherSideSensorTheSwingRunsWithoutItsAnimation) {
    PoleStreet s;
    s.swing->Prop_Left_Detect = nullptr;
    s.swing->Prop_Right_Detect = nullptr;
    ASSERT_TRUE(s.untilSwinging());
    s.steps(3);
    EXPECT_TRUE(s.swing->Prop_Swinging);
    EXPECT_EQ(s.heroState().rfind("Prop_Swing", 0), std::string::npos);
}

TEST(PoleSwing, ATouchdownOrAWebSwingClearsSwung) {
    PoleStreet s;
    ASSERT_TRUE(s.untilSwinging());
    s.steps(15);
    EXPECT_TRUE(s.swing->Swung);
    s.steps(60);  // thrown up by the release, the hero is falling again
    EXPECT_TRUE(s.swing->Swung);
    // After a pole swing the web swing leaves the air speeds alone: the throw's speed carries the
    // hero until the touchdown, as a web swing's does.
    EXPECT_EQ(s.controller->movement.forwardSpeed, PropSwingMechanics::kLetGoSpeed);
    s.land();
    ASSERT_TRUE(s.ground->isGrounded);
    EXPECT_FALSE(s.swing->Swung);
    EXPECT_LT(s.controller->movement.forwardSpeed, PropSwingMechanics::kLetGoSpeed);
}
