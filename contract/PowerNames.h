#pragma once

namespace ch {

/// The names of the charged jump, the dodge and the super powers that the hero's abilities, its
/// animator and the touch kit share.
namespace PowerInputs {
inline constexpr const char* WebShoot = "Web Shoot";
inline constexpr const char* Sprint = "Sprint";
}  // namespace PowerInputs

namespace PowerStates {
inline constexpr const char* HoldToJump = "Player_Hold_To_Jump";
inline constexpr const char* Dodge = "Dodge";
inline constexpr const char* WebShoot = "WebShoot";
inline constexpr const char* FlyIdle = "Player_Fly_Idle";
}  // namespace PowerStates

namespace PowerParams {
inline constexpr const char* FallSkydive = "Fall_Skydive";
inline constexpr const char* Fly = "fly";
inline constexpr const char* Flying = "flying";
}  // namespace PowerParams

namespace PowerEvents {
/// In the web-shoot clip: the projectile leaves the hand.
inline constexpr const char* WebShoot = "Web_Shoot";
}  // namespace PowerEvents

}  // namespace ch
