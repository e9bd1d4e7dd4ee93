#pragma once

#include "content/GameHud.h"
#include "content/HeroRig.h"
#include "content/Layers.h"
#include "content/TemplateLibrary.h"
#include "content/world/CriminalTemplates.h"
#include "contract/TemplateNames.h"
#include "game_state/GameManager.h"
#include "hero/DragEnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/FreezePlayer.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerStatus.h"
#include "hero/WebDragMechanic.h"
#include "platform/anim/Animator.h"
#include "platform/present/ParticleEffect.h"
#include "support/SceneFixtures.h"
#include "support/TestWorld.h"
#include "world/EnemyAI.h"

namespace ch::test {

/// A street with the game's hero facing +z (optionally with his fight range) and the game's save
/// object; criminals are spawned from the template library at places relative to the hero.
struct EnemyStreet {
    struct Setup {
        bool fightRange = false;
        /// Height of the hero's feet; above the street he is held there, frozen.
        float heroHeight = 0.05f;
        /// The game scene's displays (the boss bar among them).
        bool hud = false;
    };

    TestWorld t;
    SceneObject* hero = nullptr;

    explicit EnemyStreet(const Setup& setup) {
        Layers::registerNames(t->physics());
        t.build([&](World& w) {
            addBox(w, "Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
            w.createObject("GameState").addComponent<GameManager>();
            hero = buildHeroRig(w, {0.0f, setup.heroHeight, 0.0f}).root;
            if (setup.fightRange) addEnemyFightRange(w, *hero);
            if (setup.hud) buildGameHud(w, *hero);
        });
        // Frozen after his first frame, which switches his controller on once.
        t.step(1);
        if (setup.heroHeight > 1.0f) hero->getComponent<FreezePlayer>()->playerFrozen = true;
        t.step(59);
    }
    explicit EnemyStreet(bool fightRange = false) : EnemyStreet(Setup{fightRange}) {}

    EnemyAI& spawn(Vector3 at, bool boss = false) {
        SceneObject* tpl = templateFor(t.world(), boss ? TemplateNames::Boss : TemplateNames::Criminal);
        const Vector3 h = hero->transform().position();
        SceneObject& o =
            t->spawn(*tpl, {h.x + at.x, at.y, h.z + at.z}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        return *o.getComponent<EnemyAI>();
    }
    /// Puts the enemy back `distance` ahead of the hero at its own height, facing him.
    void placeAhead(EnemyAI& e, float distance) const {
        const Vector3 h = hero->transform().position();
        e.transform().setPositionAndRotation({h.x, e.transform().position().y, h.z + distance},
                                             Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }

    PlayerStatus& status() const { return *hero->getComponent<PlayerStatus>(); }
    FightMechanics& fight() const { return *hero->getComponent<FightMechanics>(); }
    PlayerAttack& hitbox() const { return *fight().Player_Apply_Damage->getComponent<PlayerAttack>(); }
    DragEnemyDetection& dragTarget() const {
        return *hero->getComponent<WebDragMechanic>()->dragEnemyDetector;
    }
    /// Holds the hero's fight state by hand from now on (his own fight step would change it).
    void holdFight(float attacking, bool finalFist) {
        FightMechanics& f = fight();
        f.setEnabled(false);
        f.attacking = attacking;
        f.finalFistApplied = finalFist;
    }

    enum class Strike { Melee, Sword, Both };
    /// One strike of the hero's hitbox as his fight clip's event makes it (the limb or sword flag up and
    /// its effect playing), then frames until the effect is over; the physics steps in between bring
    /// the contact with whatever the hitbox touches.
    void strike(Strike kind) {
        PlayerAttack& box = hitbox();
        if (kind != Strike::Sword) {
            box.leftFist = true;
            box.leftFistFX->play();
        }
        if (kind != Strike::Melee) {
            box.swordFighting = true;
            box.swordFX->play();
        }
        t.step(30);
    }

    static bool anim(const EnemyAI& e, const char* p) {
        return e.object().getComponent<Animator>()->getBool(p);
    }
};

}  // namespace ch::test
