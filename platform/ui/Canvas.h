#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace ch {

class Camera;

/// The root of a UI tree. A screen-space canvas covers the screen: it keeps its object at the screen's
/// centre with its scale factor, so the world positions of the UI elements below it are screen pixels
/// (that is how pointer hits are found). A world-space canvas stays where its object is put and takes
/// no pointer hits.
class Canvas : public Component {
    CH_COMPONENT(Canvas)

  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Higher draws on top; equal orders draw in creation order.
    int sortingOrder = 0;
    /// UI units to pixels (clamped to at least 0.01 where used).
    float scaleFactor = 1.0f;
    /// The camera of a camera-space canvas (headless it is laid out like an overlay).
    Ref<Camera> worldCamera;

    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    /// The canvas size in UI units (the screen over the scale factor; zero in world space).
    Vector2 size() const;
    /// Places a screen-space canvas on the screen; runs when switched on and late in every frame.
    void layout();

    void onSwitchOn() override { layout(); }
    void onLateFrame() override { layout(); }

  private:
    float safeScale() const;
};

}  // namespace ch
