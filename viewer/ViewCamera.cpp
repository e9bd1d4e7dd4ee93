/*
 * Turns a camera's pose and lens settings into the matrices used for drawing, and projects world
 * points with them. Unusable settings are replaced or limited first, so that the projection gets a
 * usable depth range and angle.
 */
#include "viewer/ViewCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/present/Camera.h"

namespace ch {

namespace {

// The camera's own fallbacks and limits for values it cannot use.
constexpr float kMinClip = 1e-4f;

float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// The camera's scale is left out, so a scaled object does not stretch the picture.
ViewCamera fromPose(Vector3 position, Quaternion rotation, Matrix4x4 projection) {
    ViewCamera v;
    v.view = Matrix4x4::TRS(position, rotation, Vector3::one()).inverseAffine();
    v.projection = projection;
    v.position = position;
    return v;
}

}  // namespace

ViewCamera ViewCamera::of(const Camera& camera) {
    const float nearZ = std::max(kMinClip, finiteOr(camera.nearClipPlane, 0.3f));
    // Keeps the far plane beyond the near one: near 5 and far 2 give a far plane of 5.0001.
    const float farZ = std::max(nearZ + kMinClip, finiteOr(camera.farClipPlane, 1000.0f));
    const float aspect = camera.aspect();
    Matrix4x4 projection =
        camera.orthographic
            ? Matrix4x4::Orthographic(std::max(kMinClip, std::fabs(finiteOr(camera.orthographicSize, 5.0f))),
                                      aspect, nearZ, farZ)
            : Matrix4x4::Perspective(std::clamp(finiteOr(camera.fieldOfView, 60.0f), 0.01f, 179.0f), aspect,
                                     nearZ, farZ);
    const Transform& t = camera.transform();
    return fromPose(t.position(), t.rotation(), projection);
}

ViewCamera ViewCamera::overview(float aspect) {
    // As far back as it is high, so it looks down at 45 degrees from about 170 units away.
    Vector3 eye{0.0f, 120.0f, -120.0f};
    return fromPose(eye, Quaternion::LookRotation(Vector3::zero() - eye),
                    Matrix4x4::Perspective(60.0f, aspect, 0.3f, 2000.0f));
}

Vector3 ViewCamera::toViewport(Vector3 world) const {
    Vector3 eye = view.multiplyPoint3x4(world);
    Vector3 ndc = projection.multiplyPoint(eye);
    // Maps -1..1 to 0..1, so 0 becomes 0.5. Depth comes from camera space, so it stays a distance
    // and is negative behind the camera.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, eye.z};
}

}  // namespace ch
