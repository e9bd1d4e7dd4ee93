/*
 * Sets up the objects behind camera lock-on and the first-person view. fitGameCamera writes
 * settings into the CameraController, which must already be on the rig's camera. Lock-on goes by
 * tag: the controller is given Tags::Criminal, the same tag buildLockOnDummy puts on its dummy,
 * and it gets the pointer template by name.
 */
#include "content/CameraContent.h"

#include <memory>

#include "content/HeroRig.h"
#include "content/TemplateLibrary.h"
#include "contract/CameraNames.h"
#include "contract/Layers.h"
#include "contract/Tags.h"
#include "contract/TemplateNames.h"
#include "hero/CameraController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch {

namespace {

// Each call makes a new material, so recolouring one object leaves the others alone.
void paint(SceneObject& o, const char* name, Color color) {
    auto material = std::make_shared<Material>(name);
    material->color = color;
    o.addComponent<Renderer>().setSharedMaterial(material);
}

}  // namespace

void buildLockOnPointer(World&, SceneObject& arrow) {
    // A trigger on the probe-ignored layer: drawn, but no wall for the camera and no ground for the hero.
    arrow.setLayer(Layers::IgnoreProbes);
    arrow.transform().setLocalScale({0.25f, 0.25f, 0.25f});
    arrow.transform().setRotation(Quaternion::Euler(45.0f, 0.0f, 45.0f));
    arrow.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setTrigger(true); });
    paint(arrow, "LockOnPointer", {1.0f, 0.85f, 0.1f});
}

void fitGameCamera(World& world, const HeroRig& rig) {
    // With no camera or no controller on it, nothing is changed and no crosshair is made.
    auto* camera = rig.camera ? rig.camera->getComponent<CameraController>() : nullptr;
    if (!camera) return;
    CameraController::LockingOnToTags& tags = camera->lockingOn.lockingOnToTags;
    tags.tagsToLockOnTo = {Tags::Criminal};
    tags.arrowPointer = templateFor(world, TemplateNames::LockOnPointer);
    tags.arrowPointerHeight = 0.2f;

    camera->firstPerson.switchToFirstPersonIfInputButtonPressed = true;
    SceneObject& crosshair = world.createObject(CameraNames::FirstPersonCrosshair, &rig.camera->transform());
    crosshair.setLayer(Layers::IgnoreProbes);
    // As a child of the camera the crosshair moves and turns with the view; at 0.5 away, its
    // radius of 0.004 spans about 0.9 degrees.
    crosshair.transform().setLocalPosition({0.0f, 0.0f, 0.5f});
    crosshair.addComponentWith<SphereCollider>([](SphereCollider& s) {
        s.setRadius(0.004f);
        s.setTrigger(true);
    });
    paint(crosshair, "Crosshair", Color::white());
    crosshair.setActive(false);
    // This replaces any earlier list and holds a plain pointer, so the crosshair must live as long
    // as the controller uses it.
    camera->firstPerson.objectsToEnableInFirstPerson = {&crosshair};
}

SceneObject& buildLockOnDummy(World& world, Vector3 position) {
    SceneObject& dummy = world.createObject(CameraNames::LockOnDummy);
    dummy.setTag(Tags::Criminal);
    dummy.setLayer(Layers::NPC);
    dummy.transform().setPosition(position);
    dummy.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
        // A height of 1.8 centred at 0.9 spans 0 to 1.8, which puts the feet at the object's
        // position.
        c.setRadius(0.35f);
        c.setHeight(1.8f);
        c.setCenter({0.0f, 0.9f, 0.0f});
    });
    paint(dummy, "Criminal", {0.2f, 0.25f, 0.3f});
    return dummy;
}

}  // namespace ch
