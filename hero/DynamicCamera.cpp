/*
 * Each frame chooses a target field of view, far clip, fog and rig animation from the hero's
 * state, and the late frame eases the lens toward that target. clipAndFog and rigAnimation use
 * their bool members as latches, one set at a time, so clip planes and crossfades are issued only
 * when the state changes. Without a web component the hero reads as airborne for the clip and as
 * not swinging.
 */
#include "hero/DynamicCamera.h"

#include "contract/AnimationNames.h"
#include "hero/GroundDetection.h"
#include "hero/HeightTrack.h"
#include "hero/SprintMechanic.h"
#include "hero/StickInput.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"

namespace ch {

void DynamicCamera::onFrame() {
    const SceneObject* hero = playerController.get();
    const auto* web = hero ? hero->getComponent<WebMechanics>() : nullptr;
    const auto* height = hero ? hero->getComponentInChildren<HeightTrack>(true) : nullptr;
    const auto* sprint = hero ? hero->getComponent<SprintMechanic>() : nullptr;
    const bool swinging = web && web->Webbing;
    // The far clip reads the sensor through the web component, the rig animation the camera's own
    // reference: in the game both are the hero's ground sensor.
    const bool heroGrounded = web && GroundDetection::reportsGround(web->Secondary_Ground_Detector.get());
    // Comes before the fight view's early return, so clip and fog keep tracking the hero during a
    // fight.
    clipAndFog(heroGrounded, height ? height->Current_Height : 0.0f);

    Animator* rig = object().getComponent<Animator>();
    // The return skips rigAnimation and leaves its latches alone; a change of ground or air state
    // during the fight gets its crossfade once the fight view ends.
    if (fightCam) {
        Target_FOV = kFightFOV;
        if (rig) {
            rig->setBool(CameraRigNames::Move, false);
            rig->setBool(CameraRigNames::Fight, true);
        }
        return;
    }
    if (swinging) {
        if (rig) rig->setBool(CameraRigNames::Move, false);
        Target_FOV = kSwingFOV;
    } else {
        if (rig) rig->setBool(CameraRigNames::Move, stickPushed(world().input()));
        // Sprinting widens the view only off the rope, since swinging is tested first.
        Target_FOV = sprint && sprint->Sprinting ? kSprintFOV : kDefaultFOV;
    }
    rigAnimation(GroundDetection::reportsGround(Secondary_Ground_Detector.get()), swinging);
    if (rig) rig->setBool(CameraRigNames::Fight, false);
}

void DynamicCamera::clipAndFog(bool grounded, float height) {
    Camera* camera = object().getComponent<Camera>();
    auto& render = world().presentation().renderSettings;
    auto farView = [&] {
        if (camera) camera->farClipPlane = kFarClip;
        render.fog = true;
    };
    // A roof at 80 m keeps the 350 m clip, and coming down to 60 m switches to 199 m. Exactly 67 m
    // counts as street.
    if (grounded && height > kRoofHeight) {
        if (!Set_Air_Clip_2) farView();
        Set_Air_Clip_2 = true;
        Set_Ground_Clip = Set_Air_Clip = false;
    } else if (grounded) {
        // Fog is left as it was here; only the far views write it.
        if (!Set_Ground_Clip && camera) camera->farClipPlane = kNearClip;
        Set_Ground_Clip = true;
        Set_Air_Clip = Set_Air_Clip_2 = false;
    } else {
        if (!Set_Air_Clip) farView();
        Set_Air_Clip = true;
        Set_Ground_Clip = Set_Air_Clip_2 = false;
    }
}

// Ground wins over the rope, so a hero who is webbing with the sensor on the ground gets the
// default state.
void DynamicCamera::rigAnimation(bool grounded, bool swinging) {
    Animator* rig = object().getComponent<Animator>();
    if (grounded) {
        // The latch keeps the fade from being requested again every frame; it is set even when
        // there is no animator.
        if (!Play_Camera_Default_Anim && rig) rig->crossFade(CameraRigNames::Default, 1.0f);
        Play_Camera_Default_Anim = true;
        Play_Camera_Web_Anim = Play_Camera_Air_Anim = false;
    } else if (swinging) {
        if (!Play_Camera_Web_Anim && rig) rig->crossFade(CameraRigNames::Web, 1.0f);
        Play_Camera_Web_Anim = true;
        Play_Camera_Default_Anim = Play_Camera_Air_Anim = false;
    } else {
        if (!Play_Camera_Air_Anim && rig) rig->crossFade(CameraRigNames::Air, 2.0f);
        Play_Camera_Air_Anim = true;
        Play_Camera_Default_Anim = Play_Camera_Web_Anim = false;
    }
}

void DynamicCamera::onLateFrame() {
    // The lens gets the value computed in the previous late frame, then the next one is prepared.
    // Target_FOV_V carries the speed between frames, so a target that jumps from 58 to 67 midway
    // bends the motion instead of restarting it.
    if (Camera* camera = object().getComponent<Camera>()) camera->fieldOfView = Current_FOV;
    Current_FOV =
        Mathf::SmoothDamp(Current_FOV, Target_FOV, Target_FOV_V, kFOVSmoothTime, world().deltaTime());
}

}  // namespace ch
