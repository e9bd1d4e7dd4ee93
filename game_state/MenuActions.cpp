/*
 * Small helpers that absorb missing objects and components, so menu code can call them without
 * null checks of its own.
 */
#include "game_state/MenuActions.h"

#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"

namespace ch::MenuActions {

void playSound(World& world, std::string_view objectName) {
    SceneObject* o = world.find(objectName);
    if (!o) return;
    if (auto* source = o->getComponent<AudioSource>()) source->play();
}

void setActive(const Ref<SceneObject>& object, bool on) {
    if (SceneObject* o = object.get()) o->setActive(on);
}

bool isActive(const Ref<SceneObject>& object) {
    const SceneObject* o = object.get();
    // Takes parents into account: an object switched on under an inactive parent counts as
    // inactive.
    return o && o->activeInHierarchy();
}

GameManager* gameManager(World& world, Ref<SceneObject>& cache) {
    // A failed search leaves the cache empty, so the next call tries again.
    if (!cache) cache = world.find(ObjectNames::GameManager);
    SceneObject* o = cache.get();
    return o ? o->getComponent<GameManager>() : nullptr;
}

}  // namespace ch::MenuActions
