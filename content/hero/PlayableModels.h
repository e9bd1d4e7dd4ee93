#pragma once

#include "content/HumanoidRig.h"
#include "platform/math/Vector3.h"

namespace ch {

class InGamePlayablesDisplay;
class SceneObject;
class World;

/// How playable character n (1..16) looks: its colours and its build (the scale of its figure;
/// character 1, the starter, is the authored figure itself).
struct PlayableLook {
    HumanoidLook colours;
    Vector3 build{1.0f, 1.0f, 1.0f};
};
PlayableLook playableLook(int playable);

/// The 16 playable character models under "Player_Models" on the hero, each the jointed figure in
/// its own look with its own avatar and suit display; the starter's is on, the others off with their
/// hips renamed out of the animator's way. Returns the starter's model.
SceneObject& buildPlayableModels(World& world, SceneObject& hero);
/// Fills the playable display with the hero's models and their avatars.
void wirePlayables(SceneObject& hero, InGamePlayablesDisplay& display);

}  // namespace ch
