/*
 * Derives the play head from the clock instead of advancing it each frame: a stored position plus
 * the unscaled time since a stamp, scaled by pitch. Calls that change the rate or halt the head
 * first bank the elapsed part in `startPosition_`. Reaching the end of a clip leaves `playing_`
 * set; `isPlaying` compares the position with the length.
 */
#include "platform/present/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"

namespace ch {

double AudioSource::now() const {
    return world().unscaledTime();
}

double AudioSource::position() const {
    if (!playing_) return 0.0;
    if (paused_) return startPosition_;
    // A negative pitch also moves forwards: from 2 s, 3 s later at pitch -1.5, the head is at 6.5.
    return startPosition_ + (now() - since_) * std::fabs(static_cast<double>(pitch_));
}

void AudioSource::setVolume(float v) {
    if (std::isnan(v)) return;
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::setPitch(float p) {
    if (!std::isfinite(p)) return;
    // Without banking, 4 s played at pitch 1 would turn into 8 on switching to pitch 2.
    if (playing_ && !paused_) {
        startPosition_ = position();
        since_ = now();
    }
    pitch_ = p;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    startPosition_ = 0.0;
    since_ = now();
    ++plays_;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    startPosition_ = 0.0;
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    // Read before `paused_` is set, because `position` then returns the old `startPosition_`.
    startPosition_ = position();
    paused_ = true;
}

void AudioSource::unPause() {
    if (!paused_) return;
    since_ = now();
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip || !(clip->length > 0.0f)) return false;
    return loop || position() < static_cast<double>(clip->length);
}

float AudioSource::time() const {
    if (!clip || !(clip->length > 0.0f)) return 0.0f;
    double len = clip->length;
    double pos = position();
    // At position 7, a 3 s clip reports 1 when looping and 3 otherwise.
    return static_cast<float>(loop ? std::fmod(pos, len) : std::min(pos, len));
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    (void)volumeScale;
    if (!oneShot || !isActiveAndEnabled()) return;
    ++oneShots_;
    lastOneShot_ = std::move(oneShot);
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    return volume_ * world().presentation().masterVolume();
}

void AudioSource::onSwitchOn() {
    if (playOnAwake) play();
}

void AudioSource::onSwitchOff() {
    stop();
}

}  // namespace ch
