#pragma once

#include <vector>

#include "viewer/Gl.h"
#include "viewer/ShapeGeometry.h"

namespace ch {

/// A triangle list on the GPU: position at attribute 0, normal (or colour, with or without alpha) at
/// attribute 1.
class GlMesh {
  public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(GlMesh&& other) noexcept;
    GlMesh& operator=(GlMesh&& other) noexcept;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    explicit GlMesh(const std::vector<ShapeGeometry::Vertex>& vertices) { upload(vertices); }
    /// Replaces the vertices (meshes rebuilt every frame, such as lines, reuse their buffer).
    void upload(const std::vector<ShapeGeometry::Vertex>& vertices);
    void upload(const std::vector<ShapeGeometry::ColorVertex>& vertices);
    void draw() const;
    /// The vertices as a line list (two a segment).
    void drawLines() const;

  private:
    void release();
    void upload(const void* data, size_t count, GLsizei stride, GLint attribute1Size,
                size_t attribute1Offset);

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace ch
