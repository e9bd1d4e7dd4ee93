/*
 * Runs the hero's camera in a simulated ground scene and checks when first person starts and ends,
 * where the eye sits, how the body follows the look, how crouching lowers the eye and which
 * objects the mode switches. Each test builds its own CameraGround, sets the camera's public
 * records, feeds input as button taps, keys or the look pad, and then advances a counted number of
 * 0.02 s steps. The counts matter, because a press is only stored at first and changes the mode in
 * the following step. Several tests compare the controller's own first-person state with the
 * camera's, since the two can differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CameraFixture.h"
#include "contract/InputNames.h"
#include "hero/CameraController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "player_controller/PlayerController.h"

namespace ch::test {
namespace {

/// A fixture whose "Fire3" toggles only first person.
void firstPersonOnFire3(CameraGround& g) {
    g.allowFirstPersonToggle();
    // The orbit toggle listens to "Fire3" as well, so leaving it on would let one press switch
    // both modes.
    g.camera->mouseOrbit.switchToMouseOrbitIfInputButtonPressed = false;
}

// Uses the current, possibly still easing, eye height and leaves out cameraDistance, so it fits
// only tests that keep the eye straight above the hero.
Vector3 eyePoint(const CameraGround& g) {
    return g.hero->transform().position() + Vector3{0.0f, g.camera->firstPersonCameraHeight, 0.0f};
}

TEST(CameraFirstPerson, Fire3TogglesItFromTheNextPhysicsStepOnceItsSwitchIsOn) {
    CameraGround g;
    // With the orbit toggle off too, the tap below has nothing to switch, which shows that first
    // person needs its own switch.
    g.camera->mouseOrbit.switchToMouseOrbitIfInputButtonPressed = false;
    g.steps(5);
    g.tapStep(InputButtons::Fire3);
    g.steps(3);
    EXPECT_FALSE(g.camera->inFirstPersonMode) << "off with the defaults";
    EXPECT_FALSE(g.camera->firstPersonStart);
    EXPECT_FALSE(g.controller->inFirstPersonMode);

    firstPersonOnFire3(g);
    g.tapStep(InputButtons::Fire3);
    EXPECT_TRUE(g.camera->firstPersonStart);
    EXPECT_FALSE(g.camera->inFirstPersonMode) << "the press counts from the next physics step";
    EXPECT_FALSE(g.controller->inFirstPersonMode);
    g.steps(1);
    EXPECT_TRUE(g.camera->inFirstPersonMode);
    EXPECT_TRUE(g.controller->inFirstPersonMode);
    EXPECT_FLOAT_EQ(g.camera->firstPersonCameraHeight, 1.15f);
    expectNear(g.cameraPosition(), eyePoint(g), 1e-5f);

    // Leaving takes the same path as entering: the tap stores the press and the extra step applies
    // it.
    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    EXPECT_FALSE(g.camera->inFirstPersonMode);
    EXPECT_FALSE(g.controller->inFirstPersonMode);
}

TEST(CameraFirstPerson, TheLookTurnsTheViewAndTheBodyFollowsItsYaw) {
    CameraGround g;
    firstPersonOnFire3(g);
    g.steps(5);
    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    ASSERT_TRUE(g.camera->inFirstPersonMode);

    g.t.input().setLookPad(false, {1.0f, 0.0f});
    g.steps(5);
    // Clearing the pad before the sixth step keeps the total at five steps' worth, 5 x 4 = 20
    // degrees, while the body is checked against the same yaw.
    g.t.input().setLookPad(false, {});
    g.steps(1);
    EXPECT_NEAR(g.camera->xFpDeg, 20.0f, 1e-3f) << "200 x 0.02 degrees per step at full look";
    EXPECT_TRUE(g.camera->goneThroughFirstPersonUpdate);
    EXPECT_NEAR(g.cameraObject->transform().eulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(g.hero->transform().eulerAngles().y, 20.0f, 1e-3f);
    expectNear(g.cameraPosition(), eyePoint(g), 1e-4f);

    // A pitch pushed to 200 folds back to 160 and is held at the limit of 68; so is the second pitch.
    g.camera->yFpDeg = g.camera->yFpDeg2 = 190.0f;
    // Dividing by 2.4 makes one step add 10 degrees, so 190 becomes 200 and passes the half turn
    // where the fold applies.
    g.t.input().setLookPad(false, {0.0f, -10.0f / 2.4f});
    g.steps(1);
    EXPECT_FLOAT_EQ(g.camera->yFpDeg, 68.0f);
    EXPECT_FLOAT_EQ(g.camera->yFpDeg2, 68.0f);
    EXPECT_TRUE(g.cameraPosition().isFinite());
}

// The first two flags are settings to apply; firstPerson is the mode expected of the camera, not
// an input.
struct PermanentCase {
    const char* name;
    bool alwaysFollow, alwaysMouseOrbit, firstPerson;
};

class PermanentFirstPerson : public testing::TestWithParam<PermanentCase> {};

TEST_P(PermanentFirstPerson, HoldsOnlyWithoutPermanentFollowOrOrbit) {
    const PermanentCase& c = GetParam();
    CameraGround g;
    g.camera->firstPerson.alwaysUseFirstPerson = true;
    // Both settings are written in every case, so the records' defaults cannot decide the result.
    g.camera->follow.alwaysFollow = c.alwaysFollow;
    g.camera->mouseOrbit.alwaysMouseOrbit = c.alwaysMouseOrbit;
    g.steps(3);
    EXPECT_EQ(g.camera->inFirstPersonMode, c.firstPerson);
    EXPECT_EQ(g.controller->inFirstPersonMode, true)
        << "the controller's own mode takes the setting as it is";
}

INSTANTIATE_TEST_SUITE_P(Cases, PermanentFirstPerson,
                         testing::Values(PermanentCase{"WhileFollowing", true, false, false},
                                         PermanentCase{"Alone", false, false, true},
                                         PermanentCase{"WhileOrbiting", false, true, false}),
                         [](const testing::TestParamInfo<PermanentCase>& info) {
                             // The name becomes part of the test's name, so GoogleTest needs it
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// orbitStartsOn is the setting under test; firstPerson is the result expected of both the camera
// and the controller.
struct StartCase {
    const char* name;
    bool orbitStartsOn, firstPerson;
};

class FirstPersonAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(FirstPersonAtStart, StartsOnUnlessTheOrbitToggleStartsOn) {
    const StartCase& c = GetParam();
    CameraGround g;
    // Loops over addresses because the flags themselves must change. The camera and the controller
    // each get the toggle and its starting state, so only the orbit setting differs between the
    // cases.
    for (auto* fp : {&g.camera->firstPerson.switchToFirstPersonIfInputButtonPressed,
                     &g.camera->firstPerson.startOffInFirstPersonModeForSwitching,
                     &g.controller->movement.firstPerson.switchToFirstPersonIfInputButtonPressed,
                     &g.controller->movement.firstPerson.startOffInFirstPersonModeForSwitching})
        *fp = true;
    // When both toggles ask to start on, the orbit wins and neither the camera nor the controller
    // begins in first person.
    g.camera->mouseOrbit.startOffMouseOrbitingForSwitching = c.orbitStartsOn;
    g.steps(2);
    EXPECT_EQ(g.controller->firstPersonStart, c.firstPerson);
    EXPECT_EQ(g.controller->inFirstPersonMode, c.firstPerson);
    EXPECT_EQ(g.camera->inFirstPersonMode, c.firstPerson);
    EXPECT_EQ(g.camera->mouseOrbitButtonPressed, c.orbitStartsOn);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPersonAtStart,
                         testing::Values(StartCase{"FirstPerson", false, true},
                                         StartCase{"Orbiting", true, false}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CameraFirstPersonCrouch, TheEyeHeightEasesDownWithTheHerosCrouchAndBack) {
    CameraGround g;
    g.steps(20);
    EXPECT_FLOAT_EQ(g.camera->firstPersonCameraHeight, 1.15f);
    // Each tap flips the crouch: the first pass goes down to 1.15 x 0.7 = 0.805 and the second
    // returns to 1.15.
    for (float goal : {1.15f * 0.7f, 1.15f}) {
        g.t.input().tapKey(KeyCode::CrouchA);
        g.steps(1);
        ASSERT_EQ(g.controller->crouching, goal < 1.15f);
        EXPECT_FALSE(g.camera->crouching) << "the camera's own keys are off while it follows the hero";
        for (int i = 0; i < 10; ++i) {
            const float before = g.camera->firstPersonCameraHeight;
            g.steps(1);
            // A step closes 8 x 0.02 = 16% of the remaining gap. From 1.15 toward 0.805 that is
            // 0.345 x 0.16 = 0.0552. Reading the height before each step keeps rounding errors
            // from adding up.
            ASSERT_NEAR(g.camera->firstPersonCameraHeight, before + (goal - before) * 8.0f * 0.02f, 1e-5f);
        }
        // After 100 steps 0.84^100 of the gap is left, far below the tolerance.
        g.steps(100);
        EXPECT_NEAR(g.camera->firstPersonCameraHeight, goal, 1e-4f);
    }
}

TEST(CameraFirstPersonCrouch, TheCamerasOwnCrouchStandsUpOnlyWithHeadRoom) {
    CameraGround::Setup setup;
    // A low slab parked away; brought over the first-person point, one metre behind the hero.
    setup.boxes = {{{0.0f, 1.0f, 50.0f}, {0.6f, 0.1f, 0.6f}}};
    CameraGround g(setup);
    // Stops the camera from copying the hero's crouch, so its own keys work and its own head room
    // check decides.
    g.camera->firstPerson.crouching.crouchWithPlayerIfPossible = false;
    g.camera->firstPerson.cameraDistance = 1.0f;
    g.steps(5);
    g.t.input().tapKey(KeyCode::CrouchB);
    g.steps(100);
    ASSERT_TRUE(g.camera->crouching);
    EXPECT_NEAR(g.camera->firstPersonCameraHeight, 0.805f, 1e-4f);

    const Vector3 hero = g.hero->transform().position();
    // The slab spans 0.95 to 1.05 above the hero's feet, between the crouched eye at 0.805 and the
    // standing eye at 1.15, so it blocks only the way up.
    g.boxes[0]->transform().setPosition(hero + Vector3{0.0f, 1.0f, -1.0f});
    g.t.input().tapKey(KeyCode::CrouchB);
    g.steps(1);
    EXPECT_TRUE(g.camera->crouching) << "no room to stand";

    g.boxes[0]->transform().setPosition({0.0f, 1.0f, 50.0f});
    // The refused press left the camera crouching, so this one asks to stand again, now with
    // nothing overhead.
    g.t.input().tapKey(KeyCode::CrouchB);
    g.steps(1);
    EXPECT_FALSE(g.camera->crouching);
    g.steps(100);
    EXPECT_NEAR(g.camera->firstPersonCameraHeight, 1.15f, 1e-4f);
}

TEST(CameraFirstPersonObjects, SwitchOncePerEntryAndExitAndAnEmptySlotIsReportedOncePerEntry) {
    CameraGround g;
    SceneObject *shown = nullptr, *hidden = nullptr, *gone = nullptr;
    g.t.build([&](World& w) {
        shown = &w.createObject("Crosshair");
        shown->setActive(false);
        hidden = &w.createObject("Body");
        gone = &w.createObject("Gone");
    });
    g.camera->firstPerson.objectsToEnableInFirstPerson = {shown, Ref<SceneObject>{}};
    g.camera->firstPerson.objectsToDisableInFirstPerson = {hidden, gone};
    // Removed after it was listed, so its slot refers to an object that no longer exists, while
    // the other list holds a slot that was never filled.
    g.t->remove(*gone);
    firstPersonOnFire3(g);
    const std::string line = "<color=red>The gameObject: </color>\"\"<color=red> does not exist</color>";
    // Counts over the whole log, so the expected numbers add up from entry to entry: 0, 2, 2, 4.
    auto reports = [&] { return std::count(g.t.log().begin(), g.t.log().end(), line); };

    g.steps(3);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(reports(), 0);

    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(reports(), 2) << "the removed object and the empty slot";
    // Set against the mode by hand: if the lists were applied in every step, the object would be
    // switched off again.
    hidden->setActive(true);
    g.steps(5);
    EXPECT_TRUE(hidden->activeSelf()) << "switched on entry only";
    EXPECT_EQ(reports(), 2);

    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(reports(), 2) << "leaving reports nothing";
    // The same check for leaving: the object has to stay on although first person is over.
    shown->setActive(true);
    g.steps(5);
    EXPECT_TRUE(shown->activeSelf()) << "switched on exit only";

    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    EXPECT_EQ(reports(), 4);
}

}  // namespace
}  // namespace ch::test
