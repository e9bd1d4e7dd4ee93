#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace ch {

class Camera;

/// A camera as matrices for drawing: world to camera space (+z forward, as the engine's cameras look)
/// and camera space to clip space. They agree with the camera's own world-to-viewport conversion.
struct ViewCamera {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position;

    /// The scene camera's view, at its own aspect (the viewer keeps the screen size at the window's).
    static ViewCamera of(const Camera& camera);
    /// For a scene without a camera: high above the origin, looking down to it.
    static ViewCamera overview(float aspect);

    Matrix4x4 viewProjection() const { return projection * view; }
    /// The view's right and up directions in the world (what a quad turned to the camera spans).
    Vector3 right() const { return {view.m[0][0], view.m[0][1], view.m[0][2]}; }
    Vector3 up() const { return {view.m[1][0], view.m[1][1], view.m[1][2]}; }
    /// 0..1 across the view from the bottom-left, z the distance along the view (as the camera's).
    Vector3 toViewport(Vector3 world) const;
};

}  // namespace ch
