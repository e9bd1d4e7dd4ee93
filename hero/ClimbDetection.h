#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A trigger on the hero that lets the controller fade into its climbing animation only while a
/// climbable ("Vines") surface is in it.
class ClimbDetection : public Component {
    CH_COMPONENT(ClimbDetection)
  public:
    Ref<SceneObject> playerController;  // the hero root

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;

  private:
    void setClimbAnim(const Collider& other, bool stays);
};

}  // namespace ch
