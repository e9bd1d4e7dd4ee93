/*
 * Projects the target onto the screen each frame, moves the marker there within the margins and
 * writes the distance beside it. Image and label are optional and independent of each other.
 */
#include "game_state/MissionWaypoint.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/present/Camera.h"
#include "platform/present/Presentation.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace ch {

namespace {
/// Clamped into lo..hi, or the middle when the range is inverted (a screen smaller than the margins).
float clampOrCentre(float v, float lo, float hi) {
    // With a height of 500 the range is 300..200, and the marker sits at 250.
    if (lo > hi) return (lo + hi) * 0.5f;
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

// A point behind projects mirrored, so its side is swapped and pinned to the margin: at width
// 1920, x = 500 goes to 1820 and x = 1500 to 100.
Vector2 MissionWaypoint::markerPosition(Vector3 p, bool behind, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    float x = p.x;
    if (behind) x = p.x < static_cast<float>(width / 2) ? w - kSideMargin : kSideMargin;
    return {clampOrCentre(x, kSideMargin, w - kSideMargin), clampOrCentre(p.y, kTopMargin, h - kTopMargin)};
}

void MissionWaypoint::onFrame() {
    SceneObject* t = target.get();
    Camera* cam = Camera::main(world());
    if (!t || !cam) return;
    const Vector3 goal = t->transform().position();
    const Vector3 p = cam->worldToScreenPoint(goal + offset);
    // A non-finite projection would spoil the marker's position, so the last one is kept.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // Measured without the offset, which only shifts the marker; 12.9 m reads as 12.
    const Vector3 toGoal = goal - transform().position();
    const bool behind = Vector3::Dot(toGoal, transform().forward()) < 0.0f;
    const Presentation& screen = world().presentation();
    if (UIImage* marker = img.get()) {
        const Vector2 at = markerPosition(p, behind, screen.screenWidth(), screen.screenHeight());
        marker->transform().setPosition({at.x, at.y, 0.0f});
    }
    if (UIText* label = meter.get())
        label->text = NumberFormat::toString(static_cast<int64_t>(std::trunc(toGoal.magnitude())));
}

}  // namespace ch
