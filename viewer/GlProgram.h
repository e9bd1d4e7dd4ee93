#pragma once

#include <string>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/present/Color.h"
#include "viewer/Gl.h"

namespace ch {

/// A linked vertex and fragment shader pair.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// False with the compiler's log in `error`.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { glUseProgram(id_); }

    void set(const char* name, const Matrix4x4& m) const;
    /// The upper 3 x 3 of the inverse transposed: what carries normals for `model`.
    void setNormalMatrix(const char* name, const Matrix4x4& model) const;
    void set(const char* name, Vector3 v) const;
    void set(const char* name, Color c) const;
    void set(const char* name, float v) const;
    void set(const char* name, int v) const;

  private:
    GLint at(const char* name) const { return glGetUniformLocation(id_, name); }

    GLuint id_ = 0;
};

}  // namespace ch
