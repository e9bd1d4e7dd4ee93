/*
 * Assembles the enemy templates, living and ragdoll, and puts two criminals on the street.
 * Criminal and boss go through the same builder, with a flag choosing looks, health, figure size
 * and ragdoll. The builder adds the EnemyAI early and then stores the parts it creates in the AI's
 * fields, while some helper components get a pointer back to it. A living enemy only refers to its
 * ragdoll as a template, so the ragdoll is built separately. Placing the criminals also gives the
 * hero the trigger that enemies fight within.
 */
#include "content/world/CriminalTemplates.h"

#include <memory>

#include "content/HeroRigParts.h"
#include "content/HumanoidRagdoll.h"
#include "content/HumanoidRig.h"
#include "content/TemplateLibrary.h"
#include "content/world/EnemyAnimations.h"
#include "contract/BoneNames.h"
#include "contract/Layers.h"
#include "contract/Tags.h"
#include "contract/TemplateNames.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Material.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"
#include "platform/present/WorldText.h"
#include "world/EnemyAI.h"
#include "world/EnemyAllyDetection.h"
#include "world/EnemyRagdoll.h"
#include "world/EnemyRagdollDetector.h"
#include "world/EnemyRunBugFix.h"
#include "world/EnemyTouch.h"
#include "world/PlayerDetection.h"
#include "world/SARagdollTarget.h"

