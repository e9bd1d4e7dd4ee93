/*
 * Gathers SDL events between frames and turns them into one InputFrame. DesktopInput::handleEvent
 * passes each event it knows to a helper that updates stored state, and fill later reads that
 * state, writes the frame and forgets the presses it has delivered. Mouse motion adds up until
 * fill clears it, while stick positions stay until another axis event changes them or they are
 * reset. The window height has to be set before pointer events arrive, because the vertical flip
 * uses it.
 */
#include "viewer/DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "contract/InputNames.h"
#include "platform/core/World.h"
#include "viewer/KeyTable.h"

namespace ch {

namespace {

// SDL axes run from -32768 to 32767, so the lowest value would fall just below -1 without the
// clamp.
float padValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// The range outside the dead zone is stretched to start at 0, so the stick does not jump at the
// edge: length 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. The direction is kept, and longer corner
// deflections are cut to length 1.
Vector2 deadZoned(Vector2 v) {
    float m = v.magnitude();
    if (m < KeyTable::kStickDeadZone) return {};
    float scaled = std::min(1.0f, (m - KeyTable::kStickDeadZone) / (1.0f - KeyTable::kStickDeadZone));
    return v * (scaled / m);
}

}  // namespace

void DesktopInput::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without this, auto-repeat could press a key again after releaseAll had let it go.
            if (e.key.repeat) return;
            press(Device::Key, e.key.keysym.scancode, KeyTable::key(e.key.keysym.scancode),
                  e.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_MOUSEMOTION:
            pointerAt(e.motion.x, e.motion.y);
            // SDL counts y downward, hence the minus; several motion events can fall within one
            // frame, hence the sum.
            mouseMotion_ += Vector2{static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)};
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            press(Device::Pad, e.cbutton.button, KeyTable::controllerButton(e.cbutton.button),
                  e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A removed controller sends no more axis events, so its last deflection would
            // otherwise stay in force.
            leftStick_ = rightStick_ = {};
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            return;
        default:
            return;
    }
}

void DesktopInput::press(Device device, int code, const InputAction* action, bool down) {
    if (!action) return;
    // Code numbers overlap between devices, so the device is part of the map's key.
    Control& c = controls_[{device, code}];
    c.action = action;
    if (down && !c.held) c.pressed = true;
    c.held = down;
}

void DesktopInput::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
    pointerAt(e.x, e.y);
    if (down && uiClaim_ && uiClaim_(static_cast<float>(e.x), static_cast<float>(e.y))) {
        uiMouseButtons_.insert(e.button);
        return;
    }
    // The release follows its press: a claimed button is swallowed here even when the pointer has
    // left the UI, and a press that began in the game is released in the game.
    if (!down && uiMouseButtons_.erase(e.button) > 0) return;
    press(Device::Mouse, e.button, KeyTable::mouseButton(e.button), down);
}

void DesktopInput::padAxis(const SDL_ControllerAxisEvent& e) {
    float v = padValue(e.value);
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStick_.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            leftStick_.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick_.x = v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick_.y = -v;
            break;
        default:
            break;
    }
}

// With a window height of 600, y = 0 becomes 599.5 and y = 599 becomes 0.5.
void DesktopInput::pointerAt(int x, int y) {
    // Pixel centres, counted from the bottom-left as the UI's screen points are.
    pointer_ = {static_cast<float>(x) + 0.5f, static_cast<float>(windowHeight_ - y) - 0.5f};
}

void DesktopInput::releaseAll() {
    controls_.clear();
    uiMouseButtons_.clear();
    leftStick_ = rightStick_ = {};
}

Vector2 DesktopInput::stick(InputFrame& frame) const {
    // Opposite keys cancel out, and two keys for the same direction, such as W and the up arrow,
    // add to 2 and are clamped back to 1.
    Vector2 keys;
    for (const auto& [id, c] : controls_)
        if (c.held || c.pressed) keys += c.action->stick;
    Vector2 s =
        deadZoned(leftStick_) + Vector2{std::clamp(keys.x, -1.0f, 1.0f), std::clamp(keys.y, -1.0f, 1.0f)};
    // The raw axes keep the square range: W and D together store (1, 1), while the returned stick
    // is shortened to about (0.71, 0.71).
    Vector2 raw{std::clamp(s.x, -1.0f, 1.0f), std::clamp(s.y, -1.0f, 1.0f)};
    frame.rawAxes[InputAxes::Horizontal] = raw.x;
    frame.rawAxes[InputAxes::Vertical] = raw.y;
    // Diagonals are no faster than straight runs, as on the touch stick.
    float m = raw.magnitude();
    return m > 1.0f ? raw / m : raw;
}

void DesktopInput::fill(InputFrame& frame, World& world) {
    // The stick must be read before the loop below, which clears and erases the short presses it
    // counts.
    Vector2 s = stick(frame);
    frame.setAxis(InputAxes::Horizontal, s.x);
    frame.setAxis(InputAxes::Vertical, s.y);
    for (auto it = controls_.begin(); it != controls_.end();) {
        Control& c = it->second;
        if (c.held || c.pressed) {
            if (c.action->button) frame.hold(c.action->button);
            for (int k : c.action->keys)
                if (k != 0) frame.holdKey(k);
        }
        if (it->first == std::pair{Device::Mouse, static_cast<int>(SDL_BUTTON_LEFT)})
            frame.pointerHeld = c.held || c.pressed;
        c.pressed = false;
        // Only held controls stay in the map; erase returns the next iterator, which keeps the
        // loop valid.
        it = c.held ? std::next(it) : controls_.erase(it);
    }
    frame.pointerPosition = pointer_;
    // Mouse motion is already a distance, but the stick gives a speed and needs the frame time:
    // 100 pixels add 10, and a full stick adds 0.2 over 1/60 s.
    frame.lookDelta = mouseMotion_ * KeyTable::kMouseLook +
                      deadZoned(rightStick_) * (KeyTable::kStickLook * world.unscaledDeltaTime());
    frame.lookPadPressed = frame.lookDelta.sqrMagnitude() > 0.0f;
    mouseMotion_ = {};
}

}  // namespace ch
