#include "content/TemplateLibrary.h"

#include "content/CameraContent.h"
#include "content/EffectTemplates.h"
#include "content/WebProjectileTemplate.h"
#include "contract/TemplateNames.h"
#include "platform/core/World.h"

namespace ch {

namespace {

struct Entry {
    const char* name;
    TemplateBuilder build;
};

constexpr Entry kTemplates[] = {
    {TemplateNames::LandingEffect, buildLandingEffect},
    {TemplateNames::DoubleJumpEffect, buildDoubleJumpEffect},
    {TemplateNames::WebProjectile, buildWebProjectile},
    {TemplateNames::LockOnPointer, buildLockOnPointer},
};

}  // namespace

SceneObject* templateFor(World& world, std::string_view name) {
    if (SceneObject* built = world.findTemplate(name)) return built;
    for (const Entry& e : kTemplates)
        if (name == e.name) {
            SceneObject& root = world.createTemplate(e.name);
            e.build(world, root);
            return &root;
        }
    return nullptr;
}

}  // namespace ch
