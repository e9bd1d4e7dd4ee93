/*
 * Trigger contact refills a timer, the timer opens detection for the following frame, and
 * detection casts the ray that fills enemyFound. The turn toward that criminal happens only while
 * the hero is attacking. Once the window closes, the next frame lets the target go.
 */
#include "hero/EnemyDetection.h"

#include <cmath>

#include "contract/Tags.h"
#include "hero/FightMechanics.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "world/EnemyAI.h"

namespace ch {

namespace {

bool deadCriminal(const SceneObject& o) {
    const EnemyAI* enemy = o.getComponent<EnemyAI>();
    return enemy && enemy->dead;
}

}  // namespace

void EnemyDetection::onTriggerStay(Collider& other) {
    // Refills the window rather than adding to it, so it never exceeds 0.6 s; a dead criminal in
    // the trigger refills it too.
    if (other.object().compareTag(Tags::Criminal)) allowingDetection = kDetectionWindow;
}

void EnemyDetection::onFrame() {
    SceneObject* hero = playerController.get();
    const FightMechanics* fight = hero ? hero->getComponent<FightMechanics>() : nullptr;
    playerFighting = fight && (fight->fighting || fight->swordFighting);

    if (allowDetection) {
        RaycastHit hit;
        // A miss changes nothing, so a criminal who steps out of the ray stays the target while
        // the window is open.
        if (Physics::raycast(world(), transform().position(), transform().forward(), hit, kRayLength))
            if (SceneObject* o = hit.object(); o && o->compareTag(Tags::Criminal) && !deadCriminal(*o))
                enemyFound = o;
    } else {
        enemyFound = nullptr;
    }

    SceneObject* enemy = enemyFound.get();
    if (playerFighting && enemy && hero) {
        const Vector3 to = enemy->transform().position() - hero->transform().position();
        // With no horizontal offset atan2 would give 0 and snap the hero to face +z.
        if (std::abs(to.x) > 1e-5f || std::abs(to.z) > 1e-5f) {
            // Yaw 0 faces +z, hence x before z: an offset of (3, 0, 3) gives 45 degrees.
            const float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
            hero->transform().setRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        }
    }
    // Checked after the turn, so the hero may still face a criminal in the frame its death is
    // noticed.
    if (enemy && deadCriminal(*enemy)) enemyFound = nullptr;

    if (allowingDetection > 0.0f) {
        allowingDetection -= world().deltaTime();
        allowDetection = true;
    } else {
        allowDetection = false;
    }
}

}  // namespace ch
