#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class UIImage;
class UIText;

/// The boss health bar on "Canvas_InGame": shown while a boss enables it, filled health / 1000.
class BossHealthBarDisplay : public Component {
    CH_COMPONENT(BossHealthBarDisplay)
  public:
    /// A boss's full health.
    static constexpr float kFullHealth = 1000.0f;
    bool bossHealthBarEnabled = false;
    float health = kFullHealth;
    Ref<SceneObject> bossHealthBar;
    Ref<UIText> bossNameLabel;
    Ref<UIImage> healthValue;
    void onFrame() override;
};

}  // namespace ch
