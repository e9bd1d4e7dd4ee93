#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The start-up scene's privacy check. 0.3 s after start it loads "Intro" once the privacy screen has
/// been passed, else "PolicyInfo"; then it survives the loads and marks the screen passed (stored)
/// once the main menu is reached, and goes. A launch closed before the main menu shows it again.
class PolicyManager : public Component {
    CH_COMPONENT(PolicyManager)
  public:
    /// 1 once the privacy screen has been passed.
    int seenPolicyMessage = 0;
    /// s before the first load.
    float policyLoadTime = 0.3f;
    /// "PolicyInfo" was loaded; now waiting for the main menu.
    bool discoveredPolicy = false;

    void onStart() override;
    void onFrame() override;
};

}  // namespace ch
