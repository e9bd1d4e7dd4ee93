#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class SceneObject;

/// The boss's health bar on the in-game canvas. For now only the fields a boss writes; the display
/// itself comes with its own feature.
class BossHealthBarDisplay : public Component {
    CH_COMPONENT(BossHealthBarDisplay)
  public:
    bool bossHealthBarEnabled = false;
    float health = 0.0f;
    Ref<SceneObject> bossNameLabel;  // carries the label's text
};

}  // namespace ch
