/*
 * Keeps an effect's state as a few marks on the world clock instead of simulating particles.
 * Starting records the start time, stopping records when emission ended, and the queries compare
 * those marks with the current time and the public settings. Clearing only drops the started flag,
 * after which the time queries give 0.
 */
#include "platform/present/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace ch {

namespace {
// Negative, NaN and infinite settings count as 0, so the end times built from them stay finite.
double nonNegative(float v) {
    return std::isfinite(v) && v > 0.0f ? static_cast<double>(v) : 0.0;
}
}  // namespace

double ParticleEffect::now() const {
    return world().time();
}

template <class F>
void ParticleEffect::forEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleEffect* p : object().getComponentsInChildren<ParticleEffect>(true))
        f(*p);
}

void ParticleEffect::play(bool withChildren) {
    forEach(withChildren, [](ParticleEffect& p) {
        p.started_ = true;
        p.stopped_ = false;
        p.startTime_ = p.now();
        ++p.plays_;
    });
}

void ParticleEffect::stop(bool withChildren, bool clearParticles) {
    forEach(withChildren, [clearParticles](ParticleEffect& p) {
        if (clearParticles) {
            p.started_ = false;
        } else if (p.started_ && !p.stopped_) {
            p.stopped_ = true;
            // A late stop must not lengthen the effect: started at 10 with duration 2 and stopped
            // at 15, it gets stop time 12, so a lifetime of 1 still ends at 13.
            double naturalEnd =
                p.loop ? std::numeric_limits<double>::infinity() : p.startTime_ + nonNegative(p.duration);
            p.stopTime_ = std::min(p.now(), naturalEnd);
        }
    });
}

void ParticleEffect::clear(bool withChildren) {
    forEach(withChildren, [](ParticleEffect& p) { p.started_ = false; });
}

bool ParticleEffect::isPlaying() const {
    if (!started_ || stopped_) return false;
    return loop || now() < startTime_ + nonNegative(duration);
}

bool ParticleEffect::aliveSelf() const {
    if (!started_) return false;
    double emitEnd =
        stopped_ ? stopTime_
                 : (loop ? std::numeric_limits<double>::infinity() : startTime_ + nonNegative(duration));
    return now() < emitEnd + nonNegative(startLifetime);
}

bool ParticleEffect::isAlive(bool withChildren) const {
    if (!withChildren) return aliveSelf();
    for (const ParticleEffect* p : object().getComponentsInChildren<ParticleEffect>(true))
        if (p->aliveSelf()) return true;
    return false;
}

float ParticleEffect::time() const {
    if (!started_) return 0.0f;
    double elapsed = std::max(0.0, now() - startTime_);
    double d = nonNegative(duration);
    // Returns early because fmod by 0 would give NaN. With duration 2 and 5 seconds elapsed, the
    // result is 1 when looping and 2 otherwise.
    if (d <= 0.0) return 0.0f;
    return static_cast<float>(loop ? std::fmod(elapsed, d) : std::min(elapsed, d));
}

float ParticleEffect::age() const {
    return started_ ? static_cast<float>(std::max(0.0, now() - startTime_)) : 0.0f;
}

float ParticleEffect::emissionTime() const {
    if (!started_) return 0.0f;
    if (stopped_) return static_cast<float>(std::max(0.0, stopTime_ - startTime_));
    return loop ? std::numeric_limits<float>::infinity() : static_cast<float>(nonNegative(duration));
}

void ParticleEffect::onSwitchOn() {
    if (playOnAwake) play(false);
    if (removeWhenDone) startRoutine(removeOnceDone());
}

Routine ParticleEffect::removeOnceDone() {
    // Waits before the first check, so an effect that does not play on awake has until the next
    // frame to be started before it is removed.
    do {
        co_await nextFrame();
    } while (isAlive());
    world().remove(object());
}

void ParticleEffect::onSwitchOff() {
    clear(false);
}

}  // namespace ch
