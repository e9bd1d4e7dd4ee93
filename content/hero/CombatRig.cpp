/*
 * Builds the hero's fighting gear as child objects and hands pointers to them to the components
 * that use them. The trackers come first, because the hitbox, the sword and the fight component
 * are wired from the Effects record they return. Limb data sits in parallel arrays in one order
 * (left hand, right hand, left foot, right foot), and the wiring goes by those indices. The fight
 * component and the sensors must already be on the hero when the build runs, since each is looked
 * up once.
 */
#include "content/hero/CombatRig.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/hero/PlayableModels.h"
#include "content/hero/Ragdolls.h"
#include "contract/CombatNames.h"
#include "hero/BloodFX.h"
#include "hero/BoneTrackers.h"
#include "hero/CameraController.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/FreezePlayer.h"
#include "hero/GroundDetection.h"
#include "hero/InGamePlayablesDisplay.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerStatus.h"
#include "hero/SwordButtonDisplay.h"
#include "hero/SwordModelDisplay.h"
#include "hero/SwordPackSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Material.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"
#include "platform/present/TrailEmitter.h"

namespace ch {

namespace {

// Gear made through here gets the IgnoreProbes layer, so that the hero's own probes look through
// it. The position is in the parent's space, not the hero's.
SceneObject& part(World& w, const std::string& name, SceneObject& parent, Vector3 localPos) {
    SceneObject& o = w.createObject(name, &parent.transform());
    o.setLayer(Layers::IgnoreProbes);
    o.transform().setLocalPosition(localPos);
    return o;
}

std::shared_ptr<Material> colour(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->color = c;
    return m;
}

std::shared_ptr<AudioClip> clip(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

// Numbers start at 1 and follow the stem directly: "Punch" with a count of 3 gives Punch1, Punch2
// and Punch3, all of the same length. A count of zero gives an empty list.
std::vector<std::shared_ptr<AudioClip>> clips(const char* stem, int count, float length) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(clip(stem + std::to_string(i), length));
    return out;
}

/// A strike effect: a short burst with its own renderer (switched off against a guarding boss).
ParticleEffect& strikeEffect(World& w, const char* name, SceneObject& pivot,
                             const std::shared_ptr<Material>& look) {
    SceneObject& o = part(w, name, pivot, {});
    o.addComponent<Renderer>().setSharedMaterial(look);
    return o.addComponentWith<ParticleEffect>([](ParticleEffect& p) {
        // Keeps the burst from going off when the hero is created.
        p.playOnAwake = false;
        p.duration = 0.15f;
        p.startLifetime = 0.25f;
    });
}

TrailEmitter& trail(SceneObject& o, Color c, float width) {
    return o.addComponentWith<TrailEmitter>([&](TrailEmitter& t) {
        // Starts switched off, so no streak is drawn until something sets emitting.
        t.emitting = false;
        t.time = 0.2f;
        t.startWidth = width;
        t.startColor = c;
        // The same colour with zero alpha, so the streak fades out without changing hue.
        t.endColor = {c.r, c.g, c.b, 0.0f};
    });
}

// One striking limb: the names of its three nested objects (the tracker holds the pivot, the pivot
// holds the effect) and the place where the tracker starts.
struct Limb {
    const char* tracker;
    const char* pivot;
    const char* effect;
    Vector3 at;  // the standing hero's hand or foot
};

// The row order matters: row 1 is taken as the right hand that holds the sword, and the wiring
// reads the rows by number. Swapping two rows would put effects on the wrong limb with no compile
// error.
constexpr Limb kLimbs[4] = {
    {"Left_Hand_Tracker", "Left_Hand_Skill_Pivot", "Left_Hand_Skill_Attack", {-0.3f, 1.0f, 0.1f}},
    {"Right_Hand_Tracker", "Right_Hand_Skill_Pivot", "Right_Hand_Skill_Attack", {0.3f, 1.0f, 0.1f}},
    {"Left_Foot_Tracker", "Left_Foot_Skill_Pivot", "Left_Foot_Skill_Attack", {-0.1f, 0.1f, 0.05f}},
    {"Right_Foot_Tracker", "Right_Foot_Skill_Pivot", "Right_Foot_Skill_Attack", {0.1f, 0.1f, 0.05f}},
};

// What the later build steps need from the trackers. The pointers own nothing and are good only
// while the hero's parts exist; limb and trails share the index order of kLimbs.
struct Effects {
    ParticleEffect* limb[4] = {};
    ParticleEffect* sword = nullptr;
    TrailEmitter* trails[4] = {};
    SceneObject* rightHand = nullptr;
    SceneObject* chest = nullptr;
};

Effects buildTrackers(World& w, SceneObject& hero) {
    Effects e;
    const auto burst = colour("StrikeBurst", {1.0f, 0.85f, 0.4f});
    // Sits at the hero's origin, so the tracker offsets under it read as positions in the hero's
    // own space.
    SceneObject& holder = part(w, "Bone_Trackers", hero, {});
    SceneObject* trackers[4] = {};
    SceneObject* pivots[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Limb& limb = kLimbs[i];
        trackers[i] = &part(w, limb.tracker, holder, limb.at);
        // No offset of its own, so the burst starts exactly at the tracker and moves with it.
        pivots[i] = &part(w, limb.pivot, *trackers[i], {});
        e.limb[i] = &strikeEffect(w, limb.effect, *pivots[i], burst);
        e.trails[i] = &trail(*trackers[i], {0.9f, 0.9f, 1.0f}, 0.08f);
    }
    e.rightHand = trackers[1];
    e.chest = &part(w, "Upper_Chest_Tracker", holder, {0.0f, 1.4f, 0.0f});
    // Hangs on the hero and not on a hand: the sword burst stays 0.8 m ahead of the body and does
    // not follow the right-hand tracker.
    SceneObject& swordPivot = part(w, "Sword_Skill_Pivot", hero, {0.0f, 1.1f, 0.8f});
    e.sword = &strikeEffect(w, "Sword_Skill_Attack", swordPivot, colour("SwordBurst", {0.7f, 0.9f, 1.0f}));

    // Comes after the loop and the sword effect, when the pointers it copies have all been set.
    holder.addComponentWith<BoneTrackers>([&](BoneTrackers& b) {
        b.playerController = hero.getComponent<Animator>();
        b.Left_Hand_Bone = trackers[0];
        b.Right_Hand_Bone = trackers[1];
        b.Left_Foot_Bone = trackers[2];
        b.Right_Foot_Bone = trackers[3];
        b.Left_Hand_Skill_Pivot = pivots[0];
        b.Right_Hand_Skill_Pivot = pivots[1];
        b.Left_Foot_Skill_Pivot = pivots[2];
        b.Right_Foot_Skill_Pivot = pivots[3];
        b.Left_Hand_Skill_Attack = e.limb[0];
        b.Right_Hand_Skill_Attack = e.limb[1];
        b.Left_Foot_Skill_Attack = e.limb[2];
        b.Right_Foot_Skill_Attack = e.limb[3];
        b.Sword_Skill_Attack = e.sword;
        b.upperChestBone = e.chest;
    });
    return e;
}

/// A few drops flying off a hit, in the object's space.
std::shared_ptr<const Mesh> bloodDrops() {
    // Made on the first call and shared from then on by both blood objects. It is const because a
    // change would show on each user of the mesh.
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m = Mesh::sphere({0.0f, 0.0f, 0.0f}, 0.05f, 4, 6);
        m.append(Mesh::sphere({0.08f, 0.06f, 0.04f}, 0.035f, 4, 6));
        m.append(Mesh::sphere({-0.06f, 0.1f, -0.03f}, 0.03f, 4, 6));
        m.append(Mesh::sphere({0.02f, -0.07f, 0.07f}, 0.025f, 4, 6));
        return std::make_shared<const Mesh>(std::move(m));
    }();
    return mesh;
}

/// The sword in its own space: the blade along +z from the guard, the grip behind it.
std::shared_ptr<const Mesh> swordBlade() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m = Mesh::box({0.0f, 0.0f, 0.05f}, {0.05f, 0.015f, 0.8f});
        m.append(Mesh::box({0.0f, 0.0f, -0.36f}, {0.18f, 0.03f, 0.03f}));
        // The grip's middle lies at z = -0.44. The sword in the hand is placed 0.45 ahead of its
        // tracker, so the grip ends up 0.01 from the hand; moving the grip means changing that
        // offset too.
        m.append(Mesh::box({0.0f, 0.0f, -0.44f}, {0.03f, 0.03f, 0.14f}));
        return std::make_shared<const Mesh>(std::move(m));
    }();
    return mesh;
}

