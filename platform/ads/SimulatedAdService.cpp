/*
 * Counts the show calls and plays out a rewarded video as queued events. They wait in the queue
 * until deliverPending hands them over, so the listener does not run inside showRewardedVideo.
 */
#include "platform/ads/SimulatedAdService.h"

#include <utility>

namespace ch {

void SimulatedAdService::initialize() {
    ++initializeCalls_;
    initialized_ = true;
}

void SimulatedAdService::showInterstitial() {
    if (interstitialAvailable())
        ++interstitialsShown_;
    else
        ++interstitialsSkipped_;
}

void SimulatedAdService::showRewardedVideo() {
    if (!rewardedVideoAvailable()) {
        ++rewardedFailed_;
        raise(AdEvent::Error, kNoFillText);
        return;
    }
    ++rewardedShown_;
    raise(AdEvent::Opened);
    if (rewardCompletes) raise(AdEvent::Reward);
    raise(AdEvent::Closed);
}

void SimulatedAdService::setListener(Listener listener) {
    listener_ = std::move(listener);
}

void SimulatedAdService::raise(int event, std::string errorText) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({event, std::move(errorText)});
}

void SimulatedAdService::deliverPending() {
    std::vector<Pending> batch;
    {
        // The swap empties the queue and the lock ends with this block, so a listener may raise
        // events without deadlock; those wait for the next call.
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    for (const Pending& p : batch) {
        // A copy: the listener may register a new one while it runs.
        Listener listener = listener_;
        // Checked for each event: a listener that clears itself drops the rest of the batch.
        if (!listener) {
            ++dropped_;
            continue;
        }
        ++delivered_;
        listener(p.event, p.errorText);
    }
}

}  // namespace ch