namespace ch {

namespace {

using hero_rig::child;
using hero_rig::sphereTrigger;

constexpr float kRadius = 0.3f;             // m of the body's capsule
constexpr float kHeight = 1.8f;             // m, feet to head
constexpr float kBarHeight = 2.2f;          // m above the feet of the health bar
constexpr float kFightRange = 1.6f;         // m around the hero within which enemies attack
constexpr float kRagdollMass = 75.0f;       // kg of a criminal's ragdoll
constexpr float kBossRagdollMass = 110.0f;  // kg of a boss's ragdoll

std::shared_ptr<Material> colour(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->color = c;
    return m;
}

HumanoidLook criminalLook(bool boss) {
    return boss ? HumanoidLook{{0.35f, 0.1f, 0.4f}, {0.15f, 0.15f, 0.15f}, {0.8f, 0.7f, 0.1f}}
                : HumanoidLook{{0.25f, 0.25f, 0.28f}, {0.12f, 0.14f, 0.3f}, {0.6f, 0.1f, 0.1f}};
}

void drawBox(SceneObject& o, Vector3 size, std::shared_ptr<Material> look) {
    o.addComponent<MeshFilter>().mesh = std::make_shared<const Mesh>(Mesh::box(Vector3::zero(), size));
    o.addComponent<Renderer>().setSharedMaterial(std::move(look));
}

void buildEnemy(World& w, SceneObject& root, bool boss) {
    root.setTag(Tags::Criminal);
    root.setLayer(Layers::NPC);
    root.addComponentWith<CharacterBody>([](CharacterBody& b) {
        b.setRadius(kRadius);
        b.setHeight(kHeight);
        // Half the height puts the capsule from 0 to 1.8 m, so the root's origin is at the feet
        // and the offsets below are measured from there.
        b.setCenter({0.0f, kHeight * 0.5f, 0.0f});
    });
    // The enemy's own trigger: strikes, the web, the fight range and ragdolls meet it before the body.
    root.addComponentWith<CapsuleCollider>([](CapsuleCollider& c) {
        // With the same centre, a radius of 0.5 m and a height of 2.0 m, this trigger stands out
        // 0.2 m at the sides and 0.1 m above and below the body.
        c.setRadius(kRadius + 0.2f);
        c.setHeight(kHeight + 0.2f);
        c.setCenter({0.0f, kHeight * 0.5f, 0.0f});
        c.setTrigger(true);
    });
    auto& ai = root.addComponent<EnemyAI>();
    ai.isBoss = boss;
    if (boss) {
        ai.health = EnemyAI::kBossMaxHealth;
        ai.bossName = "Rebel";
    }

    SceneObject& model = child(w, "Model", root, Vector3::zero());
    buildHumanoid(w, model, criminalLook(boss), Layers::IgnoreProbes);
    model.addComponentWith<Animator>([](Animator& a) {
        a.controller = enemyAnimatorController();
        a.setAvatar(humanoidAvatar());
    });
    ai.enemyModel = &model;
    // Only the figure grows. The capsules, sensors and bar height are the same for a boss, so a
    // 1.8 m figure would reach 2.16 m, just under the bar at 2.2 m.
    if (boss) model.transform().setLocalScale({1.2f, 1.2f, 1.2f});

    SceneObject& bar = child(w, "HealthBar", root, {0.0f, kBarHeight, 0.0f});
    SceneObject& fill = child(w, "HealthFill", bar, Vector3::zero());
    ai.healthFullMat = colour("Health_Full", {0.2f, 0.8f, 0.2f});
    ai.healthMediumMat = colour("Health_Medium", {0.9f, 0.7f, 0.1f});
    ai.healthBadMat = colour("Health_Bad", {0.9f, 0.15f, 0.1f});
    // The fill starts in the full-health look. drawBox takes its own copy of the pointer, so the
    // AI's field still holds the material after the move inside.
    drawBox(fill, {0.8f, 0.08f, 0.02f}, ai.healthFullMat);
    ai.healthBarObject = &bar;
    ai.enemyHealthPart = &fill;
    ai.enemyHealthMesh = fill.getComponent<Renderer>();
    // A marker separate from the bar at the same offset, so it still gives the resting place if
    // the bar itself is moved; the shadow has a marker of this kind too.
    ai.healthPos = &child(w, "HealthPos", root, {0.0f, kBarHeight, 0.0f});

    SceneObject& sign = child(w, "FightSign", root, {0.0f, kBarHeight + 0.3f, 0.0f});
    drawBox(sign, {0.15f, 0.3f, 0.02f}, colour("Fight_Sign", {1.0f, 0.2f, 0.1f}));
    sign.setActive(false);
    ai.fightSign = &sign;

    SceneObject& shadow = child(w, "Shadow", root, {0.0f, 0.02f, 0.0f});
    drawBox(shadow, {0.7f, 0.01f, 0.7f}, colour("Shadow", {0.05f, 0.05f, 0.05f}));
    ai.enemyShadow = &shadow;
    ai.enemyShadow_Initial = &child(w, "ShadowRest", root, {0.0f, 0.02f, 0.0f});

    SceneObject& coins = child(w, "CoinsAdded", root, {0.0f, kBarHeight, 0.0f});
    auto& text = coins.addComponent<WorldText>();
    text.color = {1.0f, 0.85f, 0.2f};
    coins.setActive(false);
    ai.coinsAddedObject = &coins;
    ai.coinsText = &text;

    SceneObject& knockOut = child(w, "KnockOutFX", root, {0.0f, 1.0f, 0.0f});
    knockOut.addComponentWith<ParticleEffect>([](ParticleEffect& p) {
        p.duration = 0.3f;
        p.startLifetime = 0.6f;
        p.removeWhenDone = true;
    });
    knockOut.setActive(false);
    ai.knockOutFX = &knockOut;
    SceneObject& web = child(w, "WebFX", root, {0.0f, 0.9f, 0.0f});
    drawBox(web, {0.8f, 1.6f, 0.8f}, colour("Web_Cocoon", {0.9f, 0.9f, 0.95f}));
    web.setActive(false);
    ai.webFX = &web;

    SceneObject& ground = child(w, "EnemyGroundDetector", root, {0.0f, 0.0f, 0.0f});
    // Centred at the feet, the sphere reaches 0.25 m down and stays inside the body's 0.3 m
    // radius, so a wall the body touches stays out of it.
    sphereTrigger(ground, 0.25f);
    ai.secondaryEnemyGroundDetector = &ground;
    ground.addComponent<SimpleGroundDetection>();

    SceneObject& touch = child(w, "EnemyTouch", root, {0.0f, 0.9f, 0.0f});
    sphereTrigger(touch, 0.7f);
    ai.enemyTouchScript = &touch.addComponent<EnemyTouch>();
    SceneObject& ally = child(w, "EnemyAllyDetection", root, {0.0f, 0.9f, 0.0f});
    sphereTrigger(ally, 0.9f);
    ally.addComponent<EnemyAllyDetection>().enemyAIScript = &ai;
    SceneObject& hitRange = child(w, "PlayerDetection", root, {0.0f, 0.9f, 0.8f});
    // Placed 0.8 m ahead with a 0.8 m radius, it covers from the enemy's middle to 1.6 m in front
    // and nothing behind.
    sphereTrigger(hitRange, 0.8f);
    ai.playerDetectorScript = &hitRange.addComponent<PlayerDetection>();
    root.addComponent<EnemyRagdollDetector>().thisEnemy = &root;
    root.addComponent<EnemyRunBugFix>().enemyAIScript = &ai;
    ai.playerAirSpot = &child(w, "PlayerAirSpot", root, {0.0f, 1.0f, 1.2f});

    // The flag must pick the matching ragdoll, or a boss would fall in a criminal's colours and
    // weight.
    ai.enemyRagdollPrefab =
        templateFor(w, boss ? TemplateNames::BossRagdoll : TemplateNames::CriminalRagdoll);
}

void buildRagdoll(World& w, SceneObject& root, bool boss) {
    root.setLayer(Layers::Ragdoll);
    const Humanoid figure = buildHumanoid(w, root, criminalLook(boss), Layers::Ragdoll);
    // Bodies go on before the hips are moved, while the figure still has the hierarchy
    // buildHumanoid gave it.
    addRagdollBodies(figure, boss ? kBossRagdollMass : kRagdollMass);
    // The hips are the root bone: the copy's first child, the body the enemy pushes and follows.
    if (SceneObject* hips = figure.bone(Bones::Hips)) {
        hips->transform().setParent(&root.transform());
        // Sibling order counts within the current parent, so this has to follow setParent.
        hips->transform().setAsFirstSibling();
        root.addComponentWith<SARagdollTarget>([&](SARagdollTarget& t) {
            t.pelvis = hips;
            t.initialPelvisContain = &root;
            t.initialPelvisRot = &root;
        });
    }
    root.addComponent<EnemyRagdoll>();
}

}  // namespace

void buildCriminal(World& world, SceneObject& root) {
    buildEnemy(world, root, false);
}

void buildBoss(World& world, SceneObject& root) {
    buildEnemy(world, root, true);
}

void buildCriminalRagdoll(World& world, SceneObject& root) {
    buildRagdoll(world, root, false);
}

void buildBossRagdoll(World& world, SceneObject& root) {
    buildRagdoll(world, root, true);
}

void addEnemyFightRange(World& world, SceneObject& hero) {
    SceneObject& range = child(world, "EnemyFightDetect", hero, {0.0f, 0.9f, 0.0f});
    range.setTag(Tags::EnemyFightDetect);
    // On level ground this sphere begins to overlap an enemy's own 0.5 m trigger at 1.6 + 0.5 =
    // 2.1 m between centres.
    sphereTrigger(range, kFightRange);
}

void placeStreetCriminals(World& world, Vector3 start, SceneObject& hero) {
    // Done here, so a caller that places criminals must not add the range again, or the hero would
    // carry two.
    addEnemyFightRange(world, hero);
    // The offsets below lie toward +z, so the half turn makes the criminals look back toward the
    // start. They are world offsets and don't turn with the hero.
    const Quaternion facingBack = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // A pair up the street from the start; bosses come with their own chain of fights.
    for (Vector3 at : {Vector3{-3.0f, 0.0f, 10.0f}, Vector3{3.0f, 0.0f, 16.0f}})
        if (SceneObject* t = templateFor(world, TemplateNames::Criminal))
            world.spawn(*t, start + at, facingBack);
}

}  // namespace ch
