#pragma once

#include "contract/InputNames.h"
#include "platform/input/TouchInput.h"

namespace ch {

/// The touch stick is pushed: either of its axes is off centre.
inline bool stickPushed(const TouchInput& input) {
    return input.getAxis(InputAxes::Horizontal) != 0.0f || input.getAxis(InputAxes::Vertical) != 0.0f;
}

}  // namespace ch
