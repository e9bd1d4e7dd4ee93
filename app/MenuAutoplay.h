#pragma once

#include <string>

#include "platform/input/TouchInput.h"
#include "platform/math/Vector2.h"

namespace ch {

class World;

/// The autoplay's hands on the menus: it taps the buttons a first-time player would (start on the
/// privacy screen, no thanks to the channel offer, play in the main menu, and "Got it" on the game's
/// tutorial) with the touch pointer, a moment after each screen has come up. 20 s into the game, with
/// the hero on its feet, it pauses once with the back key and resumes a second later.
///
/// On a first run it first takes the three starter items (free) in the shop: the shop button, each
/// item's card, its buy button, and back; then it plays.
class MenuAutoplay {
  public:
    /// Fills the pointer for this frame; true while a menu scene owns the input (the hero's autoplay
    /// then has nothing to do).
    bool fill(InputFrame& frame, World& world);

  private:
    /// The button to tap in this scene now, or null.
    const char* wanted(World& world);
    /// The shop button to tap while a starter item is missing, or null.
    const char* shopFor(World& world);
    static bool heroOnFoot(World& world);

    std::string scene_;
    double sceneSince_ = 0.0;  // unscaled time the scene came up
    double nextTap_ = 0.0;     // unscaled time of the next tap at the earliest
    Vector2 pointer_;          // where the finger went down
    std::string shopTap_;      // the per-item button name last chosen
    bool pressing_ = false;
    bool pausedOnce_ = false;
};

}  // namespace ch
