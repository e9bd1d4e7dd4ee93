#pragma once

#include <memory>

#include "content/HeroRig.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

class AudioClip;
class EnemyDetection;
class SideWallRun;
class WebDragMechanic;
class SimpleGroundDetection;

/// The pieces the hero rig is assembled from, one feature per file (HeroBody, HeroSensors,
/// HeroWebRig, HeroCameraRig). The hero rig's builders include this, and the criminals borrow its
/// child and trigger helpers.
namespace hero_rig {

/// A child of `parent` on the probe-ignored layer, where every part of the hero lives.
SceneObject& child(World& w, const char* name, SceneObject& parent, Vector3 localPos);
void boxTrigger(SceneObject& o, Vector3 size);
void sphereTrigger(SceneObject& o, float radius);
std::shared_ptr<AudioClip> clip(const char* name, float length);

struct Sensors {
    EnemyDetection* enemy = nullptr;
    SimpleGroundDetection* fightGround = nullptr;
    SceneObject* ground = nullptr;
    SceneObject* surface = nullptr;
    SceneObject* leftSide = nullptr;
    SceneObject* rightSide = nullptr;
    SceneObject* leftProp = nullptr;
    SceneObject* rightProp = nullptr;
    SceneObject* drag = nullptr;
};

/// The root's capsule body, combat and (with `options.look`) its look and animator.
void buildBody(World& w, SceneObject& hero, const HeroRigOptions& options);
/// The trigger sensors on the hero's children (their volumes only with `withVolumes`).
Sensors buildSensors(World& w, SceneObject& hero, bool withVolumes);
/// The following, orbiting camera with its look pad.
SceneObject& buildCameraRig(World& w, SceneObject& hero, Vector3 heroPosition, Quaternion heroRotation);
/// Everything of the web swing on and around the hero: hands, rays, touch, rope rig, web line,
/// the web's sounds and the wind.
void buildWebRig(World& w, SceneObject& hero, const Sensors& sensors, HeroRig& rig);
/// The web drag's spots in front of the hero and its sensors (its sound comes with the powers).
void buildWebDrag(World& w, SceneObject& hero, const Sensors& sensors, WebDragMechanic& drag);
/// The side wall run's pivot and its rest, left and right points.
void buildSideRunPivot(World& w, SceneObject& hero, SideWallRun& run);

}  // namespace hero_rig
}  // namespace ch
