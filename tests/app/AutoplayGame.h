#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "app/Autoplay.h"
#include "app/AutoplayTour.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"

namespace ch {

/// Puts `world` in the game scene with the autoplay at the controls, playing `tours` (seeded with
/// `seed`) before the streets; `store` is the save (empty: a fresh one in memory). False when the
/// scene does not load.
inline bool startAutoplayGame(World& world, uint64_t seed, AutoplayTours tours,
                              std::unique_ptr<KeyValueStore> store = nullptr) {
    world.setStore(store ? std::move(store) : std::make_unique<MemoryStore>());
    world.setInputSource(std::make_shared<Autoplay>(seed, gameCityLayout(), std::move(tours)));
    registerContent(world);
    return world.loadSceneNow(kGameScene);
}

/// `startAutoplayGame` with the one tour `tour` before the streets.
inline bool startAutoplayTour(World& world, uint64_t seed, std::unique_ptr<AutoplayTour> tour,
                              std::unique_ptr<KeyValueStore> store = nullptr) {
    AutoplayTours tours;
    tours.push_back(std::move(tour));
    return startAutoplayGame(world, seed, std::move(tours), std::move(store));
}

/// Takes the scene's criminals out of play: the autoplay would fight those near the start first.
inline void hideCriminals(World& world) {
    for (SceneObject* criminal : world.findAllWithTag(Tags::Criminal))
        criminal->setActive(false);
}

/// Runs one frame of 1/60 s and finds the hero after it in `hero`; fails (fatally, for
/// ASSERT_NO_FATAL_FAILURE) when he is gone or his position is not finite.
inline void playFrame(World& world, SceneObject*& hero) {
    world.frame(1.0f / 60.0f);
    hero = world.find(ObjectNames::Hero);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->transform().position().isFinite());
}

}  // namespace ch
