/*
 * Checks what the web's sensors report and when that lets a swing start or end. The tests build a
 * small street from a setup, advance it in physics steps of 0.02 s and read the sensors' public
 * fields. The rays choose the side and the attachment points from the distance to the walls; the
 * touch sensor holds a building contact for a short time and blocks the start of a swing
 * meanwhile. Input acts in physics steps, so the order of key changes and steps matters.
 */
#include <gtest/gtest.h>

#include "WebFixture.h"
#include "content/Layers.h"
#include "hero/WebMechanics.h"
#include "hero/WebRays.h"
#include "hero/WebTouch.h"
#include "platform/physics/BoxCollider.h"

using namespace ch;
using namespace ch::test;

namespace {

Vector3 pointOf(const Ref<SceneObject>& o) {
    return o->transform().position();
}

}  // namespace

// A wall 10 m away takes the web to its own side, one 25 m away to the opposite side: a left wall
// gives Left at 10 m and not at 25 m. The touching flags and distances name the wall's real side
// in both cases.
TEST(WebRays, TheWebGoesToTheSideTheBuildingsDistanceChooses) {
    struct Case {
        bool buildingOnTheLeft;
        float distance;
        bool left;
    } cases[] = {
        {false, 10.0f, false},
        {false, 25.0f, true},
        {true, 10.0f, true},
        {true, 25.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.buildingOnTheLeft ? "left" : "right") << " at " << c.distance);
        WebStreet::Setup setup;
        setup.buildings = {c.buildingOnTheLeft ? WebStreet::leftWall(c.distance)
                                               : WebStreet::rightWall(c.distance)};
        WebStreet s(setup);
        EXPECT_EQ(s.rays->Left, c.left);
        EXPECT_EQ(s.rays->Left_Touching, c.buildingOnTheLeft);
        EXPECT_EQ(s.rays->Right_Touching, !c.buildingOnTheLeft);
        EXPECT_NEAR(c.buildingOnTheLeft ? s.rays->Left_Distance : s.rays->Right_Distance, c.distance, 1e-3f);
        // The attachment point sits on the wall, at the rays' height.
        const Vector3 point = pointOf(c.buildingOnTheLeft ? s.rays->Left_Ray : s.rays->Right_Ray);
        const Vector3 origin = s.rays->transform().position();
        EXPECT_NEAR(point.x, c.buildingOnTheLeft ? -c.distance : c.distance, 1e-3f);
        EXPECT_NEAR(point.y, origin.y, 1e-3f);
    }
}

TEST(WebRays, ReachAndRestPoints) {
    // Within the rays' 35 m but beyond the reach sensor: the side is known, a swing cannot start.
    WebStreet::Setup far;
    far.buildings = {WebStreet::rightWall(25.0f)};
    WebStreet s(far);
    EXPECT_TRUE(s.rays->Right_Touching);
    EXPECT_FALSE(s.rays->Building_Detected);

    // Nothing within 35 m: both points wait at their rest places.
    WebStreet::Setup empty;
    empty.buildings = {WebStreet::rightWall(40.0f)};
    WebStreet none(empty);
    EXPECT_TRUE(none.rays->noBuildingsTouched);
    EXPECT_EQ(pointOf(none.rays->Left_Ray), pointOf(none.rays->leftDefault));
    EXPECT_EQ(pointOf(none.rays->Right_Ray), pointOf(none.rays->rightDefault));
}

TEST(WebRays, TheAttachmentPointsHoldStillDuringASwing) {
    WebStreet s(WebStreet::inTheAir());
    const Vector3 point = pointOf(s.rays->Right_Ray);
    const float distance = s.rays->Right_Distance;
    s.holdWeb();
    s.steps(40);
    ASSERT_TRUE(s.web->Webbing);
    // The hero must be more than 3 m from its start, or unmoved points would prove nothing.
    ASSERT_GT((s.hero->transform().position() - Vector3{0.0f, 12.0f, 0.0f}).magnitude(), 3.0f);
    EXPECT_EQ(pointOf(s.rays->Right_Ray), point);
    EXPECT_EQ(s.rays->Right_Distance, distance);
    s.releaseWeb();
    s.steps(2);
    EXPECT_NE(pointOf(s.rays->Right_Ray), point) << "after the let-go the rays follow the hero again";
}

