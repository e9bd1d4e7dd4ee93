/*
 * Finds a template in the world by name and, on a miss, looks the name up in a fixed table that
 * pairs it with a builder, creates the empty template and lets the builder fill it. The world
 * holds the finished templates, so a later call for the same name returns at the first check and
 * runs no builder.
 */
#include "content/TemplateLibrary.h"

#include "content/CameraContent.h"
#include "content/EffectTemplates.h"
#include "content/WebProjectileTemplate.h"
#include "content/world/CriminalTemplates.h"
#include "content/world/MissionContent.h"
#include "contract/MissionNames.h"
#include "contract/TemplateNames.h"
#include "platform/core/World.h"

namespace ch {

namespace {

struct Entry {
    const char* name;
    TemplateBuilder build;
};

// Names must be unique: the search stops at the first match, so a second row with the same name
// would never be built.
constexpr Entry kTemplates[] = {
    {TemplateNames::LandingEffect, buildLandingEffect},
    {TemplateNames::DoubleJumpEffect, buildDoubleJumpEffect},
    {TemplateNames::WebProjectile, buildWebProjectile},
    {TemplateNames::LockOnPointer, buildLockOnPointer},
    {TemplateNames::Criminal, buildCriminal},
    {TemplateNames::Boss, buildBoss},
    {TemplateNames::CriminalRagdoll, buildCriminalRagdoll},
    {TemplateNames::BossRagdoll, buildBossRagdoll},
    {MissionTemplates::ThugFight, buildThugFightMission},
    {MissionTemplates::Civilian, buildMissionCivilian},
    {MissionTemplates::Crate, buildMissionCrate},
    {MissionTemplates::Barrel, buildMissionBarrel},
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
