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
/// Until the coin shop is in, a player cannot get the three starter items the main menu asks for: when
/// the menu says they are missing the autoplay takes them as a purchase stores them, then plays.
class MenuAutoplay {
  public:
    /// Fills the pointer for this frame; true while a menu scene owns the input (the hero's autoplay
    /// then has nothing to do).
    bool fill(InputFrame& frame, World& world);

  private:
    /// The button to tap in this scene now, or null.
    const char* wanted(World& world);
    void takeStarterItems(World& world);
    static bool heroOnFoot(World& world);

    std::string scene_;
    double sceneSince_ = 0.0;  // unscaled time the scene came up
    double nextTap_ = 0.0;     // unscaled time of the next tap at the earliest
    Vector2 pointer_;          // where the finger went down
    bool pressing_ = false;
    bool triedPlay_ = false;
    bool pausedOnce_ = false;
};

}  // namespace ch
