#include "app/Autoplay.h"

#include <cmath>

#include "platform/core/World.h"

namespace ch {

void Autoplay::fill(InputFrame& frame, World& world) {
    clock_ += world.unscaledDeltaTime();
    nextTurn_ -= world.unscaledDeltaTime();
    if (nextTurn_ <= 0.0f) {
        heading_ += static_cast<float>(random_.range(-90, 90));
        nextTurn_ = random_.range(1.5f, 4.0f);
    }
    float rad = heading_ * Mathf::Deg2Rad;
    frame.setAxis("Horizontal", std::sin(rad));
    frame.setAxis("Vertical", std::cos(rad));
}

}  // namespace ch
