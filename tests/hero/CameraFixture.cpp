#include "CameraFixture.h"

#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/CameraController.h"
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
        if (!setup.gameCamera) {
            camera->follow = {};
            camera->mouseOrbit = {};
        }
    });
    cameraObject = rig.camera;
    pad = camera->touchPad.get();
}

void CameraGround::tapOrbitButton() {
    t.input().tap(InputButtons::Fire3);
    steps(1);
}

void CameraGround::holdClimbing() {
    controller->setEnabled(false);
    controller->currentlyClimbingWall = true;
    controller->finishedRotatingToWall = true;
}

Vector3 CameraGround::cameraPosition() const {
    return cameraObject->transform().position();
}

}  // namespace ch::test
