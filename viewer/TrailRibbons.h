#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/present/TrailEmitter.h"
#include "viewer/ShapeGeometry.h"

namespace ch {

class World;

/// What the viewer shows of the trail emitters, which the game keeps as switches and looks only: the
/// path each emitter's object has taken, recorded once a drawn frame while it emits, as a ribbon that
/// runs from `startWidth` and `startColor` at the newest point to `endWidth` and `endColor` at points
/// `time` seconds old; older points are dropped. Ages are in scaled world time, so a paused game's
/// trails stand still. `clear()` drops the points; so does switching the emitter or its object off.
class TrailRibbons {
  public:
    struct Point {
        Vector3 position;
        double time;  // world time it was recorded at
    };
    /// Points kept of one trail at most: a very long trail ends sooner rather than growing.
    static constexpr size_t kMaxPoints = 512;

    /// Records this frame's positions and drops what has outlived its trail.
    void record(const World& world);
    /// Every trail of two points or more as a ribbon turned towards the eye.
    void addRibbons(Vector3 eye, std::vector<ShapeGeometry::ColorVertex>& out) const;
    /// An emitter's recorded points, oldest first (null when it has no trail).
    const std::vector<Point>* pointsOf(const TrailEmitter& emitter) const;

  private:
    struct Trail {
        Ref<TrailEmitter> emitter;
        int clears = 0;
        uint64_t seen = 0;  // the last recording that found it
        std::vector<Point> points;
    };
    std::unordered_map<const TrailEmitter*, Trail> trails_;
    double now_ = 0.0;
    uint64_t recordings_ = 0;
};

}  // namespace ch
