#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The coin balance with thousands separators, never longer than seven digits.
class CoinsDisplay : public Component {
    CH_COMPONENT(CoinsDisplay)
  public:
    /// Coins; a larger balance reads as this.
    static constexpr int kShownMax = 9999999;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
    static std::string coinsText(int balance);
};

}  // namespace ch
