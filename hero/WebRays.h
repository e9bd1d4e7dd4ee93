#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Whether a climbable building is within web reach, and on which side the web goes. Two rays of 35 m
/// from its object, left first and right only when the left one misses, place the web's attachment
/// points; they stay where they are for the whole of a swing.
///
/// A far building on the right (20 m or more) sends the web to the left and a near one on the left
/// keeps it there: the swing leans away from a building that is too far to reach well.
class WebRays : public Component {
    CH_COMPONENT(WebRays)
  public:
    static constexpr float kReach = 35.0f;         // m the rays look for a wall
    static constexpr float kSideDistance = 20.0f;  // m: a wall nearer than this takes the web

    Ref<SceneObject> playerController;  // the hero root
    bool Left = false;
    bool Building_Detected = false;
    Ref<SceneObject> Left_Ray;  // attachment points, root objects
    Ref<SceneObject> Right_Ray;
    float Left_Distance = 0.0f;
    float Right_Distance = 0.0f;
    Ref<SceneObject> Surface_Detector;  // carries `SurfaceDetection`
    bool Left_Touching = false;
    bool Right_Touching = false;
    bool noBuildingsTouched = false;
    Ref<SceneObject> leftDefault;  // rest places of the attachment points
    Ref<SceneObject> rightDefault;

    void onFrame() override;

  private:
    bool heroSwinging() const;
    /// One side's ray; true on a hit.
    bool probe(bool leftSide);
};

}  // namespace ch
