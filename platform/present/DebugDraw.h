#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/present/Color.h"

namespace ch {

/// Development drawing: lines, rays and spheres that components draw (their "show detectors" flags)
/// and that the viewer shows behind a key. Nothing of it feeds back into play.
///
/// The channel is closed until someone listens (`setListening`): while closed a draw call returns at
/// once, so a flag left on costs nothing and nothing is stored or allocated. A shape lives through the
/// frame it was drawn in and then for its lifetime in seconds of unscaled frame time (so a paused game
/// keeps its lines for as long as asked); a lifetime of 0 lasts the one frame. Shapes with a position
/// or radius that is not finite are dropped.
class DebugDraw {
  public:
    struct Shape {
        enum class Kind { Line, Sphere };
        Kind kind = Kind::Line;
        Vector3 from;         ///< a line's start, a sphere's centre (world, metres)
        Vector3 to;           ///< a line's end
        float radius = 0.0f;  ///< a sphere's radius (metres)
        Color color;
        float secondsLeft = 0.0f;
    };

    /// Whether anyone shows the channel now.
    bool listening() const { return listening_; }
    /// Opens or closes the channel; closing drops what it holds.
    void setListening(bool on);

    /// A segment from `from` to `to`.
    void line(Vector3 from, Vector3 to, Color color, float seconds = 0.0f) {
        if (listening_) add({Shape::Kind::Line, from, to, 0.0f, color, seconds});
    }
    /// A segment from `origin` along `direction` (its length is the ray's).
    void ray(Vector3 origin, Vector3 direction, Color color, float seconds = 0.0f) {
        if (listening_) add({Shape::Kind::Line, origin, origin + direction, 0.0f, color, seconds});
    }
    void sphere(Vector3 centre, float radius, Color color, float seconds = 0.0f) {
        if (listening_) add({Shape::Kind::Sphere, centre, centre, radius, color, seconds});
    }

    /// What is to be shown after the frame just run.
    const std::vector<Shape>& shapes() const { return shapes_; }

    /// Start of a frame of `dt` unscaled seconds: shapes whose time is up go.
    void beginFrame(float dt) {
        if (!shapes_.empty()) age(dt);
    }

  private:
    void add(const Shape& s);
    void age(float dt);

    bool listening_ = false;
    std::vector<Shape> shapes_;
};

}  // namespace ch
