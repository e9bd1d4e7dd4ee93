/*
 * Drives the wind effect and its sound from what the hero is doing. Each frame settles on
 * swinging, grounded or airborne and ends in Blow or Calm, which set the animator bool and the
 * target volume; only then does the audible volume move towards that target. Set_Wind_Time, Jumped
 * and the two timers carry the state between frames.
 */
#include "hero/WindFX.h"

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/GroundDetection.h"
#include "hero/SideDetector.h"
#include "hero/SideWallRun.h"
#include "hero/SuperPowerMechanics.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Mathf.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

bool sideSensorSeesBuilding(const Ref<SceneObject>& sensor) {
    const SceneObject* o = sensor.get();
    const SideDetector* side = o ? o->getComponent<SideDetector>() : nullptr;
    return side && side->Building_Detected;
}

}  // namespace

void WindFX::onFrame() {
    const float dt = world().deltaTime();
    const WebMechanics* web = object().getComponent<WebMechanics>();
    if (web && web->Webbing) {
        if (Begin_Wind_Time > 0.0f) {
            Begin_Wind_Time -= dt;
            Calm();
        } else {
            Blow(kSwingVolume);
        }
        // Rearms the release step below, which then runs once when this swing ends.
        Set_Wind_Time = false;
    } else {
        Begin_Wind_Time = kBeginWindTime;
        // Also runs in the first frame without a swing, since the flag starts out false.
        if (!Set_Wind_Time) {
            Wind_Time = kQuietTime;
            if (ClipPlayer* clip = Wind_Let_Go_Anim.get()) clip->play(AnimClips::WindLetGo);
            Set_Wind_Time = true;
        }
        const PlayerController* controller = object().getComponent<PlayerController>();
        if (GroundDetection::reportsGround(Secondary_Ground_Detector.get())) {
            Calm();
            // Jumped lets only the first press on the ground restart the quiet time; it is cleared
            // once the sensor no longer reports ground.
            if (world().input().getButtonDown(InputButtons::Jump) && !Jumped) {
                Wind_Time = kQuietTime;
                Jumped = true;
            }
        } else {
            Jumped = false;
            // Neither case counts Wind_Time down, so any quiet time left still has to run once the
            // hero falls free.
            if ((controller && controller->currentlyClimbingWall) || besideWallRunBuilding()) {
                Calm();
            } else if (Wind_Time > 0.0f) {
                Calm();
                Wind_Time -= dt;
            } else {
                Blow(kFallVolume);
            }
        }
    }
    // Smoothed in every state, so the 0.9 of a swing fades towards 0 after the release instead of
    // cutting off.
    Current_Wind_Volume = Mathf::SmoothDamp(Current_Wind_Volume, Wind_Volume, Wind_Volume_V, kSmoothTime, dt);
    if (AudioSource* sound = Wind_Sound.get()) sound->setVolume(Current_Wind_Volume);
}

void WindFX::Blow(float volume) {
    // Hovering in flight is no wind, however the hero got there.
    const SuperPowerMechanics* powers = object().getComponent<SuperPowerMechanics>();
    if (powers && powers->flightToggled && !powers->currentlyFlying) {
        Calm();
        return;
    }
    if (Animator* fx = Wind_FX.get()) fx->setBool(AnimParams::Blow, true);
    Wind_Volume = volume;
}

void WindFX::Calm() {
    if (Animator* fx = Wind_FX.get()) fx->setBool(AnimParams::Blow, false);
    Wind_Volume = 0.0f;
}

bool WindFX::besideWallRunBuilding() const {
    const SideWallRun* run = object().getComponent<SideWallRun>();
    return run && (sideSensorSeesBuilding(run->Left_Side_Detector) ||
                   sideSensorSeesBuilding(run->Right_Side_Detector));
}

}  // namespace ch
