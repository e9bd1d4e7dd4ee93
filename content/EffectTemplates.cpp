/*
 * Fills particle-effect templates with short timings; both builders go through burst, so they
 * share one removal rule.
 */
#include "content/EffectTemplates.h"

#include "platform/core/SceneObject.h"
#include "platform/present/ParticleEffect.h"

namespace ch {

namespace {
void burst(SceneObject& root, float duration, float lifetime) {
    root.addComponentWith<ParticleEffect>([&](ParticleEffect& p) {
        p.duration = duration;
        p.startLifetime = lifetime;
        // Keeps played bursts from piling up in the world.
        p.removeWhenDone = true;
    });
}
}  // namespace

void buildLandingEffect(World&, SceneObject& root) {
    burst(root, 0.1f, 0.4f);
}

void buildDoubleJumpEffect(World&, SceneObject& root) {
    burst(root, 0.15f, 0.5f);
}

}  // namespace ch
