#include "hero/GroundDetection.h"

#include "contract/Layers.h"
#include "hero/SensorContact.h"
#include "platform/physics/CharacterBody.h"

namespace ch {

namespace {
constexpr float kPushOffTime = 0.05f;   // s after the last contact with an NPC
constexpr float kPushOffSpeed = 10.0f;  // units per second
}  // namespace

void GroundDetection::onTriggerStay(Collider& other) {
    using namespace SensorContact;
    if (onGroundLayer(other)) isGrounded = true;
    if (secondaryDetection && onLayer(other, LayerNames::NPC)) {
        isGrounded = true;
        movePlayerFromEnemy = kPushOffTime;
    }
}

void GroundDetection::onTriggerLeave(Collider& other) {
    using namespace SensorContact;
    if (onGroundLayer(other) || (secondaryDetection && onLayer(other, LayerNames::NPC))) isGrounded = false;
}

void GroundDetection::onFrame() {
    if (!secondaryDetection || movePlayerFromEnemy <= 0.0f) return;
    movePlayerFromEnemy -= world().deltaTime();
    SceneObject* hero = playerController.get();
    if (!hero) return;
    auto* body = hero->getComponent<CharacterBody>();
    if (!body) return;
    // Backwards off the pedestrian or enemy; the simple move keeps only the horizontal part.
    body->simpleMove(hero->transform().forward() * -kPushOffSpeed);
    body->simpleMove(hero->transform().up() * -kPushOffSpeed);
}

}  // namespace ch
