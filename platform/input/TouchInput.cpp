/*
 * Answers input queries by comparing the current frame with the previous one, both replaced in
 * `beginFrame`. A press or release edge is a difference between the two held sets, or a tap
 * reported for the current frame. Frames keep advancing while the controls are off, so a button
 * pressed then and still held when they come back on gives no down edge.
 */
#include "platform/input/TouchInput.h"

namespace ch {

namespace {
template <class Map>
float lookup(const Map& m, std::string_view name) {
    auto it = m.find(name);
    return it != m.end() ? it->second : 0.0f;
}
}  // namespace

float TouchInput::getAxis(std::string_view name) const {
    if (!enabled_) return 0.0f;
    // The look names are tested first, so an entry of the same name in `axes` is not read.
    if (name == BuiltinAxes::kLookX) return current_.lookDelta.x;
    if (name == BuiltinAxes::kLookY) return current_.lookDelta.y;
    return lookup(current_.axes, name);
}

float TouchInput::getAxisRaw(std::string_view name) const {
    if (!enabled_) return 0.0f;
    // An explicit raw value wins, even for a look axis.
    auto it = current_.rawAxes.find(name);
    if (it != current_.rawAxes.end()) return it->second;
    return getAxis(name);
}

bool TouchInput::getButton(std::string_view name) const {
    return enabled_ && current_.buttonsHeld.count(name) > 0;
}

bool TouchInput::getButtonDown(std::string_view name) const {
    if (!enabled_) return false;
    bool held = current_.buttonsHeld.count(name) > 0, was = previous_.buttonsHeld.count(name) > 0;
    // A tap makes both down and up true in one frame, while `getButton` stays false unless it is
    // also held.
    return (held && !was) || current_.buttonTaps.count(name) > 0;
}

bool TouchInput::getButtonUp(std::string_view name) const {
    if (!enabled_) return false;
    bool held = current_.buttonsHeld.count(name) > 0, was = previous_.buttonsHeld.count(name) > 0;
    return (!held && was) || current_.buttonTaps.count(name) > 0;
}

bool TouchInput::getKey(int code) const {
    return enabled_ && current_.keysHeld.count(code) > 0;
}

bool TouchInput::getKeyDown(int code) const {
    if (!enabled_) return false;
    bool held = current_.keysHeld.count(code) > 0, was = previous_.keysHeld.count(code) > 0;
    return (held && !was) || current_.keyTaps.count(code) > 0;
}

bool TouchInput::getKeyUp(int code) const {
    if (!enabled_) return false;
    bool held = current_.keysHeld.count(code) > 0, was = previous_.keysHeld.count(code) > 0;
    return (!held && was) || current_.keyTaps.count(code) > 0;
}

bool TouchInput::takeKeyDown(int code) {
    if (!getKeyDown(code)) return false;
    // `insert` reports true just for the first caller.
    return takenKeys_.insert(code).second;
}

void TouchInput::beginFrame(const InputFrame& frame) {
    // Must come before the assignment below, or the old held states would be lost and no edge
    // found.
    previous_ = std::move(current_);
    current_ = frame;
    takenKeys_.clear();
}

}  // namespace ch
