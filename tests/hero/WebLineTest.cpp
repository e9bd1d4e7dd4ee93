/*
 * Checks the visible web line and the sounds of a swing. WebLineStreet finds the line's mesh
 * through the web swing's rope pivot, and the tests hold or release the web key and watch that
 * mesh switch on and off. Tests of exact timing advance by frames of 1/60 s with t.step, the
 * others by physics steps with steps.
 */
#include <gtest/gtest.h>

#include "WebFixture.h"
#include "hero/BuildingDetection.h"
#include "hero/WebMechanics.h"
#include "hero/WebRays.h"
#include "platform/anim/Animator.h"
#include "platform/present/AudioSource.h"
#include "platform/present/LineRenderer.h"

using namespace ch;
using namespace ch::test;

namespace {

struct WebLineStreet : WebStreet {
    explicit WebLineStreet(const Setup& setup) : WebStreet(setup) {
        line = web->Rope_Pivot->getComponent<BuildingDetection>();
        mesh = line->Rope_Mesh.get();
    }
    // Reads the mesh object's own switch, not whether its parents are active.
    bool shown() const { return mesh->activeSelf(); }
    BuildingDetection* line = nullptr;
    SceneObject* mesh = nullptr;
};

}  // namespace

TEST(WebLine, ShowsFromTheHandToTheWallFromAMomentIntoTheSwing) {
    WebLineStreet s(WebStreet::inTheAir());
    EXPECT_FALSE(s.shown());
    s.holdWeb();
    s.t.step(6);  // 0.1 s at 60 frames per second
    EXPECT_TRUE(s.web->Webbing);
    EXPECT_FALSE(s.shown());
    // Twelve frames in total, 0.2 s: the line appears somewhere between 0.1 s and here.
    s.t.step(6);
    ASSERT_TRUE(s.shown());
    EXPECT_EQ(s.mesh->getComponent<Animator>()->getCurrentAnimatorStateInfo(0).name, "Web_Start");
    s.t.step(24);  // past the zip window, placed in the late step
    const auto& points = s.mesh->getComponent<LineRenderer>()->positions();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], s.line->Right_Web_Mesh_Pos->transform().position()) << "from the right hand";
    EXPECT_EQ(points[1], s.rays->Right_Ray->transform().position()) << "to the wall";
    EXPECT_EQ(s.mesh->transform().position(), points[0]);
    // DeltaAngle wraps around, so a roll of 359.9995 degrees counts as almost 0.
    EXPECT_NEAR(Mathf::DeltaAngle(s.mesh->transform().eulerAngles().z, 0.0f), 0.0f, 1e-3f);
    EXPECT_TRUE(s.line->Web_Start_Right->activeSelf());
    EXPECT_FALSE(s.line->Web_Start_Left->activeSelf());

    s.releaseWeb();
    s.t.step(2);
    EXPECT_FALSE(s.shown());
}

TEST(WebLine, HiddenWhileAPoleSwingPlays) {
    WebLineStreet s(WebStreet::inTheAir());
    s.holdWeb();
    s.steps(20);
    ASSERT_TRUE(s.shown());
    // The web key stays held, so the pole swing's state alone has to hide the line.
    s.animator->play("Prop_Swing_Left");
    s.steps(2);
    EXPECT_FALSE(s.shown());
}

TEST(WebLine, ShowsDuringAZipInTheAirOnly) {
    for (const bool grounded : {false, true}) {
        SCOPED_TRACE(grounded ? "zip from the ground" : "zip in the air");
        WebLineStreet s(grounded ? WebStreet::Setup{} : WebStreet::inTheAir(30.0f));
        // Ten held steps are 0.2 s, short enough for the release to become a zip.
        s.press(10);
        s.steps(1);
        if (grounded) {
            // The touchdown step ends the zip at once; its boost is still asked for.
            EXPECT_FALSE(s.web->Web_Zipped);
            EXPECT_EQ(s.boosts->requests, 1);
            EXPECT_FALSE(s.shown());
            continue;
        }
        ASSERT_TRUE(s.web->Web_Zipped);
        EXPECT_TRUE(s.shown());
        const auto& points = s.mesh->getComponent<LineRenderer>()->positions();
        ASSERT_EQ(points.size(), 2u);
        // rightWall(7.0f) centres a box 20 m wide at x = 17, so its face lies at 17 - 10 = 7.
        EXPECT_NEAR(points[1].x, 7.0f, 1e-3f) << "to the wall";
        while (s.web->Web_Zipped)
            s.steps(1);
        // Gives the line one step to react after the zip has cleared its flag.
        s.steps(1);
        EXPECT_FALSE(s.shown());
    }
}

TEST(WebLine, SoundsOnceASwing) {
    WebLineStreet s(WebStreet::inTheAir(30.0f));
    AudioSource& shot = *s.line->Web_Sound;
    AudioSource& whoosh = *s.web->Web_Move_Sound;
    for (int swing = 1; swing <= 2; ++swing) {
        s.press(60);  // past the swing clip's whoosh event
        // The count runs on across swings, so exactly one shot each means 1 and then 2. The whoosh
        // may sound more than once a swing and has only a lower bound.
        EXPECT_EQ(shot.playCount(), swing);
        ASSERT_TRUE(shot.clip);
        // rfind with position 0 can match only at the start, so a result of 0 means the name
        // begins with this prefix.
        EXPECT_EQ(shot.clip->name.rfind("WebShot", 0), 0u);
        EXPECT_GE(whoosh.playCount(), swing);
        ASSERT_TRUE(whoosh.clip);
        EXPECT_EQ(whoosh.clip->name.rfind("Whoosh", 0), 0u);
    }
}
