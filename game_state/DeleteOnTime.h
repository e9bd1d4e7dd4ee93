#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Removes its own object once `deleteTime` has run out (scaled time, so not while paused): for
/// spawned things that nothing else removes, such as a web shot that hits nothing.
class DeleteOnTime : public Component {
    CH_COMPONENT(DeleteOnTime)
  public:
    float deleteTime = 4.0f;  // s

    void onFrame() override;
};

}  // namespace ch
