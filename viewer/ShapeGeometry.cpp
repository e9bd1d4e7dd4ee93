/*
 * Builds triangle lists, three vertices per triangle and no index buffer, for the unit cube,
 * sphere and cylinder and for two kinds of indexed mesh. The primitives are computed afresh on
 * each call, while the meshes are expanded by copying the corners of each triangle out. Triangles
 * share no vertices, so a corner can carry whatever normal its own surface needs.
 */
#include "viewer/ShapeGeometry.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/present/Mesh.h"

namespace ch {

namespace {

using Vertex = ShapeGeometry::Vertex;

// Splits the quad along its a-c diagonal, so the corners must come in order around the edge.
void quad(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    for (Vector3 p : {a, b, c, a, c, d})
        out.push_back({p, n});
}

Vector3 onSphere(float polar, float azimuth) {
    return {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
}

Vector3 onCircle(float azimuth) {
    return {std::cos(azimuth), 0.0f, std::sin(azimuth)};
}

}  // namespace

std::vector<Vertex> ShapeGeometry::cube() {
    std::vector<Vertex> out;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            auto at = [&](float u, float v) {
                float p[3];
                p[axis] = side * h;
                p[(axis + 1) % 3] = u;
                p[(axis + 2) % 3] = v;
                return Vector3{p[0], p[1], p[2]};
            };
            // The face's centre lies 0.5 from the origin, so doubling it gives a unit normal. The
            // corner order is the same for both sides, which leaves the outward direction to the
            // normal and not to the winding.
            Vector3 n = at(0, 0) * 2.0f;
            quad(out, at(-h, -h), at(h, -h), at(h, h), at(-h, h), n);
        }
    return out;
}

std::vector<Vertex> ShapeGeometry::sphere(int rings, int segments) {
    std::vector<Vertex> out;
    for (int r = 0; r < rings; ++r) {
        float p0 = Mathf::PI * r / rings, p1 = Mathf::PI * (r + 1) / rings;
        for (int s = 0; s < segments; ++s) {
            float a0 = 2.0f * Mathf::PI * s / segments, a1 = 2.0f * Mathf::PI * (s + 1) / segments;
            // At a pole two corners coincide: with r = 0, v[0] and v[3] are both (0, 1, 0), so one
            // of the two triangles has no area. The radius is 1, so a position is also its normal.
            Vector3 v[4] = {onSphere(p0, a0), onSphere(p1, a0), onSphere(p1, a1), onSphere(p0, a1)};
            for (int i : {0, 1, 2, 0, 2, 3})
                out.push_back({v[i], v[i]});
        }
    }
    return out;
}

std::vector<Vertex> ShapeGeometry::cylinder(int segments) {
    std::vector<Vertex> out;
    const Vector3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * Mathf::PI * s / segments, a1 = 2.0f * Mathf::PI * (s + 1) / segments;
        Vector3 c0 = onCircle(a0), c1 = onCircle(a1);
        out.push_back({c0 + bottom, c0});
        out.push_back({c1 + bottom, c1});
        out.push_back({c1 + top, c1});
        out.push_back({c0 + bottom, c0});
        out.push_back({c1 + top, c1});
        out.push_back({c0 + top, c0});
        for (Vector3 cap : {top, bottom}) {
            // The cap centre is 0.5 from the origin, so this is a unit normal along y.
            Vector3 n = cap * 2.0f;
            for (Vector3 p : {cap, c0 + cap, c1 + cap})
                out.push_back({p, n});
        }
    }
    return out;
}

std::vector<Vertex> ShapeGeometry::mesh(const TriangleMesh& mesh) {
    std::vector<Vertex> out;
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    out.reserve(indices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vector3 n = mesh.faceNormal(static_cast<int>(t / 3));
        for (size_t k = 0; k < 3; ++k) {
            int32_t i = indices[t + k];
            if (i < 0 || static_cast<size_t>(i) >= vertices.size()) break;
            out.push_back({vertices[static_cast<size_t>(i)], n});
        }
        // A bad index leaves a triangle half written; its corners are cut off again so that the
        // list stays in threes. With 5 vertices, 5 - 5 % 3 = 3 remain.
        if (out.size() % 3 != 0) out.resize(out.size() - out.size() % 3);
    }
    return out;
}

std::vector<Vertex> ShapeGeometry::mesh(const Mesh& mesh) {
    std::vector<Vertex> out;
    const auto& vertices = mesh.vertices;
    out.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t idx[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (idx[0] >= vertices.size() || idx[1] >= vertices.size() || idx[2] >= vertices.size()) continue;
        const Vector3 face =
            Vector3::Cross(vertices[idx[1]] - vertices[idx[0]], vertices[idx[2]] - vertices[idx[0]])
                .normalized();
        for (uint32_t i : idx) {
            // The normal list may be shorter than the vertex list, and a normal of nearly zero
            // length gives no direction; both cases use the face's.
            const bool hasNormal = i < mesh.normals.size() && mesh.normals[i].sqrMagnitude() > 1e-10f;
            out.push_back({vertices[i], hasNormal ? mesh.normals[i] : face});
        }
    }
    return out;
}

}  // namespace ch