TEST(WebTouch, PressedAgainstABuildingTheWebNeverStarts) {
    WebStreet::Setup setup;
    setup.hero = {6.7f, 0.05f, 0.0f};  // the wall is at x = 7
    WebStreet s(setup);
    ASSERT_TRUE(s.touch->Building_Detected);
    // The rays do have the building in reach, so the touch alone accounts for the web not
    // starting.
    ASSERT_TRUE(s.rays->Building_Detected);
    s.holdWeb();
    s.steps(10);
    EXPECT_FALSE(s.web->Webbing);

    // Stepping away, the touch holds for 0.2 s after the last contact, the key with it.
    s.hero->transform().setPosition({0.0f, 0.05f, 0.0f});
    // The key stays down throughout. 8 steps are 0.16 s, inside the hold; 4 more make 0.24 s, past
    // it, and the web starts without a new press.
    s.steps(8);
    EXPECT_TRUE(s.touch->Building_Detected);
    EXPECT_FALSE(s.web->Webbing);
    s.steps(4);
    EXPECT_FALSE(s.touch->Building_Detected);
    EXPECT_TRUE(s.web->Webbing);
}

TEST(WebTouch, ASwingAgainstABuildingEndsOnlyOnAReleaseAPhysicsStepSees) {
    WebStreet s(WebStreet::inTheAir());
    s.holdWeb();
    s.steps(3);
    s.touch->touchTime = 0.2f;  // the swing has brushed a wall
    s.steps(1);
    ASSERT_TRUE(s.touch->Building_Detected);
    ASSERT_TRUE(s.web->Webbing);

    // Released in a frame of no physics step: missed, the swing holds while the touch lasts.
    const double before = s.t->physicsStepCount();
    s.releaseWeb();
    // 1 ms is too short for a step, so the release passes unseen; the 19 ms frame completes the
    // 0.02 s, and its step finds the key already up.
    s.t.step(1, 0.001f);
    ASSERT_EQ(s.t->physicsStepCount(), before);
    s.t.step(1, 0.019f);
    EXPECT_TRUE(s.web->Webbing);
    int steps = 0;
    while (s.web->Webbing && steps < 30) {
        s.steps(1);
        ++steps;
    }
    EXPECT_FALSE(s.web->Webbing);
    EXPECT_FALSE(s.touch->Building_Detected) << "it ends once the touch has dropped";
    // 0.2 s of touch are 10 steps; one ran before the release and one in the 19 ms frame, which
    // leaves about 8.
    EXPECT_GE(steps, 8);
}

TEST(WebTouch, APoleCountsOnlyInTheAir) {
    for (const bool airborne : {true, false}) {
        SCOPED_TRACE(airborne ? "airborne" : "grounded");
        WebStreet s(airborne ? WebStreet::inTheAir() : WebStreet::Setup{});
        SceneObject* pole = nullptr;
        s.t.build([&](World& w) {
            pole = &w.createObject("StreetPole");
            pole->setTag(Tags::StreetProp);
            pole->setLayer(Layers::StreetProp);  // as the city's: no ground to the feet
            pole->transform().setPosition(s.hero->transform().position() + Vector3{0.3f, 1.0f, 0.0f});
            pole->addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({0.2f, 6.0f, 0.2f}); });
        });
        s.steps(2);
        EXPECT_EQ(s.touch->Prop_Detected, airborne);
        EXPECT_EQ(s.touch->Target_Prop == pole, airborne);
        pole->transform().setPosition({50.0f, 3.0f, 0.0f});
        // Two steps (0.04 s) are enough to drop the pole; it gets none of the 0.2 s hold of a
        // building contact.
        s.steps(2);
        EXPECT_FALSE(s.touch->Prop_Detected);
    }
}
