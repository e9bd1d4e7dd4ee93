#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/present/AudioClip.h"

namespace ch {

/// Plays a clip at its object. Headless nothing is heard; the play state follows unscaled time (sound
/// keeps playing while the game is paused, as on a device), at the pitch's rate.
///
/// A non-looping clip stops playing at its end; a source without a clip, or with a clip of length 0,
/// never counts as playing. Switching the source or its object off stops it; `playOnAwake` plays it
/// when switched on. The heard volume is `effectiveVolume()`: 0 while muted, else volume x the
/// world's master volume.
class AudioSource : public Component {
    CH_COMPONENT(AudioSource)

  public:
    bool hasSteps() const override { return false; }
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    /// Clamped to 0..1; NaN refused.
    void setVolume(float v);
    float pitch() const { return pitch_; }
    /// NaN and infinities refused; the play head's position is kept.
    void setPitch(float p);

    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    /// Plays a clip over the current one without changing it (counted, fire and forget).
    void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    float effectiveVolume() const;

    int playCount() const { return plays_; }
    int oneShotCount() const { return oneShots_; }
    const std::shared_ptr<AudioClip>& lastOneShot() const { return lastOneShot_; }

    void onSwitchOn() override;
    void onSwitchOff() override;

  private:
    double now() const;
    double position() const;  // clip seconds, unwrapped

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    double startPosition_ = 0.0;  // position at `since_`
    double since_ = 0.0;
    int plays_ = 0;
    int oneShots_ = 0;
    std::shared_ptr<AudioClip> lastOneShot_;
};

}  // namespace ch
