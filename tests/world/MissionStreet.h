#pragma once

#include <vector>

#include "content/GameHud.h"
#include "content/HeroRig.h"
#include "content/Layers.h"
#include "content/TemplateLibrary.h"
#include "content/world/MissionContent.h"
#include "contract/MissionNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/PauseGame.h"
#include "hero/DefendMechanic.h"
#include "hero/PlayerStatus.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/UIText.h"
#include "support/SceneFixtures.h"
#include "support/TestWorld.h"
#include "world/EnemyAI.h"
#include "world/ManageSideMissions.h"
#include "world/MissionCompletion.h"
#include "world/PlayerSideMissionCheck.h"
#include "world/SideMissionSystem.h"

namespace ch::test {

/// A street with the game's hero (who takes no damage: his dodge is held on), the game's displays and
/// save object, and mission spots built by the game's builder under "Manage_SideMissions", each
/// offering the given templates (the game's thug fight unless told otherwise).
struct MissionStreet {
    TestWorld t;
    SceneObject* hero = nullptr;
    std::vector<SideMissionSystem*> spots;

    explicit MissionStreet(std::vector<Vector3> at = {{0.0f, 0.0f, 0.0f}}, uint64_t seed = 1,
                           std::vector<SceneObject*> missions = {})
        : t(seed) {
        Layers::registerNames(t->physics());
        t.build([&](World& w) {
            addBox(w, "Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
            w.createObject("GameState").addComponent<GameManager>();
            hero = buildHeroRig(w, {0.0f, 0.05f, -100.0f}).root;
            buildGameHud(w, *hero);
            buildMissionDisplays(w, *hero);
            if (missions.empty()) missions = {templateFor(w, MissionTemplates::ThugFight)};
            SceneObject& manager = w.createObject(MissionObjects::ManageSideMissions);
            manager.addComponent<ManageSideMissions>();
            for (Vector3 p : at)
                spots.push_back(
                    buildMissionSpot(w, manager, p, *hero, missions).getComponent<SideMissionSystem>());
        });
        auto* defend = hero->getComponent<DefendMechanic>();
        defend->setEnabled(false);
        defend->defending = true;
        // The spots' first draws, and the manager's first look at them.
        t.step(1);
    }

    World& w() { return t.world(); }
    GameManager& gm() { return *w().find(ObjectNames::GameManager)->getComponent<GameManager>(); }
    PlayerStatus& status() { return *hero->getComponent<PlayerStatus>(); }
    bool inMission() { return hero->getComponent<PlayerSideMissionCheck>()->insideSideMission; }
    std::string text(const char* object) { return w().find(object)->getComponent<UIText>()->text; }
    std::string_view clip(const char* object) {
        return w().find(object)->getComponent<ClipPlayer>()->currentClip();
    }

    /// Makes `spot` live whatever it drew (the draw is made once, before the first mission).
    void makeLive(SideMissionSystem& spot) {
        spot.activateDecision = 0;
        t.step(1);
    }
    /// Puts the hero at `p` (feet) and lets the triggers see him.
    void putHero(Vector3 p) {
        hero->transform().setPosition(p);
        t.step(3);
    }
    /// Walks the hero into `spot` and lets its mission place and its spawn points spawn.
    MissionCompletion* enter(SideMissionSystem& spot) {
        putHero(spot.transform().position() + Vector3{0.0f, 0.05f, 0.0f});
        t.step(3);
        return spot.record();
    }
    /// The live criminals of the placed missions.
    std::vector<EnemyAI*> criminals() {
        std::vector<EnemyAI*> out;
        for (EnemyAI* e : w().findComponents<EnemyAI>())
            if (!e->dead) out.push_back(e);
        return out;
    }
};

}  // namespace ch::test
