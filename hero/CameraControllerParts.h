#pragma once

// What the hero camera's source files share: the hero state read once per step, and small placement
// helpers. Private to hero/CameraController*.cpp.

#include "hero/CameraController.h"
#include "hero/WebMechanics.h"
#include "platform/core/Transform.h"
#include "player_controller/PlayerController.h"

namespace ch {

struct CameraController::Hero {
    Transform* t = nullptr;
    PlayerController* pc = nullptr;
    WebMechanics* web = nullptr;
    bool grounded = false;
    Vector3 position, forward, up, right, euler;
    Quaternion rotation;
    bool inWater() const { return pc && pc->inWater; }
    /// In water or less than 8 since leaving it (the controller's own timer).
    bool nearWater() const { return pc && (pc->inWater || pc->outOfWaterTimer < 8.0f); }
};

namespace camera_parts {

inline Vector3 lookPoint(const Vector3& at, float playerHeight, float extra) {
    return at + Vector3{0.0f, playerHeight + extra, 0.0f};
}

inline void turnTo(Transform& t, Vector3 target) {
    const Vector3 d = target - t.position();
    if (d.sqrMagnitude() > 1e-10f) t.setRotation(Quaternion::LookRotation(d));
}

inline float unwrapPitch(float pitch) {
    return pitch >= 180.0f ? 360.0f - pitch : pitch;
}

}  // namespace camera_parts
}  // namespace ch
