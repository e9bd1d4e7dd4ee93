/*
 * Casts a ray down from the hips of each active human animator and lays a disc where it lands, its
 * size and strength set by the height. Figures without a hips bone, without a surface in range or
 * wholly faded are skipped.
 */
#include "viewer/FigureShadows.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace ch {

namespace {
constexpr float kHipsHeight = 0.9f;  // m above the feet, about
}  // namespace

void FigureShadows::collect(World& world, std::vector<Blob>& out) {
    for (const Animator* a : world.findComponents<Animator>()) {
        if (!a->isActiveAndEnabled() || !a->isHuman()) continue;
        const Transform* hips = a->getBoneTransform(HumanBone::Hips);
        if (!hips) continue;
        const Vector3 from = hips->position();
        RaycastHit hit;
        // The figure's own capsule holds the start point, so the ray passes out of it.
        if (!Physics::raycast(world, from, Vector3::down(), hit, kFadeHeight + kHipsHeight, kDefaultMask,
                              QueryTriggers::Ignore))
            continue;
        // A hit 6.9 m below the hips gives height 6, fade 0.5 and radius 0.45 * 0.75 = 0.3375;
        // hips lower than usual count as height 0.
        const float height = std::max(0.0f, hit.distance - kHipsHeight);
        const float fade = std::clamp(1.0f - height / kFadeHeight, 0.0f, 1.0f);
        if (fade <= 0.0f) continue;
        const float r = kRadius * (0.5f + 0.5f * fade);
        // The lift along the normal keeps the thin disc clear of the surface.
        const Vector3 at = hit.point + hit.normal * 0.02f;
        const Quaternion lie = Quaternion::FromToRotation(Vector3::up(), hit.normal);
        out.push_back({{ShapeDraw::Shape::Cylinder, Matrix4x4::TRS(at, lie, {r, 0.005f, r}), nullptr}, fade});
    }
}

}  // namespace ch
