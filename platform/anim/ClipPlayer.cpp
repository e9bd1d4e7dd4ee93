/*
 * Steps one clip's time forward on each animate call and fires the events the step crossed. play
 * sets the clip and resets the time, onAnimate advances it, and stop or the end of a non-looping
 * clip clears playing_, while last_ stays so that currentClip can still name the clip.
 */
#include "platform/anim/ClipPlayer.h"

#include <cmath>

namespace ch {

ClipPlayer::ClipPlayer() {
    setEngineFlags(kAnimates);
}

int ClipPlayer::clipIndex(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

bool ClipPlayer::play(std::string_view clipName) {
    int i = clipIndex(clipName);
    if (i < 0) return false;
    playing_ = last_ = i;
    time_ = 0.0;
    fresh_ = true;
    return true;
}

bool ClipPlayer::play() {
    // A defaultClip that is set but not found returns false; the first clip is not tried instead.
    if (!defaultClip.empty()) return play(defaultClip);
    return !clips.empty() && play(clips.front().name);
}

void ClipPlayer::stop() {
    playing_ = -1;
    time_ = 0.0;
}

bool ClipPlayer::isPlaying(std::string_view clipName) const {
    return playing_ >= 0 && static_cast<size_t>(playing_) < clips.size() &&
           clips[static_cast<size_t>(playing_)].name == clipName;
}

std::string_view ClipPlayer::currentClip() const {
    if (last_ < 0 || static_cast<size_t>(last_) >= clips.size()) return {};
    return clips[static_cast<size_t>(last_)].name;
}

void ClipPlayer::onSwitchOn() {
    if (playAutomatically) play();
}

void ClipPlayer::onSwitchOff() {
    stop();
}

void ClipPlayer::onAnimate(float deltaTime) {
    if (playing_ < 0) return;
    if (static_cast<size_t>(playing_) >= clips.size()) {  // the list changed under it
        stop();
        return;
    }
    const AnimationClip& clip = clips[static_cast<size_t>(playing_)];
    double to = time_ + (std::isfinite(deltaTime) ? static_cast<double>(deltaTime) : 0.0);
    std::vector<const AnimationClip::Event*> crossed;
    clip.crossedEvents(time_, to, fresh_, crossed);
    // Time and playing_ are settled before any event fires, so a handler that calls play restarts
    // a clip without this step overwriting it. With a safe length of 2, a step from 1.9 to 2.1
    // ends the clip.
    time_ = to;
    fresh_ = false;
    if (!clip.loop && to >= clip.safeLength()) playing_ = -1;
    if (crossed.empty()) return;
    uint64_t fired = 0;
    AnimationClip::fire(*this, AnimationClip::methodsOf(crossed), fired, unhandledEvents_);
}

}  // namespace ch
