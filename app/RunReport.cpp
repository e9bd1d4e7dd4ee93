/*
 * Turns a running world into text for a headless run: a status line, a closing summary and a hash
 * of the objects' state. Each call to sample() compares the hero with the previous sample to add
 * up distance, jumps and landings, which the text methods then read. Those methods are const and
 * never look the hero up, so the status line has a hero part only once sample() has found one.
 */
#include "app/RunReport.h"

#include <cinttypes>
#include <cstdio>

#include "contract/ObjectNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
// One FNV-1a step per byte, xor then multiply, so the order of the bytes and of the calls affects
// the result.
void mix(uint64_t& h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}
void mixFloat(uint64_t& h, float f) {
    if (f == 0.0f) f = 0.0f;  // -0 and +0 hash alike
    mix(h, &f, sizeof f);
}
}  // namespace

SceneObject* RunReport::hero() {
    if (!hero_) hero_ = world_.find(ObjectNames::Hero);
    return hero_.get();
}

void RunReport::sample() {
    SceneObject* h = hero();
    if (!h) {
        // Without this, a hero found again later would add the gap from its old position to the
        // distance.
        havePrevious_ = false;
        return;
    }
    Vector3 p = h->transform().position();
    float dt = world_.deltaTime();
    if (havePrevious_) {
        Vector3 d = p - previous_;
        d.y = 0.0f;
        distance_ += d.magnitude();
        speed_ = dt > 0.0f ? d.magnitude() / dt : 0.0f;
    }
    previous_ = p;
    havePrevious_ = true;
    if (auto* pc = h->getComponent<PlayerController>()) {
        // A take-off is a sudden rise of the vertical speed: chain jumps, double jumps and boosts.
        float vy = pc->moveDirection.y;
        // A rise from -2 to 2 between samples is 4 and counts; one of exactly 3 does not.
        if (vy - lastVerticalSpeed_ > 3.0f) ++jumps_;
        lastVerticalSpeed_ = vy;
        bool air = !pc->grounded.currentlyGrounded;
        // Only the first grounded sample after an airborne one counts, so a hero that starts on
        // the ground adds no landing.
        if (!air && airborne_) ++landings_;
        airborne_ = air;
    }
}

uint64_t RunReport::stateHash() const {
    uint64_t h = 1469598103934665603ull;
    for (const auto& o : world_.objects()) {
        mix(h, o->name().data(), o->name().size());
        bool active = o->activeInHierarchy();
        mix(h, &active, sizeof active);
        Vector3 p = o->transform().position();
        Quaternion q = o->transform().rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
            mixFloat(h, f);
    }
    return h;
}

std::string RunReport::statusLine() const {
    char buf[320];
    int n = std::snprintf(buf, sizeof buf, "t=%7.2fs scene=%s", world_.unscaledTime(),
                          world_.sceneName().c_str());
    const SceneObject* h = hero_.get();
    // snprintf returns the length it wanted, so a value of 320 or more means truncation, and
    // appending at buf + n would write past the buffer.
    if (h && n > 0 && n < static_cast<int>(sizeof buf)) {
        Vector3 p = h->transform().position();
        const auto* pc = h->getComponent<PlayerController>();
        const auto* anim = h->getComponent<Animator>();
        std::string state = anim ? anim->getCurrentAnimatorStateInfo(0).name : "-";
        std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n),
                      " hero=(%.1f, %.1f, %.1f) speed=%.1f grounded=%s anim=%s", p.x, p.y, p.z, speed_,
                      pc && pc->grounded.currentlyGrounded ? "yes" : "no",
                      state.empty() ? "-" : state.c_str());
    }
    return buf;
}

std::string RunReport::summary() const {
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "summary: simulated=%.2fs frames=%" PRIu64
                  " scene=%s distance=%.1f jumps=%d landings=%d"
                  " objects=%zu state-hash=%016" PRIx64,
                  world_.unscaledTime(), world_.frameCount(), world_.sceneName().c_str(), distance_, jumps_,
                  landings_, world_.objectCount(), stateHash());
    return buf;
}

}  // namespace ch
