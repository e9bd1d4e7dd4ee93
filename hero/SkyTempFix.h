#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class GetUpMechanic;

/// A trigger around the hero that keeps the fall timer at zero while a criminal is in it, so that a
/// fight in the air never ends in a squash.
class SkyTempFix : public Component {
    CH_COMPONENT(SkyTempFix)
  public:
    Ref<GetUpMechanic> getUpScript;

    void onTriggerStay(Collider& other) override;
};

}  // namespace ch
