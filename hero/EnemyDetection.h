#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The hero's fight-facing sensor. For now only what the movement controller's lock-on reads; the
/// detection itself comes with its own feature.
class EnemyDetection : public Component {
    CH_COMPONENT(EnemyDetection)
  public:
    bool playerFighting = false;  // the hero attacks this frame
    Ref<SceneObject> enemyFound;  // the live criminal being faced
};

}  // namespace ch
