#pragma once

namespace ch {

class AnimatorController;

/// The hero's clips of the charged jump, the dodge and the powers on the base layer, posed: the
/// crouched "Player_Hold_To_Jump" (held until the jump plays), the low sideways "Dodge", "WebShoot"
/// with its `Web_Shoot` event as the arm is stretched out, and the level "Player_Fly_Idle"; and the
/// bools "Fall_Skydive", "fly" and "flying".
void addPowerStates(AnimatorController& controller);

}  // namespace ch
