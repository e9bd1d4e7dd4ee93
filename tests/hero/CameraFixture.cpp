#include "CameraFixture.h"

#include "content/Layers.h"
#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/CameraController.h"
#include "hero/PadDetector.h"
#include "hero/WebMechanics.h"
#include "platform/physics/BoxCollider.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

CameraGround::CameraGround(const Setup& setup) {
    Layers::registerNames(t->physics());
    t.build([&](World& w) {
        SceneObject& ground = w.createObject("Ground");
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        ground.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({200.0f, 1.0f, 200.0f}); });
        for (const Box& b : setup.boxes) {
            SceneObject& o = w.createObject("Box");
            o.transform().setPosition(b.center);
            o.addComponentWith<BoxCollider>([&](BoxCollider& c) { c.setSize(b.size); });
            boxes.push_back(&o);
        }
        game = &w.createObject(ObjectNames::GameState).addComponent<GameManager>();
        rig = buildHeroRig(w, setup.hero);
        camera = rig.camera->getComponent<CameraController>();
        if (!setup.gameCamera) {
            camera->follow = {};
            camera->mouseOrbit = {};
        }
    });
    hero = rig.root;
    cameraObject = rig.camera;
    controller = hero->getComponent<PlayerController>();
    web = hero->getComponent<WebMechanics>();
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
