#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace ch {

/// Axis names the input kit itself knows: the look deltas read as the look axes, and
/// `ScriptedInput::setStick` sets the stick axes. The game takes them from its scene contract.
namespace BuiltinAxes {
inline constexpr const char* kStickX = "Horizontal";
inline constexpr const char* kStickY = "Vertical";
inline constexpr const char* kLookX = "Mouse X";
inline constexpr const char* kLookY = "Mouse Y";
}  // namespace BuiltinAxes

/// What an input source reports for one frame: held states and axis values. Edges are derived from
/// the previous frame, and a tap (pressed and released within the frame) can be reported on its own.
struct InputFrame {
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, float, std::less<>> rawAxes;  // defaults to the value when not given
    std::set<std::string, std::less<>> buttonsHeld;
    std::set<std::string, std::less<>> buttonTaps;
    std::set<int> keysHeld;
    std::set<int> keyTaps;
    bool lookPadPressed = false;
    Vector2 lookDelta;  // also readable as the look axes
    Vector2 pointerPosition;
    bool pointerHeld = false;

    void clear() { *this = InputFrame{}; }
    void setAxis(std::string name, float value) { axes[std::move(name)] = value; }
    void hold(std::string button) { buttonsHeld.insert(std::move(button)); }
    void tap(std::string button) { buttonTaps.insert(std::move(button)); }
    void holdKey(int code) { keysHeld.insert(code); }
    void tapKey(int code) { keyTaps.insert(code); }
};

class World;

/// Where a frame's input comes from: a script in tests and the autoplay, the keyboard in the viewer.
class InputSource {
  public:
    virtual ~InputSource() = default;
    /// Fills `frame` (already cleared) for the frame that is starting.
    virtual void fill(InputFrame& frame, World& world) = 0;
};

/// The on-screen controls kit as the game reads it: named axes, buttons and keys. Edges belong to the
/// frame and every physics step of that frame sees them.
class TouchInput {
  public:
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;
    bool getKey(int code) const;
    bool getKeyDown(int code) const;
    bool getKeyUp(int code) const;
    /// A key press that one handler acts on: true when the key went down this frame and no handler
    /// has taken it yet this frame, and takes it. The back key closes one screen per press this way,
    /// whatever order the handlers run in.
    bool takeKeyDown(int code);
    bool lookPadPressed() const { return current_.lookPadPressed; }
    Vector2 lookDelta() const { return current_.lookDelta; }
    Vector2 pointerPosition() const { return current_.pointerPosition; }
    bool pointerHeld() const { return current_.pointerHeld; }
    bool pointerDown() const { return current_.pointerHeld && !previous_.pointerHeld; }
    bool pointerUp() const { return !current_.pointerHeld && previous_.pointerHeld; }

    /// Turns the controls on or off; while off every read gives zero / false.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    /// Called by the world at the start of each frame.
    void beginFrame(const InputFrame& frame);
    const InputFrame& current() const { return current_; }

  private:
    InputFrame current_;
    InputFrame previous_;
    std::set<int> takenKeys_;  // this frame's presses already acted on
    bool enabled_ = true;
};

}  // namespace ch
