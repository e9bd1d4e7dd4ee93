#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace ch {

/// Plays one named clip at a time on its object (UI banners, overlays, one-shot effects), advancing
/// in step 6 of the frame with the scaled frame time. Events fire as with the `Animator`.
///
/// Unlike `Animator::play`, `play` always starts the clip from its start: these clips are one-shot
/// messages that a second request should show again. A non-looping clip stops at its end (the end
/// event fires first).
class ClipPlayer : public Component {
    CH_COMPONENT(ClipPlayer)

  public:
    ClipPlayer();

    std::vector<AnimationClip> clips;
    /// Played when the player is switched on, if set.
    std::string defaultClip;
    bool playAutomatically = false;

    /// False when there is no clip of that name (nothing changes then).
    bool play(std::string_view clipName);
    /// Plays `defaultClip`, or the first clip.
    bool play();
    void stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view clipName) const;
    /// The clip playing (or last played), empty if none.
    std::string_view currentClip() const;
    /// Seconds into the playing clip.
    double time() const { return time_; }
    uint64_t unhandledEvents() const { return unhandledEvents_; }

    void onSwitchOn() override;
    void onSwitchOff() override;
    void onAnimate(float deltaTime) override;

  private:
    int clipIndex(std::string_view clipName) const;

    int playing_ = -1;
    int last_ = -1;
    double time_ = 0.0;
    bool fresh_ = false;
    uint64_t unhandledEvents_ = 0;
};

}  // namespace ch
