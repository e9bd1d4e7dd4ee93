/*
 * Drives the simulated ad service through a World and checks which events reach the listener, and
 * when. Calls to show or raise only queue events; world.frame delivers them on the thread that
 * runs the frame. The counters tell apart what was shown, skipped, delivered and dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ads/SimulatedAdService.h"
#include "platform/core/World.h"

namespace ch {
namespace {

using Events = std::vector<std::pair<int, std::string>>;

SimulatedAdService& simulatedAds(World& world) {
    auto* ads = dynamic_cast<SimulatedAdService*>(world.ads());
    EXPECT_NE(ads, nullptr) << "the world starts with the simulated service";
    return *ads;
}

TEST(AdsTest, ARewardRaisedOnAnotherThreadArrivesNextFrameOnceToTheLastListener) {
    World world;
    SimulatedAdService& ads = simulatedAds(world);
    Events first, last;
    std::thread::id deliveredOn;
    ads.setListener([&](int e, const std::string& text) { first.emplace_back(e, text); });
    // Setting a listener replaces the one before, so first must stay empty.
    ads.setListener([&](int e, const std::string& text) {
        last.emplace_back(e, text);
        deliveredOn = std::this_thread::get_id();
    });
    // The join makes sure the event is already raised before the first frame; the second frame
    // would reveal a repeated delivery.
    std::thread([&] { ads.raise(AdEvent::Reward); }).join();
    EXPECT_TRUE(last.empty()) << "nothing is delivered outside a frame";
    world.frame(0.02f);
    world.frame(0.02f);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(last, (Events{{AdEvent::Reward, ""}}));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(ads.eventsDelivered(), 1u);
}

TEST(AdsTest, RewardedVideoAndInterstitialFollowTheFill) {
    World world;
    SimulatedAdService& ads = simulatedAds(world);
    Events got;
    // A listener that registers itself again on every event, as the game state does every frame.
    std::function<void(int, const std::string&)> listener = [&](int e, const std::string& text) {
        got.emplace_back(e, text);
        // Replaces the listener while it is being called, so delivery has to survive that. The
        // lambda refers to the variable listener itself, which must outlive the frames.
        ads.setListener(listener);
    };
    ads.setListener(listener);

    ads.showInterstitial();  // not initialised yet: nothing to show
    ads.showRewardedVideo();
    world.frame(0.02f);
    // Only the rewarded video reports an error; the interstitial is skipped silently and shows up
    // just in the counter.
    EXPECT_EQ(got, (Events{{AdEvent::Error, SimulatedAdService::kNoFillText}}));
    EXPECT_EQ(ads.interstitialsSkipped(), 1);

    got.clear();
    ads.initialize();
    ads.showInterstitial();
    ads.showRewardedVideo();
    EXPECT_TRUE(got.empty());
    world.frame(0.02f);
    EXPECT_EQ(got, (Events{{AdEvent::Opened, ""}, {AdEvent::Reward, ""}, {AdEvent::Closed, ""}}));
    EXPECT_EQ(ads.interstitialsShown(), 1);
    EXPECT_EQ(ads.rewardedVideosShown(), 1);

    got.clear();
    ads.interstitialFill = false;
    ads.rewardCompletes = false;
    ads.showInterstitial();
    ads.showRewardedVideo();
    world.frame(0.02f);
    // Closed without a Reward between is how an unfinished video looks to the game. Nothing comes
    // from the unfilled interstitial.
    EXPECT_EQ(got, (Events{{AdEvent::Opened, ""}, {AdEvent::Closed, ""}}));
    EXPECT_EQ(ads.interstitialsShown(), 1);

    ads.setListener(nullptr);
    ads.raise(AdEvent::Reward);
    world.frame(0.02f);
    EXPECT_EQ(ads.eventsDropped(), 1u);
}

}  // namespace
}  // namespace ch
