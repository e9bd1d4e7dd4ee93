#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace ch {

/// The built-in advertising service: no ads are shown, but calls are counted and a rewarded video
/// reports its events as a real one would. Events may be raised from any thread; they are queued and
/// delivered to the listener registered last, in order, when the world calls `deliverPending` (step 1
/// of the next frame, on the game thread). Events raised while no listener is set are dropped.
///
/// Fill: whether an interstitial / a rewarded video is available (both by default, once initialised).
/// A rewarded video that can be shown reports opened, then reward (unless `rewardCompletes` is off),
/// then closed; one that cannot reports an error.
class SimulatedAdService : public AdService {
  public:
    static constexpr const char* kNoFillText = "no rewarded video available";

    bool interstitialFill = true;
    bool rewardedFill = true;
    bool rewardCompletes = true;

    void initialize() override;
    bool initialized() const override { return initialized_; }
    bool interstitialAvailable() const override { return initialized_ && interstitialFill; }
    void showInterstitial() override;
    bool rewardedVideoAvailable() const override { return initialized_ && rewardedFill; }
    void showRewardedVideo() override;
    void setListener(Listener listener) override;
    void deliverPending() override;

    /// Queues an event for the next delivery; safe from any thread.
    void raise(int event, std::string errorText = {});

    int initializeCalls() const { return initializeCalls_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int interstitialsSkipped() const { return interstitialsSkipped_; }
    int rewardedVideosShown() const { return rewardedShown_; }
    int rewardedVideosFailed() const { return rewardedFailed_; }
    uint64_t eventsDelivered() const { return delivered_; }
    uint64_t eventsDropped() const { return dropped_; }

  private:
    struct Pending {
        int event;
        std::string errorText;
    };

    bool initialized_ = false;
    int initializeCalls_ = 0;
    int interstitialsShown_ = 0;
    int interstitialsSkipped_ = 0;
    int rewardedShown_ = 0;
    int rewardedFailed_ = 0;
    uint64_t delivered_ = 0;
    uint64_t dropped_ = 0;
    Listener listener_;
    std::mutex mutex_;
    std::vector<Pending> queue_;
};

}  // namespace ch
