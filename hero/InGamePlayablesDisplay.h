#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Avatar;

/// On the hero root: switches on the playable character model chosen in the game state (model n at
/// element n - 1, with its avatar on the hero's animator) and the other models off, again whenever
/// the choice changes, until the death sequence stops it. A number outside 1..16, or past the end of
/// a shorter list, switches nothing and keeps the model in use. Hands the model in use to the status
/// every frame.
class InGamePlayablesDisplay : public Component {
    CH_COMPONENT(InGamePlayablesDisplay)
  public:
    static constexpr int kPlayables = 16;

    Ref<SceneObject> gameManagerSave;
    std::vector<Ref<SceneObject>> playableModels;                // model of playable n at n - 1
    std::vector<std::shared_ptr<const Avatar>> playableAvatars;  // same indexing
    Ref<SceneObject> currentPlayableModel;
    bool allowActivation = true;  // switching models allowed; cleared by the death sequence
    int playableInUse = 1;        // 1..16
    int usingPlayable = 0;        // the game-state value last applied
    bool setPlayable = false;     // the current value has been applied
    bool playableStarted = false;

    void onFrame() override;

  private:
    void applyPlayable(int playable);
};

}  // namespace ch
