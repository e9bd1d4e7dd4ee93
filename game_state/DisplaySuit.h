#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Texture;

/// The suit preview model: wears the texture of the worn suit (or of the card last opened). A suit
/// number without a texture leaves the preview as it is.
class DisplaySuit : public Component {
    CH_COMPONENT(DisplaySuit)
  public:
    int wearingSuit = 1;
    /// By suit number; entry 0 is never shown.
    std::vector<std::shared_ptr<Texture>> suitTextures;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
