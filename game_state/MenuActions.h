#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class GameManager;
class World;

/// What the menus, the scene flow and the pause owner do alike.
namespace MenuActions {
/// Plays the sound source of the scene object of that name ("SelectSound", "BackSound"); a missing
/// object or source plays nothing.
void playSound(World& world, std::string_view objectName);
/// Switches a referenced object on or off; an empty reference is skipped.
void setActive(const Ref<SceneObject>& object, bool on);
/// Whether the referenced object is active in the scene (false when empty).
bool isActive(const Ref<SceneObject>& object);
/// The game state, looking up "GameManager_Save" while `cache` is empty; null until it is found.
GameManager* gameManager(World& world, Ref<SceneObject>& cache);
}  // namespace MenuActions

}  // namespace ch
