/*
 * Builds the side missions: the templates for a fight (the mission itself, the civilian and two
 * props) and the places in the city where missions are taken up. buildSideMissions first adds the
 * displays and sounds, then the manager, then hangs a spot under the manager for each suitable
 * street. Each spot is given the mission templates, while a mission's civilian and prop spawners
 * are tied to that mission's MissionCompletion. The HUD, the in-game canvas and the camera are
 * looked up by name and passed over if absent, so they should exist before this runs.
 */
#include "content/world/MissionContent.h"

#include <cmath>
#include <memory>

#include "content/City.h"
#include "content/FlowUI.h"
#include "content/HeroRigParts.h"
#include "content/HumanoidRig.h"
#include "content/SceneBlocks.h"
#include "content/TemplateLibrary.h"
#include "contract/Layers.h"
#include "contract/MissionNames.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "contract/TemplateNames.h"
#include "game_state/MusicVolumeApply.h"
#include "game_state/PauseGame.h"
#include "hero/DynamicCamera.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Material.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/Renderer.h"
#include "platform/ui/UIText.h"
#include "world/ManageSideMissions.h"
#include "world/MissionCompletion.h"
#include "world/MissionMusicContainer.h"
#include "world/PlayerDetection.h"
#include "world/PlayerSideMissionCheck.h"
#include "world/PropSpawner.h"
#include "world/ScaredPedSpawner.h"
#include "world/ScaredPedestrianAI.h"
#include "world/SideMissionEnemySpawner.h"
#include "world/SideMissionSystem.h"
#include "world/ThugMissionMusic.h"

namespace ch {

namespace {

constexpr int kEnemySpawns = 5;
// m from the spot of the criminals' spawn points, along and across the street (14 m wide).
constexpr float kEnemyRingAlong = 8.0f;
// Half the street is 7 m, so the ring stays 2.5 m clear of its edges.
constexpr float kEnemyRingAcross = 4.5f;
constexpr float kEntryRadius = 2.5f;   // m of a spot's entry trigger
constexpr float kMessageTime = 2.5f;   // s a banner shows
constexpr float kMusicLength = 90.0f;  // s of a mission track

std::shared_ptr<const Mesh> boxMesh(Vector3 centre, Vector3 size) {
    return std::make_shared<const Mesh>(Mesh::box(centre, size));
}

/// A drawn box standing on the object's origin, solid unless `ghost`.
void standingBox(SceneObject& o, Vector3 size, Color c, bool ghost) {
    // Raised by half its height so that the bottom lies on the origin: a 1.0 m crate is centred at
    // 0.5 m. Mesh and collider both use this centre, which keeps what is seen and what is hit
    // together.
    const Vector3 centre{0.0f, size.y * 0.5f, 0.0f};
    o.addComponent<MeshFilter>().mesh = boxMesh(centre, size);
    o.addComponent<Renderer>().setSharedMaterial(solidMaterial(o.name().c_str(), c));
    // Ghosts stop before the collider, so the hero can walk through the marker columns.
    if (ghost) return;
    o.addComponentWith<BoxCollider>([&](BoxCollider& b) {
        b.setSize(size);
        b.setCenter(centre);
    });
}

std::vector<std::shared_ptr<AudioClip>> thugTracks() {
    return {hero_rig::clip("Thug_Mission_1", kMusicLength), hero_rig::clip("Thug_Mission_2", kMusicLength)};
}

SceneObject& part(World& w, const char* name, SceneObject& parent, Vector3 local) {
    SceneObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(local);
    return o;
}

std::shared_ptr<const AnimatorController> civilianController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        using Mode = AnimatorController::ConditionMode;
        auto c = std::make_shared<AnimatorController>();
        c->name = "Civilian";
        c->addBool(MissionClips::Cheer);
        c->addState("Scared", 1.0f, true);
        c->addState("Cheering", 0.8f, true);
        // This controller has no transition back, so a civilian who starts cheering goes on
        // cheering.
        auto& cheer = c->addTransition("Scared", "Cheering");
        cheer.conditions.push_back({MissionClips::Cheer, Mode::If});
        cheer.duration = 0.2f;
        return c;
    }();
    return controller;
}

ClipPlayer& clips(SceneObject& o, std::initializer_list<const char*> names) {
    return o.addComponentWith<ClipPlayer>([&](ClipPlayer& p) {
        for (const char* n : names) {
            // The clip has a name and a length but no pose: it is there to be played by name and
            // lasts as long as a banner.
            AnimationClip c;
            c.name = n;
            c.length = kMessageTime;
            p.clips.push_back(c);
        }
    });
}

