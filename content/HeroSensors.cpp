#include "content/HeroRigParts.h"
#include "contract/Tags.h"
#include "hero/DragEnemyDetection.h"
#include "hero/EnemyDetection.h"
#include "hero/GroundDetection.h"
#include "hero/HeightTrack.h"
#include "hero/SideDetector.h"
#include "hero/SimpleGroundDetection.h"
#include "hero/StreetPropDetector.h"
#include "hero/SurfaceDetection.h"
#include "hero/WallDetection.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace ch::hero_rig {

namespace {
/// m: the ground boxes under the feet, square within the body's circle (radius 0.24 m). Wider, their
/// corners reach a criminal's strike range as the hero stands up against him: he counts as ground,
/// pushes the hero back, and leaving takes the ground away for a frame.
constexpr Vector3 kGroundBox{0.28f, 0.3f, 0.28f};
}  // namespace

Sensors buildSensors(World& w, SceneObject& hero, bool withVolumes) {
    auto box = [&](SceneObject& o, Vector3 size) {
        if (withVolumes) boxTrigger(o, size);
    };
    auto sphere = [&](SceneObject& o, float radius) {
        if (withVolumes) sphereTrigger(o, radius);
    };
    Sensors s;
    SceneObject& ground = child(w, "GroundDetector", hero, {0.0f, 0.0f, 0.0f});
    ground.setTag(Tags::GroundDetector);
    box(ground, kGroundBox);
    ground.addComponentWith<GroundDetection>([&](GroundDetection& g) {
        g.playerController = &hero;
        g.secondaryDetection = true;
    });
    s.ground = &ground;

    SceneObject& fightGround = child(w, "FightGroundDetector", hero, {0.0f, 0.0f, 0.0f});
    box(fightGround, kGroundBox);
    s.fightGround = &fightGround.addComponent<SimpleGroundDetection>();

    // Its forward ray starts inside the hero, so a criminal at arm's length is seen too.
    SceneObject& enemy = child(w, "EnemyDetector", hero, {0.0f, 1.0f, 0.0f});
    box(enemy, {1.5f, 1.8f, 3.0f});
    if (auto* volume = enemy.getComponent<BoxCollider>()) volume->setCenter({0.0f, 0.0f, 1.5f});
    s.enemy = &enemy.addComponent<EnemyDetection>();

    SceneObject& surface = child(w, "SurfaceDetector", hero, {0.0f, 1.0f, 0.0f});
    sphere(surface, 18.0f);  // web reach
    surface.addComponent<SurfaceDetection>();
    s.surface = &surface;

    for (auto [name, x] : {std::pair{"LeftSideDetector", -0.7f}, {"RightSideDetector", 0.7f}}) {
        SceneObject& side = child(w, name, hero, {x, 1.0f, 0.0f});
        box(side, {0.6f, 1.2f, 1.0f});
        side.addComponent<SideDetector>();
        (x < 0.0f ? s.leftSide : s.rightSide) = &side;
    }
    for (auto [name, x] : {std::pair{"LeftPropDetector", -2.0f}, {"RightPropDetector", 2.0f}}) {
        SceneObject& prop = child(w, name, hero, {x, 1.5f, 1.0f});
        box(prop, {3.0f, 3.0f, 3.0f});
        prop.addComponent<StreetPropDetector>();
        (x < 0.0f ? s.leftProp : s.rightProp) = &prop;
    }
    SceneObject& wall = child(w, "WallDetector", hero, {0.0f, 1.0f, 0.0f});
    sphere(wall, 0.8f);
    wall.addComponent<WallDetection>();

    child(w, "HeightTracker", hero, {0.0f, 0.0f, 0.0f}).addComponent<HeightTrack>();

    // The hero's body as the city's triggers see him (mission spots, enemies' hit ranges).
    SceneObject& body = child(w, "PlayerDetect", hero, {0.0f, 0.9f, 0.0f});
    body.setTag(Tags::PlayerDetect);
    box(body, {0.6f, 1.8f, 0.6f});

    SceneObject& drag = child(w, "DragEnemyDetector", hero, {0.0f, 1.0f, 10.0f});
    box(drag, {6.0f, 4.0f, 20.0f});
    drag.addComponent<DragEnemyDetection>();
    s.drag = &drag;
    return s;
}

}  // namespace ch::hero_rig
