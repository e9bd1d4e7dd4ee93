/*
 * Owns one vertex array and one vertex buffer and draws them as triangles or lines. The two public
 * uploads describe their vertex layout to the private one, which creates the GL objects on first
 * use and refills them afterwards. An empty mesh makes no GL calls when drawn or destroyed, but a
 * filled one needs its context current for both.
 */
#include "viewer/GlMesh.h"

#include <cstddef>
#include <utility>

namespace ch {

GlMesh::~GlMesh() {
    release();
}

// The source is left with zero ids, so its destructor deletes nothing and the GL objects keep a
// single owner.
GlMesh::GlMesh(GlMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)),
      vbo_(std::exchange(other.vbo_, 0)),
      count_(std::exchange(other.count_, 0)) {}

GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
    if (this != &other) {
        // The old objects go first, since their ids are about to be overwritten; the self check
        // keeps a self-move from deleting its own data.
        release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

void GlMesh::release() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = 0;
    count_ = 0;
}

void GlMesh::upload(const std::vector<ShapeGeometry::Vertex>& vertices) {
    using Vertex = ShapeGeometry::Vertex;
    // The private upload sets the position pointer at offset 0 without being told.
    static_assert(offsetof(Vertex, position) == 0);
    upload(vertices.data(), vertices.size(), sizeof(Vertex), 3, offsetof(Vertex, normal));
}

void GlMesh::upload(const std::vector<ShapeGeometry::ColorVertex>& vertices) {
    using Vertex = ShapeGeometry::ColorVertex;
    static_assert(offsetof(Vertex, position) == 0);
    upload(vertices.data(), vertices.size(), sizeof(Vertex), 4, offsetof(Vertex, color));
}

void GlMesh::upload(const void* data, size_t count, GLsizei stride, GLint attribute1Size,
                    size_t attribute1Offset) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
    }
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at that moment, so the bind comes first. The
    // pointers are set again on each upload because attribute 1 may change between three and four
    // floats.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Position first in both layouts; a shader reading four colour channels from three gets alpha 1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, attribute1Size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(attribute1Offset));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * static_cast<size_t>(stride)), data,
                 GL_DYNAMIC_DRAW);
    // An empty upload stores 0 here, which makes both draw methods return early.
    count_ = static_cast<GLsizei>(count);
}

void GlMesh::draw() const {
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, count_);
}

void GlMesh::drawLines() const {
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_LINES, 0, count_);
}

}  // namespace ch
