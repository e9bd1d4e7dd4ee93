/*
 * Maps SDL scancodes and button numbers to input actions through constant tables and searches them
 * in order. The small helpers each build an action with one part filled and the others empty.
 * Lookups return pointers into the tables, which DesktopInput keeps between events; that works
 * because the tables live as long as the program. An unlisted key or button gives null, which
 * DesktopInput::press ignores.
 */
#include "viewer/KeyTable.h"

#include "contract/InputNames.h"
#include "platform/input/TouchInput.h"

namespace ch {

namespace {

constexpr InputAction stick(float x, float y) {
    return {{x, y}, nullptr, {}};
}
constexpr InputAction button(const char* name) {
    return {{}, name, {}};
}
// A second code of 0 means an empty slot, which DesktopInput::fill skips.
constexpr InputAction keys(int a, int b = 0) {
    return {{}, nullptr, {a, b}};
}

// Holds both codes at once; the E key and the left shoulder share it, so they act alike.
constexpr InputAction kWebKey = keys(KeyCode::Web, KeyCode::E);

// Several keys may carry the same action, but a scancode should be listed once, since the search
// stops at its first match.
constexpr KeyTable::Key kKeys[] = {
    {SDL_SCANCODE_W, stick(0, 1)},
    {SDL_SCANCODE_S, stick(0, -1)},
    {SDL_SCANCODE_A, stick(-1, 0)},
    {SDL_SCANCODE_D, stick(1, 0)},
    {SDL_SCANCODE_UP, stick(0, 1)},
    {SDL_SCANCODE_DOWN, stick(0, -1)},
    {SDL_SCANCODE_LEFT, stick(-1, 0)},
    {SDL_SCANCODE_RIGHT, stick(1, 0)},
    {SDL_SCANCODE_LSHIFT, button(InputButtons::Fire3)},
    {SDL_SCANCODE_RSHIFT, button(InputButtons::Fire3)},
    {SDL_SCANCODE_SPACE, button(InputButtons::Jump)},
    {SDL_SCANCODE_E, kWebKey},
    {SDL_SCANCODE_Q, button(InputButtons::Defend)},
    {SDL_SCANCODE_F, button(InputButtons::WebDrag)},
    {SDL_SCANCODE_R, button(InputButtons::Fly)},
    {SDL_SCANCODE_C, keys(KeyCode::CrouchA)},
    {SDL_SCANCODE_ESCAPE, keys(KeyCode::Escape)},
};

// The left button also drives the pointer, so a press the UI does not claim gives both Fire1 and a
// held pointer.
constexpr KeyTable::Button kMouseButtons[] = {
    {SDL_BUTTON_LEFT, button(InputButtons::Fire1)},
    {SDL_BUTTON_RIGHT, button(InputButtons::Fire2)},
};

// Mouse and controller numbers overlap, 1 being both the left mouse button and controller button
// B, so each device needs its own table. Stick movement arrives as axis events and has no entry
// here.
constexpr KeyTable::Button kControllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, button(InputButtons::Jump)},
    {SDL_CONTROLLER_BUTTON_B, button(InputButtons::Defend)},
    {SDL_CONTROLLER_BUTTON_X, button(InputButtons::Fire1)},
    {SDL_CONTROLLER_BUTTON_Y, button(InputButtons::Fire2)},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kWebKey},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, button(InputButtons::WebDrag)},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, button(InputButtons::Fire3)},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, keys(KeyCode::CrouchA)},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, button(InputButtons::Fly)},
    {SDL_CONTROLLER_BUTTON_BACK, keys(KeyCode::Escape)},
    {SDL_CONTROLLER_BUTTON_START, keys(KeyCode::Escape)},
};

// Table and entry are both taken by reference; a copy of either would leave the returned pointer
// dangling.
template <class Table, class Id>
const InputAction* lookup(const Table& table, Id id) {
    for (const auto& entry : table)
        if (entry.scancode == id) return &entry.action;
    return nullptr;
}

// The span is passed by value but views the original array, so the returned address outlives the
// call.
template <class Id>
const InputAction* lookupButton(std::span<const KeyTable::Button> table, Id id) {
    for (const auto& entry : table)
        if (entry.button == id) return &entry.action;
    return nullptr;
}

}  // namespace

std::span<const KeyTable::Key> KeyTable::keys() {
    return kKeys;
}
std::span<const KeyTable::Button> KeyTable::mouseButtons() {
    return kMouseButtons;
}
std::span<const KeyTable::Button> KeyTable::controllerButtons() {
    return kControllerButtons;
}

const InputAction* KeyTable::key(SDL_Scancode scancode) {
    return lookup(kKeys, scancode);
}
const InputAction* KeyTable::mouseButton(uint8_t button) {
    return lookupButton(kMouseButtons, button);
}
const InputAction* KeyTable::controllerButton(uint8_t button) {
    return lookupButton(kControllerButtons, button);
}

}  // namespace ch
