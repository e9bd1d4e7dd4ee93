#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class BuildingDetection;
class WebDragMechanic;

/// Hands the current model's hand points to the web line and the drag line.
class WebMeshPositioning : public Component {
    CH_COMPONENT(WebMeshPositioning)
  public:
    Ref<WebDragMechanic> webDragScript;
    Ref<BuildingDetection> buildingDetectionScript;
    Ref<SceneObject> leftWebMeshPos;
    Ref<SceneObject> rightWebMeshPos;

    void onFrame() override;
};

}  // namespace ch
