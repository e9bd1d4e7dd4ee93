#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class SceneObject;

/// An enemy's crowding sensor (a trigger child): another criminal in it keeps the enemy from running.
class EnemyTouch : public Component {
    CH_COMPONENT(EnemyTouch)
  public:
    bool touching = false;
    Ref<SceneObject> touchedObject;

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;

  private:
    bool isOtherCriminal(const Collider& other) const;
};

}  // namespace ch
