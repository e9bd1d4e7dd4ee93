/*
 * Chooses a target loudness each frame from climbing, stick and sprint button, then eases the
 * footstep source towards it.
 */
#include "hero/WallRunSoundFix.h"

#include "contract/InputNames.h"
#include "hero/StickInput.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"

namespace ch {

void WallRunSoundFix::onFrame() {
    const TouchInput& input = world().input();
    const bool pushed = stickPushed(input);
    sprinting = pushed && input.getButton(InputButtons::Sprint);
    const auto* controller = object().getComponent<PlayerController>();
    if (controller && controller->currentlyClimbingWall) {
        Target_Volume = pushed ? 1.0f : 0.0f;
        // Skips the rise from silence, so steps on the wall are heard from the first push.
        if (pushed) Current_Volume = 1.0f;
    } else {
        Target_Volume = sprinting ? 0.0f : 1.0f;
    }
    // Target_Volume_V carries the smoothing speed from frame to frame and must not be reset in
    // between.
    Current_Volume =
        Mathf::SmoothDamp(Current_Volume, Target_Volume, Target_Volume_V, kSmoothTime, world().deltaTime());
    if (AudioSource* sound = Footstep_Sound.get()) sound->setVolume(Current_Volume);
}

}  // namespace ch
