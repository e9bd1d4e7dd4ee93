#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ch {

/// Loads `Target_Scene` once `Timer` (scaled seconds) has run out.
class SceneChangeTimer : public Component {
    CH_COMPONENT(SceneChangeTimer)
  public:
    /// s before the load.
    float Timer = 16.0f;
    std::string Target_Scene;

    void onFrame() override;
};

}  // namespace ch
