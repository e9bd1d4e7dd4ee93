/*
 * Decides on each frame whether a touchdown plays a landing, and runs the animation and the
 * movement hold that follow. Landing updates three separate gates first: the climb lock, the zip
 * mark and the time "Jump" was held. A touchdown that passes them starts two timers, which later
 * frames count down. LandAnimFlag must run after it, because it looks for the change Landing has
 * just made to Play_Land_Anim.
 */
#include "hero/PlayerLanding.h"

#include <string>

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/DefendMechanic.h"
#include "hero/FreezePlayer.h"
#include "hero/GroundDetection.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "player_controller/PlayerController.h"

namespace ch {

void PlayerLanding::onFrame() {
    const float dt = world().deltaTime();
    Landing(dt);
    LandAnimFlag(dt);
}

void PlayerLanding::Landing(float dt) {
    SceneObject& hero = object();
    auto* controller = hero.getComponent<PlayerController>();
    auto* web = hero.getComponent<WebMechanics>();
    auto* animator = hero.getComponent<Animator>();
    const auto* freeze = hero.getComponent<FreezePlayer>();
    const auto* defend = hero.getComponent<DefendMechanic>();
    const bool swinging = web && web->Webbing;
    const bool frozenOrDodging = (freeze && freeze->playerFrozen) || (defend && defend->defending);
    const bool grounded = GroundDetection::reportsGround(Secondary_Ground_Detector.get());
    const bool jumpHeld = world().input().getButton(InputButtons::Jump);
    // Taken once at the start, so the zip and landing checks below see the same state even after
    // play is called.
    const std::string state = animator ? animator->getCurrentAnimatorStateInfo(0).name : std::string();

    // Climb lock.
    if (controller && controller->currentlyClimbingWall) {
        Allow_Land_2 = false;
        Allow_Land_2_Time = kClimbLockTime;
    } else {
        Allow_Land_2_Time -= dt;
        if (Allow_Land_2_Time <= 0.0f) Allow_Land_2 = true;
    }

    // Zip mark.
    if (swinging) {
        // A swing counts as a zip until it has lasted longer than 0.3 s. Let go at 0.2 s, it
        // leaves the mark set; held to 0.35 s, it has cleared the mark.
        if (Web_Time > kWebZipPress) {
            Web_Zipped = false;
        } else {
            Allow_Land = false;
            Web_Zipped = true;
            Web_Zip_Time = 0.0f;
        }
        Web_Time = Mathf::Clamp(Web_Time + dt, 0.0f, kWebTimeCap);
    } else {
        Web_Time = 0.0f;
    }
    if (state == AnimStates::WebZip) {
        if (Web_Zip_Time > kWebZipLandAfter) {
            Allow_Land = true;
            Web_Zipped = false;
        } else {
            Allow_Land = false;
        }
        Web_Zip_Time = Mathf::Clamp(Web_Zip_Time + dt, 0.0f, kWebZipTimeCap);
    } else {
        // Outside the zip animation the gate simply follows the mark, replacing whatever the swing
        // branch set above.
        Allow_Land = !Web_Zipped;
    }

    // Touchdown.
    if (!grounded) {
        // Being airborne re-arms the landing, and the ground time needed to clear the zip mark
        // starts over.
        Play_Land_Anim = false;
        Turn_Off_Web_Zip_Time = kTurnOffWebZipTime;
    } else if (frozenOrDodging) {
        Play_Land_Anim = false;
        Playing_Land = 0.0f;
        Turn_Off_Web_Zip_Time = kTurnOffWebZipTime;
    } else {
        if (swinging) {
            Turn_Off_Web_Zip_Time = kTurnOffWebZipTime;
        } else {
            Turn_Off_Web_Zip_Time -= dt;
            if (Turn_Off_Web_Zip_Time <= 0.0f) Web_Zipped = false;
        }
        // Every grounded frame marks the touchdown handled, so neither the scene's first ground nor
        // a touchdown with "Jump" held plays a landing a frame later.
        if (Was_Grounded && Sky_Hold_Time < kSkyHoldSkip && !Play_Land_Anim && Allow_Land && Allow_Land_2) {
            // Both timers start together, so the 0.5 s hold outlasts the 0.3 s animation by 0.2 s.
            Playing_Land = kLandTime;
            Disable_Movement_Time = kHoldTime;
        }
        Play_Land_Anim = true;
        // Must be read before Was_Grounded is set on the next line, or the first ground could not
        // be told from later ones.
        firstGround_ = !Was_Grounded;
        Was_Grounded = true;
    }

    // How long "Jump" has been held.
    if (jumpHeld)
        Sky_Hold_Time += dt;
    else if (Sky_Hold_Time > 0.0f)
        Sky_Hold_Time -= dt;
    // The time drains as fast as it fills. After a long press it stands at 0.3, so landings are
    // skipped until just over 0.1 s after release.
    Sky_Hold_Time = Mathf::Clamp(Sky_Hold_Time, 0.0f, kSkyHoldCap);

    // The landing animation.
    if (frozenOrDodging) {
        // Leaves the touchdown marked as handled, so a freeze or dodge that ends on the ground
        // doesn't start a landing.
        Play_Land_Anim = true;
        Allow_Land_3 = true;
    } else if (Playing_Land > 0.0f) {
        // The animation is requested again on each frame of this window. One frame with "Jump"
        // held closes Allow_Land_3 until the window has run out, so letting go early doesn't
        // restart it.
        Playing_Land -= dt;
        if (!swinging) {
            if (jumpHeld)
                Allow_Land_3 = false;
            else if (Allow_Land_3 && animator)
                animator->play(AnimStates::Land);
        }
    } else {
        Allow_Land_3 = true;
    }
    if (state == AnimStates::Land && web && GroundDetection::reportsAir(web->Secondary_Ground_Detector.get()))
        Allow_Land_3 = false;

    // The hold.
    if (Disable_Movement_Time > 0.0f) {
        // The speeds are zeroed on each frame of the hold. Allow_Movement_4 is a different veto
        // from the one the charged jump uses, so ending one doesn't lift the other.
        Disable_Movement_Time -= dt;
        if (controller) {
            controller->movement.forwardSpeed = 0.0f;
            controller->movement.sideSpeed = 0.0f;
            controller->movement.backSpeed = 0.0f;
        }
        if (web) web->Allow_Movement_4 = false;
    } else if (web) {
        web->Allow_Movement_4 = true;
    }
}

void PlayerLanding::LandAnimFlag(float dt) {
    // The scene's first ground is no landing.
    if (Play_Land_Anim && !setLandAnimDetect && !firstGround_) playingLandAnim = true;
    // Cleared here because Landing sets it only in its ordinary grounded branch; left set, it
    // would suppress a later touchdown's flag.
    firstGround_ = false;
    setLandAnimDetect = Play_Land_Anim;
    if (!playingLandAnim) {
        landAnimTime = kLandTime;
        return;
    }
    // The flag lasts at least 0.3 s, then for as long as the animator still reports "Land".
    // Without an animator it drops as soon as the time is up.
    landAnimTime -= dt;
    if (landAnimTime > 0.0f) return;
    const auto* animator = object().getComponent<Animator>();
    if (!animator || animator->getCurrentAnimatorStateInfo(0).name != AnimStates::Land)
        playingLandAnim = false;
}

}  // namespace ch