// The side is -1 for left and 1 for right. With the hitbox at (0, 1, 0.7), the left object lands
// at (-0.3, 1.2, 1.0) in the hero's space.
BloodFX& blood(World& w, SceneObject& hitbox, const char* name, float side) {
    SceneObject& o = part(w, name, hitbox, {side * 0.3f, 0.2f, 0.3f});
    SceneObject& drops = part(w, std::string(name) + "_Drops", o, {});
    drops.addComponent<MeshFilter>().mesh = bloodDrops();
    drops.addComponent<Renderer>().setSharedMaterial(colour("Blood", {0.55f, 0.02f, 0.03f}));
    // Only the drops start inactive. BloodFX goes on their parent, which stays active, so it is
    // not switched off along with them.
    drops.setActive(false);
    return o.addComponentWith<BloodFX>([&](BloodFX& b) { b.bloodObject = &drops; });
}

/// The hitbox ahead of the hero: reaches a criminal standing within arm's and kick's length.
PlayerAttack& buildHitbox(World& w, SceneObject& hero, GroundDetection* ground, const Effects& e,
                          AudioSource& hitSound) {
    // Centred 0.7 m ahead and 1.2 m deep, the box covers 0.1 to 1.3 m in front of the hero; at 1.6
    // m tall around a height of 1 m, it spans 0.2 to 1.8 m.
    SceneObject& box = part(w, CombatNames::PlayerAttackObject, hero, {0.0f, 1.0f, 0.7f});
    box.setTag(Tags::PlayerAttack);
    box.addComponentWith<BoxCollider>([](BoxCollider& b) {
        b.setSize({1.0f, 1.6f, 1.2f});
        // A trigger reports overlaps without pushing bodies apart, so the box itself never shoves
        // anyone.
        b.setTrigger(true);
    });
    BloodFX& left = blood(w, box, "Blood_FX_Left", -1.0f);
    BloodFX& right = blood(w, box, "Blood_FX_Right", 1.0f);
    return box.addComponentWith<PlayerAttack>([&](PlayerAttack& a) {
        a.secondaryGroundDetector = ground;
        a.leftFistFX = e.limb[0];
        a.rightFistFX = e.limb[1];
        a.leftKickFX = e.limb[2];
        a.rightKickFX = e.limb[3];
        a.swordFX = e.sword;
        a.bloodFXLeft = &left;
        a.bloodFXRight = &right;
        a.hitSound = &hitSound;
    });
}

