#pragma once

#include <memory>

#include "platform/math/Matrix4x4.h"

namespace ch {

class TriangleMesh;

/// One unit shape placed in the world: a cube of edge 1, a sphere of radius 1, a cylinder of radius 1
/// and height 1 along y (all centred on the origin), or a mesh in its own space.
struct ShapeDraw {
    enum class Shape { Cube, Sphere, Cylinder, Mesh };
    Shape shape = Shape::Cube;
    Matrix4x4 model;
    std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace ch
