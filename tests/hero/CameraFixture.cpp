/*
 * Builds the ground scene that the camera tests share and gives them short ways to drive it. The
 * constructor lays the ground and boxes, adds the game state and the hero rig, then adjusts the
 * camera and adds any criminals, all inside one build call. The pointers it stores belong to
 * objects of that scene.
 */
#include "CameraFixture.h"

#include <gtest/gtest.h>

#include "content/CameraContent.h"
#include "content/TemplateLibrary.h"
#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "contract/TemplateNames.h"
#include "game_state/GameManager.h"
#include "hero/CameraController.h"
#include "hero/DynamicCamera.h"
#include "hero/PadDetector.h"
#include "hero/WebMechanics.h"
#include "player_controller/PlayerController.h"
#include "support/SceneFixtures.h"

namespace ch::test {

CameraGround::CameraGround(const Setup& setup) {
    t.build([&](World& w) {
        buildGround(w, {200.0f, 1.0f, 200.0f});
        for (const Box& b : setup.boxes)
            boxes.push_back(&addBox(w, "Box", b.center, b.size));
        game = &w.createObject(ObjectNames::GameState).addComponent<GameManager>();
        buildHero(w, setup.hero);
        camera = rig.camera->getComponent<CameraController>();
        // The placement is measured at the authored field of view: the view effects stay off.
        if (auto* effects = rig.camera->getComponent<DynamicCamera>()) effects->setEnabled(false);
        if (!setup.gameCamera) {
            // Assigning empty records drops what the rig set up and brings back the records' own
            // defaults.
            camera->follow = {};
            camera->mouseOrbit = {};
        }
        for (const Vector3& p : setup.criminals)
            criminals.push_back(&buildLockOnDummy(w, p));
        // Without criminals the rig's lock-on tags and pointer stay as they were built.
        if (!criminals.empty()) {
            camera->lockingOn.lockingOnToTags.tagsToLockOnTo = {Tags::Criminal};
            camera->lockingOn.lockingOnToTags.arrowPointer = templateFor(w, TemplateNames::LockOnPointer);
        }
    });
    cameraObject = rig.camera;
    pad = camera->touchPad.get();
}

void CameraGround::holdLockOn(bool held, bool asAxis) {
    t.input().hold(InputButtons::Fire2, held);
    // Letting go clears the axis whatever asAxis says, so no earlier hold lingers.
    t.input().setAxis(InputButtons::Fire2, held && asAxis ? 1.0f : 0.0f);
}

void CameraGround::allowFirstPersonToggle() {
    camera->firstPerson.switchToFirstPersonIfInputButtonPressed = true;
}

void CameraGround::holdClimbing() {
    // Switched off first, so the controller's own updates do not work against the two flags set by
    // hand.
    controller->setEnabled(false);
    controller->currentlyClimbingWall = true;
    controller->finishedRotatingToWall = true;
}

Vector3 CameraGround::cameraPosition() const {
    return cameraObject->transform().position();
}

void expectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ch::test