AudioSource& sound(World& w, const char* name, std::shared_ptr<AudioClip> clip, bool loop) {
    return w.createObject(name).addComponentWith<AudioSource>([&](AudioSource& a) {
        a.clip = std::move(clip);
        a.loop = loop;
    });
}

}  // namespace

void buildThugFightMission(World& w, SceneObject& root) {
    // Added first because the spawners below keep a pointer to this record.
    auto& rec = root.addComponentWith<MissionCompletion>([](MissionCompletion& m) {
        m.isThugMission = true;
        // The same constant sets the number of spawn points, so changing it moves the goal and the
        // points together.
        m.maxCompletion = kEnemySpawns;
        m.coinsGiven = 25;
    });
    root.addComponent<ThugMissionMusic>().missionMusicClips = thugTracks();
    SceneObject* criminal = templateFor(w, TemplateNames::Criminal);
    for (int i = 0; i < kEnemySpawns; ++i) {
        // Steps of 72 degrees round an ellipse with its long side along the street: point 0 is at
        // (0, 0, 4.5), point 1 at about (7.6, 0, 1.4).
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kEnemySpawns;
        SceneObject& at = part(w, "EnemySpawn", root,
                               {kEnemyRingAlong * std::sin(a), 0.0f, kEnemyRingAcross * std::cos(a)});
        at.addComponent<SideMissionEnemySpawner>().enemyPrefabs = {criminal};
    }
    part(w, "CivilianSpawn", root, {-2.5f, 0.0f, -3.0f})
        .addComponentWith<ScaredPedSpawner>([&](ScaredPedSpawner& s) {
            s.missionCompletionScript = &rec;
            s.civlianPrefabs = {templateFor(w, MissionTemplates::Civilian)};
        });
    // Both prop spawners get the same two templates; they differ in place and in stareAtPlayer.
    const std::vector<Ref<SceneObject>> props = {templateFor(w, MissionTemplates::Crate),
                                                 templateFor(w, MissionTemplates::Barrel)};
    // At the street's sides beyond the criminals, out of the fight's way.
    for (auto [name, local, stare] : {std::tuple{"PropSpawn", Vector3{11.0f, 0.0f, -5.5f}, false},
                                      std::tuple{"PropSpawn", Vector3{-11.0f, 0.0f, 5.5f}, true}}) {
        part(w, name, root, local).addComponentWith<PropSpawner>([&](PropSpawner& s) {
            s.missionCompletionScript = &rec;
            s.civlianPrefabs = props;
            s.stareAtPlayer = stare;
        });
    }
}

void buildMissionCivilian(World& w, SceneObject& root) {
    root.setTag(Tags::Pedestrian);
    buildHumanoid(w, root, HumanoidLook{{0.85f, 0.75f, 0.3f}, {0.3f, 0.35f, 0.4f}, {0.8f, 0.6f, 0.5f}},
                  Layers::IgnoreProbes);
    auto& animator = root.addComponentWith<Animator>([](Animator& a) {
        a.controller = civilianController();
        a.setAvatar(humanoidAvatar());
    });
    root.addComponent<ScaredPedestrianAI>().pedestrianAnimator = &animator;
}

void buildMissionCrate(World&, SceneObject& root) {
    standingBox(root, {1.2f, 1.0f, 1.2f}, {0.55f, 0.4f, 0.2f}, false);
}

void buildMissionBarrel(World&, SceneObject& root) {
    standingBox(root, {0.8f, 1.2f, 0.8f}, {0.2f, 0.45f, 0.25f}, false);
}

std::vector<Vector3> missionSpots(const CityLayout& city) {
    // Half a pitch along x takes a spot from a crossing to the middle of the stretch of street.
    const float half = city.pitch() * 0.5f;
    std::vector<Vector3> spots;
    // Halfway from crossing (i, j) to (i + 1, j), along streets that run along x, at least 60 m apart.
    constexpr std::pair<int, int> kAt[] = {{6, 5}, {3, 5}, {5, 3}, {4, 7}, {1, 1}, {8, 8}, {8, 2}, {1, 8}};
    // A stretch ends at crossing i + 1, so i must be below blocksX, while crossings in z run up to
    // blocksZ itself. In a city of 6 by 6 blocks {3, 5}, {5, 3} and {1, 1} remain; {6, 5} is
    // dropped for its i and {4, 7} for its j. A very small city may get no spot at all.
    for (auto [i, j] : kAt)
        if (i < city.blocksX && j <= city.blocksZ)
            spots.push_back(city.crossing(i, j) + Vector3{half, 0.0f, 0.0f});
    return spots;
}

