#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/Autoplay.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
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

/// Takes the scene's criminals out of play: the autoplay would fight those near the start first.
inline void hideCriminals(World& world) {
    for (SceneObject* criminal : world.findAllWithTag(Tags::Criminal))
        criminal->setActive(false);
}

}  // namespace ch
