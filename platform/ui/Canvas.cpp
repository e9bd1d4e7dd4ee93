/*
 * Derives a screen-space canvas's size and placement from the screen size, using one guarded scale
 * for both so that they agree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"

namespace ch {

float Canvas::safeScale() const {
    // NaN and infinity become 1, zero and negatives become 0.01, so the division in size never
    // meets a zero.
    return std::isfinite(scaleFactor) ? std::max(0.01f, scaleFactor) : 1.0f;
}

Vector2 Canvas::size() const {
    if (!isScreenSpace()) return {};
    const Presentation& p = world().presentation();
    // A 1920 by 1080 screen at scale 2 gives 960 by 540 units.
    return Vector2{static_cast<float>(p.screenWidth()), static_cast<float>(p.screenHeight())} / safeScale();
}

void Canvas::layout() {
    if (!isScreenSpace()) return;
    // A canvas nested in another is laid out by its parent tree.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->object().getComponent<Canvas>()) return;
    const Presentation& p = world().presentation();
    const float s = safeScale();
    Transform& t = transform();
    t.setPositionAndRotation(
        {static_cast<float>(p.screenWidth()) * 0.5f, static_cast<float>(p.screenHeight()) * 0.5f, 0.0f},
        Quaternion::identity());
    t.setLocalScale({s, s, s});
}

}  // namespace ch
