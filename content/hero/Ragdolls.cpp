/*
 * Makes one ragdoll per playable, in playable order, each a humanoid figure in that character's
 * colours. A figure is built and given its bodies first, and only then is its root switched off,
 * so the returned objects are complete but inactive.
 */
#include "content/hero/Ragdolls.h"

#include <string>
#include <vector>

#include "content/HumanoidRagdoll.h"
#include "content/Layers.h"
#include "content/hero/PlayableModels.h"
#include "hero/PlayerStatus.h"
#include "platform/core/World.h"

namespace ch {

namespace {

constexpr float kMass = 75.0f;  // kg of the whole figure

SceneObject& buildRagdoll(World& w, SceneObject& parent, int playable, const HumanoidLook& look) {
    SceneObject& root = w.createObject("Ragdoll_" + std::to_string(playable), &parent.transform());
    root.setLayer(Layers::Ragdoll);
    const Humanoid figure = buildHumanoid(w, root, look, Layers::Ragdoll);
    addRagdollBodies(figure, kMass);
    root.setActive(false);
    return root;
}

}  // namespace

std::vector<SceneObject*> buildHeroRagdolls(World& world, SceneObject& parent) {
    std::vector<SceneObject*> ragdolls;
    // Only the colours of the look are taken; its build scale is not applied to the ragdoll.
    for (int n = 1; n <= PlayerStatus::kRagdollCount; ++n) {
        // Each playable character's ragdoll wears its model's colours.
        ragdolls.push_back(&buildRagdoll(world, parent, n, playableLook(n).colours));
    }
    return ragdolls;
}

}  // namespace ch
