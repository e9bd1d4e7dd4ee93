#pragma once

namespace ch {

/// Names of the templates in the content's template library (`templateFor`), by family.
namespace TemplateNames {
/// Effects: the dust of a landing and the burst of a double jump or a web boost.
inline constexpr const char* LandingEffect = "JumpLandingEffect";
inline constexpr const char* DoubleJumpEffect = "DoubleJumpEffect";
/// The web projectile that the web-shoot power fires.
inline constexpr const char* WebProjectile = "WebProjectile";
/// The hero camera's lock-on pointer; every pointer shown over a target carries this name.
inline constexpr const char* LockOnPointer = "LockOnPointer";
}  // namespace TemplateNames

}  // namespace ch
