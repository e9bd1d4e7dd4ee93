/*
 * Compiles and links a shader pair and sets its uniforms by name. GlProgram::build stops at the
 * first stage that fails and leaves the driver's log in the caller's string. The setters write to
 * whichever program is current, so use must come before them. They look the location up on each
 * call, and a name that is not an active uniform gives -1, which GL silently ignores.
 */
#include "viewer/GlProgram.h"

namespace ch {

namespace {

// Whether a shader compiled or a program linked; if not, the driver's log goes into `error`.
using StatusQuery = void (*)(GLuint, GLenum, GLint*);
using LogQuery = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);
// Shaders and programs have separate query functions with matching signatures, so passing them in
// lets one check serve both.
bool succeeded(GLuint id, GLenum status, StatusQuery query, LogQuery log, const char* what,
               std::string& error) {
    GLint ok = GL_FALSE;
    query(id, status, &ok);
    if (ok == GL_TRUE) return true;
    char text[1024] = {};
    log(id, sizeof text, nullptr, text);
    error = std::string(what) + ": " + text;
    return false;
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    if (succeeded(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "shader", error)) return s;
    glDeleteShader(s);
    // GL never hands out 0 as a shader name, so it can stand for failure.
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment shader is not tried after a vertex failure, so the first log is not
    // overwritten.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion and live until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return succeeded(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "shader link", error);
}

void GlProgram::set(const char* name, const Matrix4x4& m) const {
    // Row-major storage, so GL transposes it into its column-major order.
    glUniformMatrix4fv(at(name), 1, GL_TRUE, &m.m[0][0]);
}

void GlProgram::setNormalMatrix(const char* name, const Matrix4x4& model) const {
    // Normals scale inversely: under scale (2, 1, 1) a normal's x is halved, which keeps it at
    // right angles to the stretched surface but not at unit length.
    Matrix4x4 inv = model.inverse();
    float n[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            n[r * 3 + c] = inv.m[r][c];
    // Row-major read as column-major is the transpose.
    glUniformMatrix3fv(at(name), 1, GL_FALSE, n);
}

void GlProgram::set(const char* name, Vector3 v) const {
    glUniform3f(at(name), v.x, v.y, v.z);
}

void GlProgram::set(const char* name, Color c) const {
    glUniform4f(at(name), c.r, c.g, c.b, c.a);
}

void GlProgram::set(const char* name, float v) const {
    glUniform1f(at(name), v);
}

void GlProgram::set(const char* name, int v) const {
    glUniform1i(at(name), v);
}

}  // namespace ch