SceneObject& buildMissionSpot(World& w, SceneObject& manager, Vector3 at, SceneObject& hero,
                              const std::vector<SceneObject*>& missions) {
    SceneObject& spot = w.createObject("SideMission", &manager.transform());
    spot.transform().setPosition(at);
    auto& s = spot.addComponent<SideMissionSystem>();
    // Needs ManageSideMissions on the manager already, which is why buildSideMissions adds it
    // before making the spots.
    s.manageSideMissionsObject = manager.getComponent<ManageSideMissions>();
    s.playerController = &hero;
    if (SceneObject* hud = w.find(FlowObjects::ManageHud)) s.pauseGameScript = hud->getComponent<PauseGame>();
    for (SceneObject* m : missions)
        s.sideMissionPrefabs.push_back(m);

    SceneObject& entry = hero_rig::child(w, "PlayerDetector", spot, {0.0f, 1.0f, 0.0f});
    // The centre is 1 m up, so at ground level the trigger reaches about 2.3 m.
    hero_rig::sphereTrigger(entry, kEntryRadius);
    s.playerDetector = &entry.addComponent<PlayerDetection>();
    SceneObject& alert = hero_rig::child(w, "MissionAlert", spot, {0.0f, 0.0f, 0.0f});
    // A column without a collider, 6 m high; the return marker below is thinner and twice as high.
    // Both start switched off.
    standingBox(alert, {0.6f, 6.0f, 0.6f}, {1.0f, 0.8f, 0.1f}, true);
    alert.setActive(false);
    s.missionAlert = &alert;
    SceneObject& back = hero_rig::child(w, "MissionReturn", spot, {0.0f, 0.0f, 0.0f});
    standingBox(back, {0.4f, 12.0f, 0.4f}, {0.2f, 0.6f, 1.0f}, true);
    back.setActive(false);
    s.missionReturn = &back;
    SceneObject& icon = hero_rig::child(w, "MinimapIcon", spot, {0.0f, 0.0f, 0.0f});
    icon.setActive(false);
    s.minimapIcon = &icon;

    // Each spot makes a canvas and text of its own under the same names, so they must be reached
    // through this spot's fields; a search by name couldn't tell them apart.
    SceneObject& panel = FlowUI::canvas(w, MissionObjects::BoundaryCanvas, 6, false);
    SceneObject& text =
        FlowUI::text(w, panel, MissionObjects::BoundaryText, "", {0.0f, 150.0f}, {1100.0f, 60.0f}, 30);
    s.boundaryCanvas = &panel;
    s.boundaryMessage = text.getComponent<UIText>();
    return spot;
}

void buildMissionDisplays(World& w, SceneObject& hero) {
    // Checked first so that a hero already fitted with the component doesn't get a second one; the
    // camera is treated alike.
    if (!hero.getComponent<PlayerSideMissionCheck>()) hero.addComponent<PlayerSideMissionCheck>();
    if (SceneObject* camera = w.find(ObjectNames::HeroCamera);
        camera && !camera->getComponent<DynamicCamera>())
        camera->addComponent<DynamicCamera>();

    // What the missions play by name.
    if (SceneObject* inGame = w.find(FlowObjects::InGameCanvas))
        clips(FlowUI::text(w, *inGame, MissionObjects::CoinsAdd, "", {0.0f, 170.0f}, {400.0f, 60.0f}, 36),
              {MissionClips::PerfectDisplay});
    sound(w, MissionObjects::SuccessSound, hero_rig::clip(MissionObjects::SuccessSound, 1.5f), false);
    // Looping and created without a clip; until one is set the source has nothing to play.
    AudioSource& music = sound(w, MissionObjects::MissionMusic, nullptr, true);
    music.object().addComponentWith<MusicVolumeApply>([&](MusicVolumeApply& m) {
        m.inGameMusic = true;
        if (SceneObject* hud = w.find(FlowObjects::ManageHud)) m.manageHUD = hud->getComponent<PauseGame>();
    });
}

void buildSideMissions(World& w, const CityLayout& city, SceneObject& hero) {
    buildMissionDisplays(w, hero);

    SceneObject& manager = w.createObject(MissionObjects::ManageSideMissions);
    manager.addComponent<ManageSideMissions>();
    // The tracks come from the same function as the mission's own music, so the two lists stay
    // alike.
    manager.addComponent<MissionMusicContainer>().thugMissionClips = thugTracks();
    // The list holds one kind of mission, so each spot offers the thug fight; another kind would
    // be added here.
    std::vector<SceneObject*> missions = {templateFor(w, MissionTemplates::ThugFight)};
    for (Vector3 at : missionSpots(city))
        buildMissionSpot(w, manager, at, hero, missions);
}

}  // namespace ch
