/*
 * Builds each frame's input from two stores: one that persists until changed and one that is
 * emptied after a single frame. `fill` starts from a copy of the held values, lays the one-frame
 * values over it, then lets the script edit the result. Setters called between frames therefore
 * show up at the next `fill`.
 */
#pragma once

#include <functional>

#include "platform/input/TouchInput.h"

namespace ch {

/// Input set by a script: what is set stays set (held buttons, axis values) until changed, taps and
/// one-frame values last one frame, and an optional per-frame function can write anything.
class ScriptedInput final : public InputSource {
  public:
    using Script = std::function<void(InputFrame& frame, World& world)>;

    void fill(InputFrame& frame, World& world) override {
        frame = held_;
        for (const auto& t : taps_.buttonTaps)
            frame.buttonTaps.insert(t);
        for (int k : taps_.keyTaps)
            frame.keyTaps.insert(k);
        for (const auto& [name, v] : taps_.axes)
            frame.axes[name] = v;
        if (taps_.lookDelta.sqrMagnitude() > 0.0f) frame.lookDelta = taps_.lookDelta;
        // Cleared before the script runs, so a tap the script queues on this object lasts until
        // the next `fill`, while what it writes into `frame` counts now and overrides the rest.
        taps_.clear();
        if (script_) script_(frame, world);
    }

    void setAxis(const std::string& name, float value) { held_.axes[name] = value; }
    void setRawAxis(const std::string& name, float value) { held_.rawAxes[name] = value; }
    void setStick(float horizontal, float vertical) {
        setAxis(BuiltinAxes::kStickX, horizontal);
        setAxis(BuiltinAxes::kStickY, vertical);
    }
    // A hold and release between two fills leaves no trace; use `tap` for such a press.
    void hold(const std::string& button, bool held = true) {
        if (held)
            held_.buttonsHeld.insert(button);
        else
            held_.buttonsHeld.erase(button);
    }
    void release(const std::string& button) { hold(button, false); }
    void holdKey(int code, bool held = true) {
        if (held)
            held_.keysHeld.insert(code);
        else
            held_.keysHeld.erase(code);
    }
    /// Pressed and released within the next frame.
    void tap(const std::string& button) { taps_.buttonTaps.insert(button); }
    void tapKey(int code) { taps_.keyTaps.insert(code); }
    // The delta is held too: it repeats every frame until set again.
    void setLookPad(bool pressed, Vector2 delta = {}) {
        held_.lookPadPressed = pressed;
        held_.lookDelta = delta;
    }
    void setPointer(Vector2 position, bool held) {
        held_.pointerPosition = position;
        held_.pointerHeld = held;
    }
    // The script stays installed.
    void clear() {
        held_.clear();
        taps_.clear();
    }
    void setScript(Script script) { script_ = std::move(script); }
    InputFrame& held() { return held_; }

  private:
    InputFrame held_;
    InputFrame taps_;
    Script script_;
};

}  // namespace ch
