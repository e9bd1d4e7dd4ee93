#pragma once

#include "platform/core/Component.h"
#include "platform/present/Color.h"

namespace ch {

/// A trail left behind its moving object. Only its emit switch and look matter headless.
class TrailEmitter : public Component {
    CH_COMPONENT(TrailEmitter)

  public:
    bool hasSteps() const override { return false; }
    bool emitting = true;
    /// Seconds a trail point lives.
    float time = 0.3f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::clear();

    /// Removes the points emitted so far (the viewer drops its trail).
    void clear() { ++clears_; }
    int clearCount() const { return clears_; }

  private:
    int clears_ = 0;
};

}  // namespace ch
