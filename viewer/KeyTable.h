#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

#include "viewer/InputAction.h"

namespace ch {

/// The desktop's controls for the touch kit (the README shows the same table).
///
/// | keyboard / mouse     | touch kit                      |
/// |----------------------|--------------------------------|
/// | W A S D, arrow keys  | stick ("Horizontal", "Vertical") |
/// | Shift                | "Fire3" (run)                  |
/// | Space                | "Jump"                         |
/// | E                    | web key (codes 326 and 101)    |
/// | left / right mouse   | "Fire1" / "Fire2"              |
/// | Q                    | "Defend"                       |
/// | F                    | "Web Drag"                     |
/// | R                    | "Fly"                          |
/// | C                    | crouch key (306)               |
/// | Esc                  | back key (27)                  |
/// | mouse motion         | look pad                       |
/// | F3                   | (viewer) debug drawing on / off |
///
/// Keys are matched by position (scancodes), so WASD sits under the left hand on any layout.
class KeyTable {
  public:
    struct Key {
        SDL_Scancode scancode;
        InputAction action;
    };
    struct Button {
        uint8_t button;  // SDL mouse button or SDL_GameControllerButton
        InputAction action;
    };

    static std::span<const Key> keys();
    static std::span<const Button> mouseButtons();
    static std::span<const Button> controllerButtons();
    /// Null when the key does nothing.
    static const InputAction* key(SDL_Scancode scancode);
    static const InputAction* mouseButton(uint8_t button);
    static const InputAction* controllerButton(uint8_t button);

    /// Shows and hides the debug-draw channel (the "show detectors" lines); it opens the channel, so
    /// nothing is drawn into it while hidden.
    static constexpr SDL_Scancode kDebugDrawKey = SDL_SCANCODE_F3;
    /// Look-pad delta per pixel of mouse motion.
    static constexpr float kMouseLook = 0.1f;
    /// Look-pad delta per second with the right stick fully over.
    static constexpr float kStickLook = 12.0f;
    /// Stick deflection below this fraction reads as centred.
    static constexpr float kStickDeadZone = 0.2f;
};

}  // namespace ch
