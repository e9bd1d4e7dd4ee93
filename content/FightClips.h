#pragma once

namespace ch {

class AnimatorController;

/// The hero's fight clips on the base layer, with their bools "Fight1" and "Sword_Fight": the ground
/// combo "FightMove1", the air combo "SkyPunching" and the sword combo "Sword_Fight". Each strike of a
/// combo lands inside the attack window of the press that reaches it, and its `Attack_Stop` comes
/// after that window: a press before the stop carries the combo on to the next strike, otherwise the
/// clip leaves for the movement (or the fall) at the stop. Each strike's pose rises from the fighting
/// stance to its blow and is back in the stance at the stop.
void addFightStates(AnimatorController& controller);

}  // namespace ch
