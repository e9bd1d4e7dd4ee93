#include "content/HeroRig.h"

#include <string>

#include "content/HeroAnimations.h"
#include "content/Layers.h"
#include "hero/CameraController.h"
#include "hero/DragEnemyDetection.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/GroundDetection.h"
#include "hero/HeightTrack.h"
#include "hero/SideDetector.h"
#include "hero/SimpleGroundDetection.h"
#include "hero/StreetPropDetector.h"
#include "hero/SurfaceDetection.h"
#include "hero/WallDetection.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Camera.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.27f;  // small enough for the wall probes to reach past it

/// A child of the hero holding one trigger volume on the probe-ignored layer.
SceneObject& sensor(World& w, SceneObject& hero, const char* name, Vector3 localPos) {
    SceneObject& o = w.createObject(name, &hero.transform());
    o.setLayer(Layers::IgnoreProbes);
    o.transform().setLocalPosition(localPos);
    return o;
}

void boxTrigger(SceneObject& o, Vector3 size) {
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) {
        b.setSize(size);
        b.setTrigger(true);
    });
}

void sphereTrigger(SceneObject& o, float radius) {
    o.addComponentWith<SphereCollider>([&](SphereCollider& s) {
        s.setRadius(radius);
        s.setTrigger(true);
    });
}

struct Sensors {
    EnemyDetection* enemy = nullptr;
    SimpleGroundDetection* fightGround = nullptr;
};

Sensors buildSensors(World& w, SceneObject& hero) {
    Sensors s;
    SceneObject& ground = sensor(w, hero, "GroundDetector", {0.0f, 0.0f, 0.0f});
    ground.setTag(Tags::GroundDetector);
    boxTrigger(ground, {0.4f, 0.3f, 0.4f});
    ground.addComponentWith<GroundDetection>([&](GroundDetection& g) {
        g.playerController = &hero;
        g.secondaryDetection = true;
    });

    SceneObject& fightGround = sensor(w, hero, "FightGroundDetector", {0.0f, 0.0f, 0.0f});
    boxTrigger(fightGround, {0.4f, 0.3f, 0.4f});
    s.fightGround = &fightGround.addComponent<SimpleGroundDetection>();

    SceneObject& enemy = sensor(w, hero, "EnemyDetector", {0.0f, 1.0f, 1.5f});
    boxTrigger(enemy, {1.5f, 1.8f, 3.0f});
    s.enemy = &enemy.addComponent<EnemyDetection>();

    SceneObject& surface = sensor(w, hero, "SurfaceDetector", {0.0f, 1.0f, 0.0f});
    sphereTrigger(surface, 18.0f);  // web reach
    surface.addComponent<SurfaceDetection>();

    for (auto [name, x] : {std::pair{"LeftSideDetector", -0.7f}, {"RightSideDetector", 0.7f}}) {
        SceneObject& side = sensor(w, hero, name, {x, 1.0f, 0.0f});
        boxTrigger(side, {0.6f, 1.2f, 1.0f});
        side.addComponent<SideDetector>();
    }
    for (auto [name, x] : {std::pair{"LeftPropDetector", -2.0f}, {"RightPropDetector", 2.0f}}) {
        SceneObject& prop = sensor(w, hero, name, {x, 1.5f, 1.0f});
        boxTrigger(prop, {3.0f, 3.0f, 3.0f});
        prop.addComponent<StreetPropDetector>();
    }
    SceneObject& wall = sensor(w, hero, "WallDetector", {0.0f, 1.0f, 0.0f});
    sphereTrigger(wall, 0.8f);
    wall.addComponent<WallDetection>();

    sensor(w, hero, "HeightTracker", {0.0f, 0.0f, 0.0f}).addComponent<HeightTrack>();

    SceneObject& drag = sensor(w, hero, "DragEnemyDetector", {0.0f, 1.0f, 10.0f});
    boxTrigger(drag, {6.0f, 4.0f, 20.0f});
    drag.addComponent<DragEnemyDetection>();
    return s;
}

SceneObject& buildCamera(World& w, Vector3 heroPosition, Quaternion heroRotation) {
    SceneObject& cam = w.createObject("PlayerCamera");
    cam.setTag(Tags::MainCamera);
    cam.transform().setPosition(heroPosition + heroRotation * Vector3{0.0f, 2.5f, -5.0f});
    cam.transform().setRotation(heroRotation * Quaternion::Euler(12.0f, 0.0f, 0.0f));
    cam.addComponentWith<Camera>([](Camera& c) {
        c.fieldOfView = 60.0f;
        c.nearClipPlane = 0.3f;
        c.farClipPlane = 1000.0f;
    });
    cam.addComponent<CameraController>();
    return cam;
}

void tune(PlayerController& pc) {
    pc.jumping.maxFallingSpeed = 40.0f;
    player_controller::Climbing vines;
    vines.climbableTag = Tags::Climbable;
    pc.climbing = {vines};
}

}  // namespace

HeroRig buildHeroRig(World& world, Vector3 position, Quaternion rotation) {
    HeroRig rig;
    SceneObject& hero = world.createObject("PlayerController");
    hero.setTag(Tags::Player);
    hero.setLayer(Layers::IgnoreProbes);
    hero.transform().setPositionAndRotation(position, rotation);
    // The hero must outlive any platform or car it hangs under.
    hero.setSurvivesAncestorRemoval(true);
    rig.root = &hero;

    hero.addComponentWith<CharacterBody>([](CharacterBody& body) {
        body.setRadius(kRadius);
        body.setHeight(kHeight);
        body.setCenter({0.0f, kHeight * 0.5f, 0.0f});
        body.setStepOffset(0.3f);
    });
    auto suit = std::make_shared<Material>("Suit");
    suit->color = {0.75f, 0.1f, 0.12f};
    hero.addComponent<Renderer>().setSharedMaterial(suit);
    hero.addComponentWith<Animator>([](Animator& a) { a.controller = heroAnimatorController(); });
    hero.addComponent<FightMechanics>();

    Sensors sensors = buildSensors(world, hero);
    rig.camera = &buildCamera(world, position, rotation);
    hero.addComponentWith<PlayerController>([&](PlayerController& pc) {
        pc.playerCamera = rig.camera;
        pc.enemyDetectorScript = sensors.enemy;
        pc.fightGroundDetection = sensors.fightGround;
        tune(pc);
    });
    return rig;
}

}  // namespace ch
