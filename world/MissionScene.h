#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class GameManager;
class World;

/// What the mission components do to the scene objects they find by name: the banners, sounds,
/// the fight view and the game state. Every look-up that fails does nothing, so the caller retries
/// on a later frame where that matters.
namespace MissionScene {

using TemplateList = std::vector<Ref<SceneObject>>;

void show(const Ref<SceneObject>& object, bool on);
/// Writes the UI text of the object of that name.
void setText(World& world, std::string_view object, std::string text);
/// Plays a clip on the object's clip player.
void playClip(World& world, std::string_view object, std::string_view clip);
void playSound(World& world, std::string_view object);
void stopSound(World& world, std::string_view object);
/// Sets the hero camera's mission fight view; false while the camera or its component is missing.
bool setFightCam(World& world, bool on);
/// The game state, once it has taken its name.
GameManager* gameState(World& world);
/// A random index into a list of `count` (-1 for an empty list).
int randomIndex(World& world, size_t count);
/// The template at `index`, or null when the index is outside the list or its entry is empty.
const SceneObject* templateAt(const TemplateList& list, int index);
/// Turns `at` toward the hero (about the vertical only with `yawOnly`); nothing when he is missing
/// or stands on the spot.
void face(Transform& at, const SceneObject* hero, bool yawOnly);

/// A spawn point's copy that goes while the hero is out of the mission's bounds and comes back, the
/// same kind, when he returns.
struct Respawning {
    /// Runs one frame: `index` is drawn once into `list`; `faceHero` turns the point first.
    /// Returns the live copy, if any.
    static SceneObject* run(World& world, Transform& at, const TemplateList& list, int& index, bool& drawn,
                            Ref<SceneObject>& clone, bool& spawned, bool heroAway, bool faceHero,
                            Ref<SceneObject>& hero);
};

}  // namespace MissionScene
}  // namespace ch
