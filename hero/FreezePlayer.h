#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Holds the hero still on request, on the hero root: while `playerFrozen` is set its capsule body, its
/// movement controller and the on-screen stick and buttons are off. Each change of the request switches
/// them once, so other features may switch the same things in between.
class FreezePlayer : public Component {
    CH_COMPONENT(FreezePlayer)
  public:
    bool playerFrozen = false;    // the freeze request
    Ref<SceneObject> walkRegion;  // the on-screen stick area
    Ref<SceneObject> allButtons;  // the on-screen buttons
    bool setPlayerFreeze = false;
    bool setPlayerUnFreeze = false;

    void onFrame() override;

  private:
    void switchAll(bool on);
};

}  // namespace ch
