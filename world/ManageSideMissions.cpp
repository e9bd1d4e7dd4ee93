/*
 * Each frame first serves the `finishMission` switch, then, until `twoSideMissionsChosen` is set,
 * walks the child spots to get two of them live. `sideMissionsApplied` carries the progress from
 * child to child and from frame to frame.
 */
#include "world/ManageSideMissions.h"

#include "platform/core/Transform.h"
#include "world/MissionCompletion.h"
#include "world/SideMissionSystem.h"

namespace ch {

void ManageSideMissions::onFrame() {
    if (finishMission) {
        SceneObject* used = sideMissionUsed.get();
        const SideMissionSystem* spot = used ? used->getComponent<SideMissionSystem>() : nullptr;
        // Filling the count is enough: the record pays and ends the mission in its own frame step.
        if (MissionCompletion* rec = spot ? spot->record() : nullptr) rec->completion = rec->maxCompletion;
        finishMission = false;
    }
    if (!twoSideMissionsChosen) forceTwoLive();
}

void ManageSideMissions::forceTwoLive() {
    auto spotOf = [](const Ref<SceneObject>& o) {
        return o ? o->getComponent<SideMissionSystem>() : nullptr;
    };
    for (Transform* child : transform().children()) {
        SideMissionSystem* spot = child->object().getComponent<SideMissionSystem>();
        if (!spot) continue;
        if (spot->activateDecision == 0) {
            twoSideMissionsChosen = true;
            continue;
        }
        switch (sideMissionsApplied) {
            case 0:
                if (spot->activateDecision == 1) {
                    startSideMission1 = &child->object();
                    sideMissionsApplied = 1;
                }
                break;
            case 1:
                if (spot->activateDecision == 1) {
                    startSideMission2 = &child->object();
                    // A later pass can meet the first spot again, so the same object must not
                    // count as the second.
                    if (startSideMission2 != startSideMission1) sideMissionsApplied = 2;
                }
                break;
            default:
                // Reached on the child after the second pick, or in the next pass if there was
                // none.
                for (const Ref<SceneObject>* start : {&startSideMission1, &startSideMission2})
                    if (SideMissionSystem* s = spotOf(*start)) s->activateDecision = 0;
                break;
        }
    }
}

}  // namespace ch
