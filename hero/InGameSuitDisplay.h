#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Texture;

/// On a suit mesh of the playable models: its material shows the texture of the suit worn in the
/// game state. The list is indexed by the suit number 1..9 itself; element 0 is never shown, and a
/// number outside the list changes nothing.
class InGameSuitDisplay : public Component {
    CH_COMPONENT(InGameSuitDisplay)
  public:
    Ref<SceneObject> gameManagerSave;
    std::vector<std::shared_ptr<Texture>> playerSuitTextures;  // by suit number; element 0 unused

    void onFrame() override;
};

}  // namespace ch
