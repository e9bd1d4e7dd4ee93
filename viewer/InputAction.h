#pragma once

#include <array>

#include "platform/math/Vector2.h"

namespace ch {

/// What holding one key or button of the desktop does to the touch kit's input: push the stick, hold a
/// named button and / or hold key codes.
struct InputAction {
    Vector2 stick;
    const char* button = nullptr;
    std::array<int, 2> keys{};  // 0: none
};

}  // namespace ch
