#pragma once

#include <functional>
#include <string>

namespace ch {

/// Rewarded-video events reported to the listener.
namespace AdEvent {
inline constexpr int Opened = 1001;
inline constexpr int Closed = 1002;
inline constexpr int Reward = 2001;
inline constexpr int Error = -1;
}  // namespace AdEvent

/// The advertising service boundary. Listener calls are always made on the game thread, inside a
/// frame (the world calls `deliverPending` once per frame).
class AdService {
  public:
    using Listener = std::function<void(int event, const std::string& errorText)>;
    virtual ~AdService() = default;
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual bool interstitialAvailable() const = 0;
    /// Does nothing when no interstitial is available.
    virtual void showInterstitial() = 0;
    virtual bool rewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;
    /// One listener; setting another replaces it.
    virtual void setListener(Listener listener) = 0;
    virtual void deliverPending() = 0;
};

}  // namespace ch
