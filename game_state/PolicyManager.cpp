#include "game_state/PolicyManager.h"

#include "contract/SceneFlowNames.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"

namespace ch {

namespace {
constexpr const char* kSeenKey = "seenPolicyMessage";
}

void PolicyManager::onStart() {
    // Anything but 1 in the save (a damaged or foreign value) counts as not seen: the privacy screen
    // shows again rather than the start-up scene waiting for ever.
    seenPolicyMessage = world().store().getInt(kSeenKey, 0) == 1 ? 1 : 0;
}

void PolicyManager::onFrame() {
    World& w = world();
    if (!discoveredPolicy) {
        if (policyLoadTime > 0.0f) {
            policyLoadTime -= w.deltaTime();
            return;
        }
        if (seenPolicyMessage == 1) {
            w.loadScene(SceneNames::Intro);
        } else {
            object().setSurvivesSceneLoad(true);
            w.loadScene(SceneNames::PolicyInfo);
            discoveredPolicy = true;
        }
        return;
    }
    if (w.sceneName() == SceneNames::MainMenu) {
        seenPolicyMessage = 1;
        w.store().setInt(kSeenKey, 1);
        w.remove(object());
    }
}

}  // namespace ch
