/*
 * Edits the polyline's point list while keeping every stored point finite.
 */
#include "platform/present/LineRenderer.h"

#include <algorithm>

namespace ch {

void LineRenderer::setPositionCount(int count) {
    // Clamped before the cast, since -1 would become an enormous size.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::setPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount() || !position.isFinite()) return;
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::setPositions(const std::vector<Vector3>& positions) {
    positions_.clear();
    // A bad point becomes zero rather than being skipped, so later points keep their indices.
    for (Vector3 p : positions)
        positions_.push_back(p.isFinite() ? p : Vector3::zero());
}

}  // namespace ch
