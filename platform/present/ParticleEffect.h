#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ch {

/// A particle system reduced to its timing, all in scaled world time: playing emits for `duration`
/// (or until stopped, when looping); particles then live up to `startLifetime` longer.
///
/// - `isPlaying`: emitting (started, not stopped, not past its duration).
/// - `isAlive`: playing or particles left; by default this effect or any effect below it.
/// - `play` restarts the emission from the start; `stop` ends it, keeping the particles unless asked
///   to clear them. Both reach the effects below by default.
/// - With `playOnAwake` it plays when switched on; switching it off clears it.
/// - With `removeWhenDone` the object is removed once nothing of it is alive any more, as a
///   one-shot effect spawned from a template wants.
class ParticleEffect : public Component {
    CH_COMPONENT(ParticleEffect)

  public:
    bool hasSteps() const override { return false; }
    float duration = 1.0f;
    bool loop = false;
    float startLifetime = 1.0f;
    bool playOnAwake = true;
    bool removeWhenDone = false;

    void play(bool withChildren = true);
    void stop(bool withChildren = true, bool clear = false);
    void clear(bool withChildren = true);
    bool isPlaying() const;
    bool isAlive(bool withChildren = true) const;
    /// Seconds since it last started (0 when it never has).
    float time() const;
    /// Seconds since it last started, running on past the duration (0 when it never has).
    float age() const;
    /// Seconds the last play emits for, from its start: up to its stop, else `duration`; infinite while
    /// a looping effect plays (0 when it never has).
    float emissionTime() const;
    int playCount() const { return plays_; }

    void onSwitchOn() override;
    void onSwitchOff() override;

  private:
    double now() const;
    bool aliveSelf() const;
    Routine removeOnceDone();
    template <class F>
    void forEach(bool withChildren, F&& f);

    bool started_ = false;
    bool stopped_ = false;
    double startTime_ = 0.0;
    double stopTime_ = 0.0;  // when emission ended by a stop
    int plays_ = 0;
};

}  // namespace ch
