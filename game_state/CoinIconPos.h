#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Moves the coin icon beside the coin text: exactly one of seven positions is on, by the balance's
/// digit count (negative balances count as one digit, seven and more as seven).
class CoinIconPos : public Component {
    CH_COMPONENT(CoinIconPos)
  public:
    Ref<SceneObject> Ones, Tens, Hundreds, Thousands, Ten_Thousands, Hundred_Thousands, Millions;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
    /// 0 (`Ones`) .. 6 (`Millions`).
    static int position(int balance);
};

}  // namespace ch
