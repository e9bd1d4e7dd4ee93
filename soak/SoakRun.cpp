#include "soak/SoakRun.h"

#include <algorithm>
#include <cstdio>

#include "content/City.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/PlayerStatus.h"
#include "platform/anim/Animator.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Canvas.h"
#include "player_controller/PlayerController.h"
#include "soak/RandomTouch.h"

namespace ch {

namespace {

/// How far outside the city any object may be, in metres: the camera and a flying hero stay well
/// within it.
constexpr float kWorldMargin = 200.0f;
/// Lowest and highest heights in the world, in metres (the street's top is 0).
constexpr float kWorldBottom = -50.0f;
constexpr float kWorldTop = 1000.0f;
/// How far the hero's feet may sink below the street's top, in metres (the capsule's skin).
constexpr float kStreetTolerance = 0.02f;
/// Objects the scene may gain over what it was built with (effects, web lines), and the factor.
constexpr size_t kExtraObjects = 256;

const char* vectorText(Vector3 v) {
    static char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", v.x, v.y, v.z);
    return text;
}

}  // namespace

SoakRun::SoakRun(const Options& options) : options_(options), world_(std::make_unique<World>(options.seed)) {
    world_->setStore(std::make_unique<MemoryStore>());
    registerContent(*world_);
    // The whole game from its start-up scene: the menus first (the autoplay's stretches tap through
    // them), then the city.
    world_->setInputSource(std::make_shared<RandomTouch>(options.seed, gameCityLayout()));
    world_->loadSceneNow(kStartupScene);
    report_ = std::make_unique<RunReport>(*world_);
    const CityLayout& city = gameCityLayout();
    boundsMin_ = city.minCorner() + Vector3{-kWorldMargin, kWorldBottom, -kWorldMargin};
    boundsMax_ = city.maxCorner() + Vector3{kWorldMargin, kWorldTop, kWorldMargin};
}

bool SoakRun::frame() {
    if (failure_) return false;
    ++frames_;
    world_->frame(options_.dt);
    report_->sample();
    if (!planted_ && options_.plantFaultAt >= 0 && frames_ >= static_cast<uint64_t>(options_.plantFaultAt)) {
        // Below the street wherever the hero is: it may be up a wall or a building by then.
        if (SceneObject* hero = world_->find(ObjectNames::Hero)) {
            Vector3 p = hero->transform().position();
            p.y = -3.0f;
            hero->transform().setPosition(p);
            planted_ = true;
        }
    }
    check();
    return !failure_;
}

void SoakRun::check() {
    for (const auto& object : world_->objects()) {
        const Transform& t = object->transform();
        const Vector3 p = t.position();
        if (!p.isFinite() || !t.rotation().isFinite() || !t.localScale().isFinite()) {
            fail("'" + object->name() + "' holds a value that is not a number: position " + vectorText(p));
            return;
        }
        // Screen-space UI is placed in pixels, not in the world.
        const Canvas* canvas = object->getComponentInParent<Canvas>();
        if (canvas && canvas->isScreenSpace()) continue;
        if (p.x < boundsMin_.x || p.y < boundsMin_.y || p.z < boundsMin_.z || p.x > boundsMax_.x ||
            p.y > boundsMax_.y || p.z > boundsMax_.z) {
            fail("'" + object->name() + "' left the world: " + vectorText(p));
            return;
        }
    }
    if (SceneObject* hero = world_->find(ObjectNames::Hero)) {
        const Vector3 p = hero->transform().position();
        if (p.y < -kStreetTolerance) {
            fail(std::string("the hero is below the street: ") + vectorText(p));
            return;
        }
        if (const auto* status = hero->getComponent<PlayerStatus>()) {
            // Regeneration may carry stamina past 100 for one frame: the next frame's clamp caps it.
            const float staminaTop = PlayerStatus::kMax + PlayerStatus::kStaminaRegen * world_->deltaTime();
            if (!(status->health >= 0.0f && status->health <= PlayerStatus::kMax) ||
                !(status->stamina >= 0.0f && status->stamina <= staminaTop)) {
                fail("the hero's health " + std::to_string(status->health) + " or stamina " +
                     std::to_string(status->stamina) + " is outside 0..100");
                return;
            }
        }
    }
    if (SceneObject* state = world_->find(ObjectNames::GameManager)) {
        if (const auto* manager = state->getComponent<GameManager>()) {
            const int owned = ownedCount();
            // Coins go down only by a purchase, which sets an owned flag in the same frame.
            if (manager->VelkorCoins < coins_ && owned <= owned_) {
                fail("coins went down from " + std::to_string(coins_) + " to " +
                     std::to_string(manager->VelkorCoins) + " without a purchase");
                return;
            }
            coins_ = manager->VelkorCoins;
            owned_ = owned;
        }
    }
    // Each scene may grow to a bound of its own, set from what it was built with.
    if (world_->sceneLoadCount() != sceneLoads_) {
        sceneLoads_ = world_->sceneLoadCount();
        maxObjects_ = std::max(2 * world_->objectCount(), world_->objectCount() + kExtraObjects);
    }
    if (world_->objectCount() > maxObjects_) {
        fail("the scene holds " + std::to_string(world_->objectCount()) + " objects, more than " +
             std::to_string(maxObjects_));
    }
}

int SoakRun::ownedCount() const {
    SceneObject* state = world_->find(ObjectNames::GameManager);
    auto* manager = state ? state->getComponent<GameManager>() : nullptr;
    if (!manager) return 0;
    int owned = 0;
    for (int n = 1; n <= 15; ++n) {
        for (int* flag :
             {manager->skinOwnedFlag(n), manager->powerOwnedFlag(n), manager->playableOwnedFlag(n)})
            owned += flag && *flag != 0;
    }
    return owned;
}

void SoakRun::fail(std::string what) {
    failure_ = Failure{frames_, world_->unscaledTime(), std::move(what), report_->stateHash()};
}

std::string SoakRun::describe() const {
    SceneObject* hero = world_->find(ObjectNames::Hero);
    if (!hero) return "no hero";
    const auto* pc = hero->getComponent<PlayerController>();
    const auto* animator = hero->getComponent<Animator>();
    char text[256];
    std::snprintf(
        text, sizeof text, "hero %s grounded %s state %s objects %zu",
        vectorText(hero->transform().position()), pc && pc->grounded.currentlyGrounded ? "yes" : "no",
        animator ? animator->getCurrentAnimatorStateInfo(0).name.c_str() : "-", world_->objectCount());
    return text;
}

}  // namespace ch
