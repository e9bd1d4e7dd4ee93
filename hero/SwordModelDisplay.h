#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class TrailEmitter;

/// The sword in the hand while the hero swings it, on the back otherwise; the back sword returns only
/// once the animator has left the sword clip.
class SwordModelDisplay : public Component {
    CH_COMPONENT(SwordModelDisplay)
  public:
    Ref<SceneObject> playerController;  // the hero root, with `FightMechanics` and the animator
    Ref<SceneObject> swordModel, swordPackPart;
    Ref<TrailEmitter> swordTrail;

    void onFrame() override;
};

}  // namespace ch
