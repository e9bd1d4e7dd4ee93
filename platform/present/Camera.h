#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Plane.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/present/Color.h"

namespace ch {

class RenderTexture;

/// A camera at its object's world pose (scale is ignored), looking along its forward (+z).
///
/// The aspect comes from the target texture when one is set, else from the world's screen size.
/// Screen points are pixels from the bottom-left corner; viewport points run 0..1; the z of either is
/// the distance along the camera's forward. Points behind the camera project through the same
/// perspective divide and come out mirrored; a point in the camera's own plane (z of 0) is divided by
/// a tiny depth of the same sign instead, so no projection is ever infinite or NaN.
class Camera : public Component {
    CH_COMPONENT(Camera)

  public:
    bool hasSteps() const override { return false; }
    /// Frustum plane order of `frustumPlanes`.
    enum PlaneIndex { kLeft, kRight, kBottom, kTop, kNear, kFar };
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    Color backgroundColor = Color::black();
    std::shared_ptr<RenderTexture> targetTexture;

    /// The main camera of a world: see `Presentation::mainCamera`.
    static Camera* main(World& world);

    float aspect() const;
    /// Output size in pixels: the target texture's, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;

    /// Left, right, bottom, top, near, far; normals point into the frustum, so a point inside is on
    /// the positive side of all six.
    std::array<Plane, 6> frustumPlanes() const;

    void onSwitchOn() override;

  private:
    float clippedNear() const;
    float clippedFar() const;
    /// Half extents of the view at one unit of depth (perspective) or in world units (orthographic).
    Vector2 halfExtent() const;
    Vector3 toCameraSpace(Vector3 world) const;
};

}  // namespace ch