// Makes two swords from one mesh and one material, so a change to the steel shows on both. It
// needs the right hand and the chest that buildTrackers returns.
void buildSword(World& w, SceneObject& hero, const Effects& e) {
    const auto steel = colour("Sword", {0.8f, 0.82f, 0.86f});
    SceneObject& sword = part(w, "Sword_Model", *e.rightHand, {0.0f, 0.0f, 0.45f});
    sword.addComponent<MeshFilter>().mesh = swordBlade();
    sword.addComponent<Renderer>().setSharedMaterial(steel);
    TrailEmitter& swordTrail = trail(sword, {0.7f, 0.9f, 1.0f}, 0.25f);
    // The sword in the hand starts hidden while the one on the back starts visible.
    // SwordModelDisplay holds both and sits on the hero, so hiding a sword does not switch it off.
    sword.setActive(false);
    // The turn below points the blade down and to the left, which lifts the grip by about 0.40 and
    // moves it 0.18 to the right. From the chest at 1.4 m, that puts the grip near 1.8 m.
    SceneObject& pack = part(w, "Sword_Pack", *e.chest, {0.0f, 0.0f, -0.2f});
    // Across the back, the grip over the right shoulder.
    pack.transform().setLocalRotation(Quaternion::FromToRotation(Vector3::forward(), {-0.45f, -1.0f, 0.0f}));
    pack.addComponent<MeshFilter>().mesh = swordBlade();
    pack.addComponent<Renderer>().setSharedMaterial(steel);
    pack.addComponent<SwordPackSystem>();
    hero.addComponentWith<SwordModelDisplay>([&](SwordModelDisplay& d) {
        d.playerController = &hero;
        d.swordModel = &sword;
        d.swordPackPart = &pack;
        d.swordTrail = &swordTrail;
    });
}

}  // namespace

