/*
 * Each frame first settles health and stamina, then, once `dead` is set, runs two countdowns side
 * by side: one to the ragdoll, one to the end screen. Stamina is spent by writing `stamina`
 * directly; the drop shows up against `staminaSet`, which restarts the wait before regeneration.
 */
#include "hero/PlayerStatus.h"

#include <cmath>

#include "game_state/PauseGame.h"
#include "hero/FreezePlayer.h"
#include "hero/GetUpMechanic.h"
#include "hero/InGamePlayablesDisplay.h"
#include "hero/ObjectSwitch.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace ch {

namespace {

float clampStatus(float v) {
    return std::isnan(v) ? 0.0f : Mathf::Clamp(v, 0.0f, PlayerStatus::kMax);
}

}  // namespace

void PlayerStatus::onFrame() {
    const float dt = world().deltaTime();
    runStatus(dt);
    if (dead) runDeath(dt);
}

void PlayerStatus::runStatus(float dt) {
    health = clampStatus(health);
    stamina = clampStatus(stamina);
    staminaSet = clampStatus(staminaSet);
    if (health <= 0.0f) dead = true;

    // A fall from 100 to 80 at dt 0.02 stores 80 and a wait of 0.98 s, since this frame already
    // counts.
    if (stamina < staminaSet) {
        staminaSet = stamina;
        staminaDelayTime = kStaminaDelay - dt;
        return;
    }
    if (staminaDelayTime > 0.0f) staminaDelayTime -= dt;
    if (staminaDelayTime <= 0.0f && stamina < kMax) {
        // May overshoot 100; the next frame clamps both values alike, so the trim is not mistaken
        // for spending.
        stamina += kStaminaRegen * dt;
        staminaSet = stamina;
    }
}

void PlayerStatus::runDeath(float dt) {
    SceneObject& hero = object();
    const GetUpMechanic* getUp = hero.getComponent<GetUpMechanic>();
    // While squashed, the freeze and ragdoll swap wait, but `deathTime` below keeps running.
    if (!getUp || !getUp->squashed) {
        if (auto* freeze = hero.getComponent<FreezePlayer>()) freeze->playerFrozen = true;
        if (killTime > 0.0f) killTime -= dt;
        if (killTime <= 0.0f) {
            int playable = 0;
            if (auto* playables = hero.getComponent<InGamePlayablesDisplay>()) {
                playables->allowActivation = false;
                playable = playables->playableInUse;
            }
            setActive(playerModel, false);
            // Playable numbers start at 1, so 3 picks element 2.
            if (playable >= 1 && playable <= static_cast<int>(playableRagdolls.size()))
                setActive(playableRagdolls[static_cast<size_t>(playable - 1)], true);
        }
    }
    if (deathTime > 0.0f) deathTime -= dt;
    if (deathTime <= 0.0f) {
        if (SceneObject* hud = manageHUD.get())
            if (auto* pause = hud->getComponent<PauseGame>()) pause->usingOtherMenu = true;
        setActive(duringMission ? missionFailedCanvas : diedCanvas, true);
    }
}

}  // namespace ch
