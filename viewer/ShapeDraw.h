#pragma once

#include <memory>

#include "platform/math/Matrix4x4.h"

namespace ch {

class TriangleMesh;
struct Mesh;

/// One unit shape placed in the world: a cube of edge 1, a sphere of radius 1, a cylinder of radius 1
/// and height 1 along y (all centred on the origin), a collider's mesh in its own space (flat
/// shaded), or a renderer's mesh in its own space (smooth shaded by its vertex normals).
struct ShapeDraw {
    enum class Shape { Cube, Sphere, Cylinder, Mesh, Shaded };
    Shape shape = Shape::Cube;
    Matrix4x4 model;
    std::shared_ptr<const TriangleMesh> mesh;
    std::shared_ptr<const ch::Mesh> shaded = nullptr;
};

}  // namespace ch
