#include "content/hero/LooksRig.h"

#include <memory>
#include <string>

#include "content/HeroRigParts.h"
#include "contract/AnimationNames.h"
#include "hero/CameraConnector.h"
#include "hero/CameraFollow.h"
#include "hero/ClimbDetection.h"
#include "hero/ClimbPivot.h"
#include "hero/DirectionPivot.h"
#include "hero/DynamicCamera.h"
#include "hero/FootstepSounds.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerFeatures.h"
#include "hero/PlayerShadow.h"
#include "hero/WallBugFix.h"
#include "hero/WallRunSoundFix.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Material.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/Renderer.h"
#include "world/CarDetection.h"

namespace ch {

namespace {

constexpr int kFootstepClips = 4;
/// s into the walk and run loops at which a foot comes down.
constexpr float kStepTimes[] = {0.25f, 0.75f};
/// m/s: above this the walk loop gives way to the run loop...
constexpr float kRunAboveSpeed = 4.5f;
/// m/s: ...and below this the run loop to the walk loop (the gap keeps a speed near the line from
/// flickering between them).
constexpr float kWalkBelowSpeed = 4.0f;
/// Of the target loop's length: the cross-fade between walk and run.
constexpr float kWalkRunFade = 0.2f;

/// A flat dark blob on the ground under the hero.
SceneObject& shadow(World& w, const char* name, SceneObject& hero, float radius, float alpha) {
    SceneObject& o = hero_rig::child(w, name, hero, {0.0f, 0.02f, 0.0f});
    o.addComponent<MeshFilter>().mesh =
        std::make_shared<Mesh>(Mesh::ellipsoid(Vector3::zero(), {radius, 0.01f, radius}));
    auto material = std::make_shared<Material>(name);
    material->color = {0.0f, 0.0f, 0.0f, alpha};
    o.addComponent<Renderer>().setSharedMaterial(material);
    return o;
}

void buildBodyParts(World& w, SceneObject& hero) {
    using namespace hero_rig;
    auto* ground = hero.getComponentInChildren<GroundDetection>(true);
    SceneObject* sensor = ground ? &ground->object() : nullptr;
    if (sensor) sensor->addComponent<CarDetection>();

    hero.addComponent<WallBugFix>();
    hero.addComponent<PlayerFeatures>();
    SceneObject& climbTrigger = child(w, "ClimbDetection", hero, {0.0f, 1.0f, 0.0f});
    boxTrigger(climbTrigger, {1.0f, 2.0f, 1.4f});
    climbTrigger.addComponentWith<ClimbDetection>([&](ClimbDetection& c) { c.playerController = &hero; });

    // The climb pivot's three places: standing, on the wall, climbing along it.
    SceneObject& initial = child(w, "Climb_Initial", hero, {0.0f, 1.0f, 0.0f});
    SceneObject& wall = child(w, "Climb_Wall", hero, {0.0f, 1.0f, 0.3f});
    SceneObject& wallRun = child(w, "Climb_Wall_Run", hero, {0.0f, 1.2f, 0.3f});
    child(w, "ClimbPivot", hero, {0.0f, 1.0f, 0.0f}).addComponentWith<ClimbPivot>([&](ClimbPivot& p) {
        p.playerController = &hero;
        p.Climb_Initial = &initial;
        p.Climb_Wall = &wall;
        p.Climb_Wall_Run = &wallRun;
    });
    SceneObject& pivot = child(w, "DirectionPivot", hero, {0.0f, 1.0f, 0.0f});
    SceneObject& yDirection = child(w, "Y_Direction", pivot, {});
    pivot.addComponentWith<DirectionPivot>([&](DirectionPivot& p) {
        p.playerController = &hero;
        p.Y_Direction = &yDirection;
    });

    SceneObject& feet = child(w, "Footsteps", hero, {0.0f, 0.1f, 0.0f});
    auto& walk = feet.addComponentWith<AudioSource>([](AudioSource& a) { a.setVolume(0.298f); });
    // The run steps are quieter: while walking both are heard, while sprinting only they are.
    auto& run = feet.addComponentWith<AudioSource>([](AudioSource& a) { a.setVolume(0.6f); });
    hero.addComponentWith<FootstepSounds>([&](FootstepSounds& f) {
        for (int i = 1; i <= kFootstepClips; ++i)
            f.Footstep_Clips.push_back(clip(("Footstep_" + std::to_string(i)).c_str(), 0.3f));
        f.Footstep_Sound = &walk;
        f.sprintStepSound = &run;
    });
    hero.addComponentWith<WallRunSoundFix>([&](WallRunSoundFix& f) { f.Footstep_Sound = &walk; });

    SceneObject& blob = shadow(w, "Char_Shadow", hero, 0.35f, 0.5f);
    SceneObject& soft = shadow(w, "Advanced_Shadow", hero, 0.6f, 0.25f);
    hero.addComponentWith<PlayerShadow>([&](PlayerShadow& s) {
        s.Secondary_Ground_Detector = sensor;
        s.Char_Shadow = &blob;
        s.Advanced_Shadow = &soft;
    });
}

std::shared_ptr<const AnimatorController> cameraRigController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "CameraRig";
        c->addBool(CameraRigNames::Move);
        c->addBool(CameraRigNames::Fight);
        c->addLayer("Base Layer").defaultState = CameraRigNames::Default;
        c->addState(CameraRigNames::Default, 1.0f, true);
        c->addState(CameraRigNames::Web, 1.0f, true);
        c->addState(CameraRigNames::Air, 1.0f, true);
        return c;
    }();
    return controller;
}

