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
    if (onLayer(other, LayerNames::Default)) isGrounded = true;
    if (secondaryDetection && onLayer(other, LayerNames::NPC)) {
        isGrounded = true;
        movePlayerFromEnemy = kPushOffTime;
    }
    if (onLayer(other, LayerNames::Building)) isGrounded = true;
    if (onLayer(other, LayerNames::Vehicle)) isGrounded = true;
}

void GroundDetection::onTriggerLeave(Collider& other) {
    using namespace SensorContact;
    if (onLayer(other, LayerNames::Default)) isGrounded = false;
    if (secondaryDetection && onLayer(other, LayerNames::NPC)) isGrounded = false;
    if (onLayer(other, LayerNames::Building)) isGrounded = false;
    if (onLayer(other, LayerNames::Vehicle)) isGrounded = false;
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
