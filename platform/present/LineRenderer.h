#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/present/Color.h"

namespace ch {

/// A polyline through points, in world space or in its object's space.
class LineRenderer : public Component {
    CH_COMPONENT(LineRenderer)

  public:
    bool hasSteps() const override { return false; }
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with zero points or shrinks; negative counts give 0.
    void setPositionCount(int count);
    /// Out-of-range indices and non-finite points are ignored.
    void setPosition(int index, Vector3 position);
    /// Zero out of range.
    Vector3 getPosition(int index) const;
    void setPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }

  private:
    std::vector<Vector3> positions_;
};

}  // namespace ch
