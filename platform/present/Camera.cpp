/*
 * Converts points between world, viewport and screen space and builds the view frustum. World
 * points go through camera space, are divided by the half extents and, in perspective, by depth;
 * the inverse path multiplies by the same values. Screen conversions only scale viewport x and y
 * by the pixel size, and the frustum is assembled from unprojected viewport corners. Settings are
 * public fields, so they are sanitised where they are read.
 */
#include "platform/present/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"
#include "platform/present/RenderTexture.h"

namespace ch {

namespace {
constexpr float kMinDepth = 1e-7f;  // stands in for a zero depth in the perspective divide
constexpr float kMinClip = 1e-4f;

float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

Camera* Camera::main(World& world) {
    return world.presentation().mainCamera();
}

void Camera::onSwitchOn() {
    world().presentation().registerCamera(*this);
}

// At least 1, as is the height, so `aspect` and the screen conversions never divide by zero.
int Camera::pixelWidth() const {
    if (targetTexture) return std::max(1, targetTexture->width());
    return std::max(1, world().presentation().screenWidth());
}

int Camera::pixelHeight() const {
    if (targetTexture) return std::max(1, targetTexture->height());
    return std::max(1, world().presentation().screenHeight());
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::clippedNear() const {
    return std::max(kMinClip, finiteOr(nearClipPlane, 0.3f));
}

// Keeps far beyond near even when the fields are reversed: near 5 and far 2 give a far of about
// 5.0001.
float Camera::clippedFar() const {
    return std::max(clippedNear() + kMinClip, finiteOr(farClipPlane, 1000.0f));
}

// A 60 degree view gives tan(30) = 0.577 as half height, and about 1.026 as half width at 16:9.
// The clamp holds the angle below 180 degrees, where the half-angle tangent would blow up.
Vector2 Camera::halfExtent() const {
    float halfHeight =
        orthographic
            ? std::max(kMinClip, std::fabs(finiteOr(orthographicSize, 5.0f)))
            : std::tan(std::clamp(finiteOr(fieldOfView, 60.0f), 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::toCameraSpace(Vector3 world) const {
    const Transform& t = transform();
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const Vector2 he = halfExtent();
    const float sx = 2.0f * viewport.x - 1.0f, sy = 2.0f * viewport.y - 1.0f;
    // Perspective extents are for depth 1, so they grow with z: viewport x = 1 at z = 10 with a
    // half width of 1.026 lands 10.26 to the right. Orthographic extents stay constant.
    const float scale = orthographic ? 1.0f : viewport.z;
    Vector3 local{sx * he.x * scale, sy * he.y * scale, viewport.z};
    // A non-finite request falls back to the camera's own position.
    if (!local.isFinite()) local = Vector3::zero();
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector2 he = halfExtent();
    Vector3 c = toCameraSpace(world);
    float w = 1.0f;
    if (!orthographic) w = std::fabs(c.z) < kMinDepth ? std::copysign(kMinDepth, c.z) : c.z;
    // Maps -1..1 across the view to 0..1. An orthographic half width of 8 puts c.x = 4 at (0.5 +
    // 1) / 2 = 0.75.
    Vector3 v{(c.x / (w * he.x) + 1.0f) * 0.5f, (c.y / (w * he.y) + 1.0f) * 0.5f, c.z};
    return v.isFinite() ? v : Vector3{0.5f, 0.5f, finiteOr(c.z, 0.0f)};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::frustumPlanes() const {
    const float n = clippedNear(), f = clippedFar();
    auto corner = [&](float x, float y, float depth) { return viewportToWorldPoint({x, y, depth}); };
    const Vector3 nbl = corner(0, 0, n), ntl = corner(0, 1, n), ntr = corner(1, 1, n), nbr = corner(1, 0, n);
    const Vector3 fbl = corner(0, 0, f), ftl = corner(0, 1, f), ftr = corner(1, 1, f), fbr = corner(1, 0, f);
    // Midway between the centres of the near and far faces, hence a reference point within the
    // frustum.
    const Vector3 inside = (corner(0.5f, 0.5f, n) + corner(0.5f, 0.5f, f)) * 0.5f;
    // The sign of the distance to `inside` settles each plane's direction, so the corner order
    // passed below need not follow one winding.
    auto inward = [&](Vector3 a, Vector3 b, Vector3 c) {
        Plane p = Plane::FromPoints(a, b, c);
        return p.getDistanceToPoint(inside) < 0.0f ? p.flipped() : p;
    };
    std::array<Plane, 6> planes;
    planes[kLeft] = inward(nbl, ntl, ftl);
    planes[kRight] = inward(nbr, fbr, ftr);
    planes[kBottom] = inward(nbl, fbl, fbr);
    planes[kTop] = inward(ntl, ntr, ftr);
    planes[kNear] = inward(nbl, nbr, ntr);
    planes[kFar] = inward(fbl, ftl, ftr);
    return planes;
}

}  // namespace ch
