#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// An enemy criminal or boss: its health, death and fight state. Read by the hero's sensors and
/// combat and by the mission spawners.
class EnemyAI : public Component {
    CH_COMPONENT(EnemyAI)
  public:
    float health = 100.0f;
    bool dead = false;
    bool isBoss = false;
    float takingHits = 0.0f;             // s of the open hit window
    bool isRagdoll = false;              // set by the hero's web drag while it pulls this criminal
    float beingAirFought = 0.0f;         // s left of the hero's air fight with this criminal
    Ref<SceneObject> enemyRagdollClone;  // the ragdoll; its first child is the root bone
    Ref<SceneObject> playerAirSpot;      // where the hero is held during an air fight
};

}  // namespace ch
