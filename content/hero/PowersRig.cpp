#include "content/hero/PowersRig.h"

#include "content/HeroRigParts.h"
#include "content/TemplateLibrary.h"
#include "contract/CombatNames.h"
#include "contract/TemplateNames.h"
#include "hero/CameraController.h"
#include "hero/DefendMechanic.h"
#include "hero/JumpClimb.h"
#include "hero/JumpHeightIncrease.h"
#include "hero/PlayerAttack.h"
#include "hero/SuperPowerMechanics.h"
#include "hero/WebDragMechanic.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"

namespace ch {

namespace {
/// m ahead of the hero's pose at the dodge's start: the dash's whole reach (10 m/s for 1.1 s).
constexpr float kDodgeReach = 11.0f;
}  // namespace

void buildPowersRig(World& w, SceneObject& hero, const hero_rig::Sensors& sensors, SceneObject* camera) {
    using hero_rig::child;
    hero.addComponent<JumpHeightIncrease>();
    // Behind the climbing hero, who faces the wall: the jump-off leaves from clear of it.
    SceneObject& spot = child(w, "JumpClimbSpot", hero, {0.0f, 0.3f, -0.8f});
    hero.addComponentWith<JumpClimb>([&](JumpClimb& j) { j.Jump_Spot = &spot; });

    // The follow is not the hero's child: it must hold still while the hero dashes toward its point.
    SceneObject& follow = w.createObject("DefendFollow");
    follow.transform().setPositionAndRotation(hero.transform().position(), hero.transform().rotation());
    SceneObject& point = child(w, "DefendPoint", follow, {0.0f, 0.0f, kDodgeReach});
    Transform* wall = hero.transform().findDeep("WallDetector");
    hero.addComponentWith<DefendMechanic>([&](DefendMechanic& d) {
        d.secondaryGroundDetector = sensors.ground;
        d.defendFollow = &follow;
        d.wallDetector = wall ? &wall->object() : nullptr;
        d.defendPoint = &point;
        if (camera) d.playerCameraScript = camera->getComponent<CameraController>();
    });

    if (auto* drag = hero.getComponent<WebDragMechanic>()) {
        SceneObject& sound = child(w, "WebShootSound", hero, {0.0f, 1.5f, 0.0f});
        drag->secondaryGroundDetector = sensors.ground;
        drag->webSound = &sound.addComponent<AudioSource>();
        drag->webClips = {hero_rig::clip("WebShot1", 0.4f), hero_rig::clip("WebShot2", 0.5f)};
    }
    if (auto* powers = hero.getComponent<SuperPowerMechanics>()) {
        // At the right wrist, shooting straight ahead.
        powers->webSpawn = &child(w, "WebSpawn", hero, {0.35f, 1.4f, 0.6f});
        powers->webProjectilePrefab = templateFor(w, TemplateNames::WebProjectile);
        SceneObject& fx = child(w, "SpeedFX", hero, {0.0f, 1.0f, 0.0f});
        fx.setActive(false);
        powers->speedFX = &fx;
        powers->playerCamera = camera;
        if (Transform* box = hero.transform().findDeep(CombatNames::PlayerAttackObject))
            powers->playerAttackScript = box->object().getComponent<PlayerAttack>();
    }
}

}  // namespace ch
