/*
 * Creates the game's camera behind the hero and links it to a `CameraController`, which gets the
 * hero to watch and a touch pad, a child of the camera, to read.
 */
#include "content/HeroRigParts.h"
#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "hero/CameraController.h"
#include "hero/PadDetector.h"
#include "platform/core/World.h"
#include "platform/present/Camera.h"

namespace ch::hero_rig {

SceneObject& buildCameraRig(World& w, SceneObject& hero, Vector3 heroPosition, Quaternion heroRotation) {
    SceneObject& cam = w.createObject(ObjectNames::HeroCamera);
    cam.setTag(Tags::MainCamera);
    // The offset is turned with the hero, so the camera starts behind it whichever way it faces.
    // Tilted down 12 degrees from 2.5 up and 5 back, its line of sight passes about 1.4 above the
    // hero's origin.
    cam.transform().setPosition(heroPosition + heroRotation * Vector3{0.0f, 2.5f, -5.0f});
    cam.transform().setRotation(heroRotation * Quaternion::Euler(12.0f, 0.0f, 0.0f));
    cam.addComponentWith<Camera>([](Camera& c) {
        c.fieldOfView = 60.0f;
        c.nearClipPlane = 0.3f;
        c.farClipPlane = 1000.0f;
    });
    SceneObject& pad = w.createObject("TouchPad", &cam.transform());
    PadDetector& padDetector = pad.addComponent<PadDetector>();
    cam.addComponentWith<CameraController>([&](CameraController& c) {
        c.player = &hero;
        c.touchPad = &padDetector;
        // The game orbits all the time: the look pad turns it while swinging or climbing, the stick
        // otherwise.
        c.follow.alwaysFollow = false;
        c.mouseOrbit.alwaysMouseOrbit = true;
    });
    return cam;
}

}  // namespace ch::hero_rig
