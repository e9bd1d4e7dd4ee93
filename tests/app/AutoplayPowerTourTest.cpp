#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/PowerTour.h"
#include "content/GameScene.h"
#include "content/PowerGrounds.h"
#include "content/Scenes.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "hero/DefendMechanic.h"
#include "hero/SuperPowerMechanics.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"

using namespace ch;

namespace {

/// What the autoplay showed in one run of the power tour.
struct PowerRun {
    float chargedTo = 0.0f;  // the first jump's take-off speed at its highest on the ground, m/s
    bool onRoof = false;
    bool dodgedAStrike = false;
    bool webShot = false;
    bool flew = false, flightEnded = false;
};

/// The game scene with the start's criminals about; the save owns the four powers or none.
PowerRun runPowerTour(bool ownsPowers) {
    World world(5);
    auto store = std::make_unique<MemoryStore>();
    for (int power = 2; power <= 5; ++power)
        store->setInt("Super_Power_" + std::to_string(power) + "_Owned", ownsPowers ? 1 : 0);
    EXPECT_TRUE(startAutoplayTour(world, 5, std::make_unique<PowerTour>(gameCityLayout()), std::move(store)));
    const PowerGrounds g = powerGrounds(gameCityLayout());
    const Vector3 shed = g.shedFoot(gameCityLayout());

    PowerRun run;
    SceneObject* hero = world.find("PlayerController");
    const PlayerController& pc = *hero->getComponent<PlayerController>();
    const SuperPowerMechanics& powers = *hero->getComponent<SuperPowerMechanics>();
    const DefendMechanic& defend = *hero->getComponent<DefendMechanic>();
    for (int frame = 0; frame < 45 * 60; ++frame) {
        world.frame(1.0f / 60.0f);
        const Vector3 p = hero->transform().position();
        EXPECT_TRUE(p.isFinite());
        if (pc.grounded.currentlyGrounded && p.y < 0.5f)
            run.chargedTo = std::max(run.chargedTo, pc.jumping.numberAndHeightOfJumps.at(0));
        if (pc.grounded.currentlyGrounded && p.y > g.shedHeight - 0.3f &&
            std::fabs(p.x - shed.x) < g.shedWidth * 0.5f && std::fabs(p.z - shed.z) < g.shedDepth * 0.5f)
            run.onRoof = true;
        for (SceneObject* c : world.findAllWithTag(Tags::Criminal)) {
            const EnemyAI* enemy = c->getComponent<EnemyAI>();
            if (enemy && enemy->playingAttackAnim && defend.defending &&
                Vector3::Distance(c->transform().position(), p) < 4.0f)
                run.dodgedAStrike = true;
        }
        if (!world.findAllWithTag(Tags::WebAttack).empty()) run.webShot = true;
        if (powers.flightToggled) run.flew = true;
        if (run.flew && !powers.flightToggled) run.flightEnded = true;
    }
    return run;
}

}  // namespace

// A charged jump onto the shed's roof and a criminal's strike dodged; with the powers owned also a web
// shot from the roof and a flight off it, switched on and off again.
TEST(AutoplayPowerTour, ChargesOntoTheRoofDodgesAStrikeAndWithThePowersShootsAWebAndFlies) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "powers owned" : "no powers");
        const PowerRun run = runPowerTour(owned);
        EXPECT_GT(run.chargedTo, 14.0f);
        EXPECT_TRUE(run.onRoof);
        EXPECT_TRUE(run.dodgedAStrike);
        EXPECT_EQ(run.webShot, owned);
        EXPECT_EQ(run.flew, owned);
        EXPECT_EQ(run.flightEnded, owned);
    }
}
