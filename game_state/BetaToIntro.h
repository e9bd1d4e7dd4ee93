#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ch {

/// The first-launch privacy screen's buttons ("PolicyInfo").
class BetaToIntro : public Component {
    CH_COMPONENT(BetaToIntro)
  public:
    /// The address `ViewPrivacyPolicy` opens.
    std::string privacyPolicyLink;

    BetaToIntro();
    bool hasSteps() const override { return false; }

    // Buttons.
    void StartBeta();
    void ViewPrivacyPolicy();
};

}  // namespace ch