void buildCombatRig(World& w, SceneObject& hero, SceneObject* camera) {
    auto* ground = hero.getComponentInChildren<GroundDetection>(true);
    if (auto* detector = hero.getComponentInChildren<EnemyDetection>(true))
        detector->playerController = &hero;

    // The starter's model (when the hero has its look); the death hides the model in use.
    Transform* figure = hero.transform().findDeep("Playable_1");
    // Without that figure an empty part takes its name, so the components below that take the
    // model still point at a real object.
    SceneObject& model = figure ? figure->object() : part(w, "Playable_1", hero, {});
    hero.addComponentWith<InGamePlayablesDisplay>([&](InGamePlayablesDisplay& d) { wirePlayables(hero, d); });
    hero.addComponentWith<SwordButtonDisplay>([&](SwordButtonDisplay& s) { s.player1Model = &model; });

    const Effects e = buildTrackers(w, hero);
    SceneObject& sounds = part(w, "Fight_Sounds", hero, {0.0f, 1.2f, 0.0f});
    // Five sources on one object, so looking one up by type could not tell them apart; each is
    // passed on by reference. The hit sound goes to both the hitbox and the fight component.
    auto& hitSound = sounds.addComponent<AudioSource>();
    auto& missSound = sounds.addComponent<AudioSource>();
    auto& swordSound = sounds.addComponent<AudioSource>();
    auto& moveSound = sounds.addComponent<AudioSource>();
    auto& impactSound = sounds.addComponent<AudioSource>();
    PlayerAttack& hitbox = buildHitbox(w, hero, ground, e, hitSound);
    buildSword(w, hero, e);

    // A hero without this component still gets the rest of the gear. One added after this call
    // would stay unwired.
    if (auto* fight = hero.getComponent<FightMechanics>()) {
        fight->Player_Apply_Damage = &hitbox.object();
        fight->Left_Hand_Skill_Attack = e.limb[0];
        fight->Right_Hand_Skill_Attack = e.limb[1];
        fight->Left_Foot_Skill_Attack = e.limb[2];
        fight->Right_Foot_Skill_Attack = e.limb[3];
        fight->Sword_Skill_Attack = e.sword;
        fight->playerAnimator = hero.getComponent<Animator>();
        if (camera) fight->playerCameraScript = camera->getComponent<CameraController>();
        fight->secondaryGroundDetectorScript = ground;
        fight->playerModel = &model;
        fight->Hit_Sound = &hitSound;
        fight->Hit_Clips = clips("Punch", 3, 0.3f);
        fight->missSound = &missSound;
        fight->missClips = clips("Swish", 3, 0.25f);
        fight->swordSound = &swordSound;
        fight->slashClip = clip("Slash", 0.4f);
        fight->lungeClip = clip("Lunge", 0.5f);
        fight->moveSound = &moveSound;
        fight->moveClips = clips("Grunt", 2, 0.4f);
        fight->swordImpactSound = &impactSound;
        fight->swordImpactClip = clips("SwordImpact", 2, 0.35f);
        fight->leftFistCombatTrail = e.trails[0];
        fight->rightFistCombatTrail = e.trails[1];
        fight->leftFootCombatTrail = e.trails[2];
        fight->rightFootCombatTrail = e.trails[3];
    }

    const std::vector<SceneObject*> ragdolls = buildHeroRagdolls(w, hero);
    hero.addComponentWith<PlayerStatus>([&](PlayerStatus& s) {
        s.playerModel = &model;
        // Ragdoll i goes to slot i, so the builder's order must match the slots. The loop stops at
        // the shorter list: spare slots keep their default and surplus ragdolls are not assigned.
        for (size_t i = 0; i < ragdolls.size() && i < s.playableRagdolls.size(); ++i)
            s.playableRagdolls[i] = ragdolls[i];
    });
    hero.addComponent<FreezePlayer>();
}

}  // namespace ch
