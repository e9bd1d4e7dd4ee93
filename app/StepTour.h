#pragma once

#include "app/AutoplayTour.h"
#include "platform/core/World.h"

namespace ch {

/// A tour played as a chain of steps, from the first of `Step` to its `Done`: the step it is in and
/// the time and frames it has spent there.
template <typename Step>
class StepTour : public AutoplayTour {
  protected:
    /// On to `step`, its time and frames counted from zero.
    void next(Step step) {
        step_ = step;
        time_ = 0.0f;
        frames_ = 0;
    }
    /// Counts the frame being played into the current step.
    void countFrame(World& world) {
        time_ += world.unscaledDeltaTime();
        ++frames_;
    }

    Step step_{};
    float time_ = 0.0f;  // s in the current step
    int frames_ = 0;     // frames in the current step
};

}  // namespace ch