void buildCameraParts(World& w, SceneObject& hero, SceneObject& camera) {
    auto* ground = hero.getComponentInChildren<GroundDetection>(true);
    camera.addComponentWith<Animator>([](Animator& a) { a.controller = cameraRigController(); });
    camera.addComponentWith<DynamicCamera>([&](DynamicCamera& d) {
        d.playerController = &hero;
        if (ground) d.Secondary_Ground_Detector = &ground->object();
    });
    // The rig's holder: on the street under its manager, riding a car under a point that keeps to the
    // hero's position. Its follower keeps to the hero while the stick is pushed.
    SceneObject& manage = w.createObject("Player_Manage");
    SceneObject* followPos = w.find("PlayerFollowPosition");
    SceneObject& connector = w.createObject("CameraConnector", &manage.transform());
    connector.addComponentWith<CameraConnector>([&](CameraConnector& c) {
        c.Player_Manage = &manage;
        c.Player_Follow_Pos = followPos;
        c.playerController = &hero;
    });
    w.createObject("CameraFollow", &connector.transform())
        .addComponentWith<CameraFollow>([&](CameraFollow& f) { f.Target = &hero; });
}

}  // namespace

void addFootstepStates(AnimatorController& c) {
    using Mode = AnimatorController::ConditionMode;
    c.addState(AnimStates::Run, 1.0f, true);
    const auto fade = [&](const char* from, const char* to, Mode mode, float speed) {
        auto& t = c.addTransition(from, to);
        t.conditions.push_back({AnimParams::Speed, mode, speed});
        t.duration = kWalkRunFade;
    };
    fade(AnimStates::Movement, AnimStates::Run, Mode::Greater, kRunAboveSpeed);
    fade(AnimStates::Run, AnimStates::Movement, Mode::Less, kWalkBelowSpeed);
    for (const float t : kStepTimes) {
        c.addEvent(AnimStates::Movement, t, FootstepEvents::Step);
        c.addEvent(AnimStates::Run, t, FootstepEvents::RunStep);
    }
}

void buildLooksRig(World& world, SceneObject& hero, SceneObject* camera) {
    buildBodyParts(world, hero);
    if (camera) buildCameraParts(world, hero, *camera);
}

}  // namespace ch
