/*
 * Runs one mission spot through flags that each frame's steps pass to one another. Placement
 * spawns a mission when the detector reports the hero and names this spot in the manager. The live
 * draw of each spot using that manager then reads the named spot's record: a running mission
 * closes the offers, a completed one reopens them and grants allowMissionFinish. The owner ends
 * its mission with that grant on the next frame and clears activated, which makes the placement
 * after it remove the mission object.
 */
#include "world/SideMissionSystem.h"

#include "contract/MissionNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/PauseGame.h"
#include "hero/PlayerStatus.h"
#include "platform/core/World.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/UIText.h"
#include "world/ManageSideMissions.h"
#include "world/MissionCompletion.h"
#include "world/MissionScene.h"
#include "world/PlayerDetection.h"
#include "world/PlayerSideMissionCheck.h"

namespace ch {

using MissionScene::show;

MissionCompletion* SideMissionSystem::record() const {
    SceneObject* clone = sideMissionClone.get();
    return clone ? clone->getComponent<MissionCompletion>() : nullptr;
}

// The manager's entry is not cleared here when a mission ends, so it can name a spot whose
// record() is already null; liveDraw then leaves its flags as they are.
SideMissionSystem* SideMissionSystem::lastUsed() const {
    const ManageSideMissions* manager = manageSideMissionsObject.get();
    SceneObject* used = manager ? manager->sideMissionUsed.get() : nullptr;
    return used ? used->getComponent<SideMissionSystem>() : nullptr;
}

void SideMissionSystem::onFrame() {
    boundaryCheck(world().deltaTime());
    placement();
    endHandling();
    liveDraw();
    if (finishMission) {
        if (MissionCompletion* rec = record()) rec->completion = rec->maxCompletion;
        finishMission = false;
    }
}

void SideMissionSystem::boundaryCheck(float dt) {
    if (!sideMissionClone) {
        show(boundaryCanvas, false);
        show(missionReturn, false);
        return;
    }
    MissionCompletion* rec = record();
    // Other mission types and boss missions have no boundary, so playerLeft is not changed for
    // them here.
    if (!rec || rec->sideMissionType != SideMissionStates::ThugMission || rec->bossMission) return;
    if (const SceneObject* hero = playerController.get())
        playerDistance = (transform().position() - hero->transform().position()).magnitude();
    if (playerDistance > kBoundary) {
        show(boundaryCanvas, true);
        show(missionReturn, true);
        rec->playerLeft = true;
        if (UIText* text = boundaryMessage.get())
            text->text =
                MissionTexts::BoundaryBefore + NumberFormat::f0(boundaryTime) + MissionTexts::BoundaryAfter;
        // The test comes before the subtraction: from 15 s the count runs about 14 s, and the
        // mission completes on the frame after it reaches 1. With completion still below its
        // maximum, endMission takes that as a failure.
        if (boundaryTime > kFailAt)
            boundaryTime -= dt;
        else
            rec->missionComplete = true;
    } else {
        boundaryTime = kBoundaryTime;
        show(boundaryCanvas, false);
        show(missionReturn, false);
        rec->playerLeft = false;
    }
}

void SideMissionSystem::placement() {
    if (!activated) {
        spawnMission = false;
        // The cleanup runs once each time the spot goes dark. Clearing the detector drops an old
        // contact, which would otherwise place a mission as soon as the spot is live again.
        if (!turnOffPlayerDetector) {
            if (SceneObject* clone = sideMissionClone.get()) world().remove(*clone);
            sideMissionClone = nullptr;
            if (PlayerDetection* detector = playerDetector.get()) detector->playerDetected = false;
            turnOffPlayerDetector = true;
        }
        show(minimapIcon, false);
        return;
    }
    if (available) {
        const PlayerDetection* detector = playerDetector.get();
        // The clone test is needed because available turns true again while the completed mission
        // still stands here.
        if (detector && detector->playerDetected && !sideMissionClone) place();
        show(minimapIcon, !sideMissionClone);
    } else {
        show(minimapIcon, false);
    }
    turnOffPlayerDetector = false;
}

void SideMissionSystem::place() {
    const SceneObject* chosen = nullptr;
    if (bossMode) {
        if (const GameManager* gm = MissionScene::gameState(world()))
            chosen = MissionScene::templateAt(bossMissionPrefabs, gm->Which_Boss);
    } else {
        chosen = MissionScene::templateAt(sideMissionPrefabs,
                                          MissionScene::randomIndex(world(), sideMissionPrefabs.size()));
    }
    if (!chosen) return;
    sideMissionClone = &world().spawn(*chosen, transform().position(), transform().rotation());
    refreshIcons();
    // From here lastUsed() returns this spot, so this frame's liveDraw already sees the new record
    // and sets available to false.
    if (ManageSideMissions* manager = manageSideMissionsObject.get()) manager->sideMissionUsed = &object();
    spawnMission = true;
}

void SideMissionSystem::endHandling() {
    if (!sideMissionClone) {
        show(missionAlert, activated && available);
        // These limit steps to once per mission; resetting them with no mission placed readies
        // them for the next one.
        addHealth = setPlayerCheck = setPlayerUnCheck = displayFailedMessage = false;
        return;
    }
    show(missionAlert, false);
    // Before the end is looked at, so that a mission ending on its first frame still clears the flag.
    if (!setPlayerCheck) {
        setInsideMission(true);
        setPlayerCheck = true;
    }
    if (allowMissionFinish) {
        if (MissionCompletion* rec = record(); rec && rec->missionComplete) endMission(*rec);
        allowMissionFinish = false;
    }
}

void SideMissionSystem::endMission(MissionCompletion& rec) {
    World& w = world();
    refreshIcons();
    if (!setPlayerUnCheck) {
        setInsideMission(false);
        setPlayerUnCheck = true;
    }
    // Progress, not missionComplete, tells a win from a loss: 3 of 3 adds the health, 2 of 3 shows
    // the failure.
    if (rec.completion >= rec.maxCompletion) {
        if (!addHealth) {
            if (SceneObject* hero = playerController.get())
                if (PlayerStatus* status = hero->getComponent<PlayerStatus>()) status->health += kHealth;
            addHealth = true;
        }
    } else if (!displayFailedMessage) {
        MissionScene::setText(w, MissionObjects::MissionMessageText, MissionTexts::Failed);
        MissionScene::playClip(w, FlowObjects::MissionMessage, MissionClips::MissionMessage);
        MissionScene::stopSound(w, MissionObjects::MissionMusic);
        MissionScene::setFightCam(w, false);
        displayFailedMessage = true;
    }
    // The mission object goes in the next frame's placement, so rec stays valid until this method
    // returns.
    activated = false;
}

void SideMissionSystem::liveDraw() {
    SideMissionSystem* used = lastUsed();
    firstActivation = used != nullptr;
    if (!used) {
        if (!decideActivationIntro) {
            drawActivation();
            decideActivationIntro = true;
        }
    } else if (used != this && !decideActivation) {
        // Since decideActivation starts false, the other spots draw when the first mission is
        // placed, and again on the frame after a completion clears it below. The spot used last
        // waits until another one takes its place.
        drawActivation();
        decideActivation = true;
    }
    if (used) {
        if (const MissionCompletion* rec = used->record()) {
            if (rec->missionComplete) {
                // A completed record can be seen for several frames; this lets it ask for one new
                // draw only.
                if (!setDecideActivation) {
                    decideActivation = false;
                    setDecideActivation = true;
                }
                available = true;
                allowMissionFinish = true;
            } else {
                available = false;
                setDecideActivation = false;
            }
        }
    }
    // The spot used last keeps the value endMission gave it, and a spot with a mission placed
    // stays active, as placement would otherwise remove that mission.
    if (used != this && !sideMissionClone) activated = activateDecision == 0;
}

void SideMissionSystem::drawActivation() {
    activateDecision = world().random().range(0, kDraws - 1);
}

void SideMissionSystem::setInsideMission(bool on) {
    if (SceneObject* hero = playerController.get())
        if (auto* check = hero->getComponent<PlayerSideMissionCheck>()) check->insideSideMission = on;
}

void SideMissionSystem::refreshIcons() {
    if (PauseGame* pause = pauseGameScript.get()) pause->refreshMinimapIcons = kRefreshIcons;
}

}  // namespace ch
