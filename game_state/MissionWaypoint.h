#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace ch {

class UIImage;
class UIText;

/// The on-screen marker to the mission target and its distance in metres. A target behind the hero
/// puts the marker at the far side; the marker keeps 100 px from the sides and 300 px from top and
/// bottom, and is centred on a screen too small for those margins.
class MissionWaypoint : public Component {
    CH_COMPONENT(MissionWaypoint)
  public:
    /// px from the left and right edges.
    static constexpr float kSideMargin = 100.0f;
    /// px from the top and bottom edges.
    static constexpr float kTopMargin = 300.0f;
    Ref<UIImage> img;
    Ref<SceneObject> target;
    Ref<UIText> meter;
    Vector3 offset;
    void onFrame() override;
    /// Where the marker goes for a screen point `p` of the target on a W x H screen.
    static Vector2 markerPosition(Vector3 p, bool behind, int width, int height);
};

}  // namespace ch
