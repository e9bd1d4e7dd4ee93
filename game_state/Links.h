#pragma once

namespace ch {

/// The two web addresses the front end opens, in one place. The components that open them carry them
/// as fields set from these, so a scene can point them elsewhere.
namespace Links {
/// The privacy policy, opened from the first-launch privacy screen.
inline constexpr const char* kPrivacyPolicy = "https://cityhero.example.com/privacy";
/// The maker's video channel, opened by the subscribe buttons.
inline constexpr const char* kChannel = "https://video.example.com/@cityhero";
}  // namespace Links

}  // namespace ch
