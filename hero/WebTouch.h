#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A trigger close around the hero: is the hero pressed against a building (held for `touchTime` after
/// the last contact), and is a street pole touched in the air. A pole still touched once the hero
/// stands no longer counts. Without its ground sensor nobody can tell the air from the ground, so then
/// no pole counts.
class WebTouch : public Component {
    CH_COMPONENT(WebTouch)
  public:
    static constexpr float kTouchHold = 0.2f;  // s

    Ref<SceneObject> playerController;  // the hero root
    bool Building_Detected = false;
    bool Prop_Detected = false;
    Ref<SceneObject> Target_Prop;
    Ref<SceneObject> Prop_Ground_Detector;  // carries a `GroundDetection`
    Ref<SceneObject> targetBuilding;        // not read
    Ref<Component> buildingDetector;        // the building-collider switcher; it clears our flag
    float touchTime = 0.0f;                 // s

    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
