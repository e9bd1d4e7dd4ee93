/*
 * Stores filtered triangle data and lazily wraps it in a Bullet collision shape. The constructor
 * takes the arrays over and drops unusable triangles; `Box` feeds generated corners through that
 * same path. Bullet then reads both vectors in place, so neither may be resized or reallocated
 * while the shape exists.
 */
#include "platform/physics/TriangleMesh.h"

#include "platform/physics/PhysicsRuntime.h"

namespace ch {

static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "Bullet reads our vertex array in place");

TriangleMesh::TriangleMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices)
    : vertices_(std::move(vertices)) {
    // Keep only whole triangles with valid, finite corners: a broken mesh must not reach Bullet.
    auto valid = [&](int32_t i) {
        // The range test must come before the vertex read. It uses `vertices_`, since the
        // parameter has already been moved from.
        return i >= 0 && static_cast<size_t>(i) < vertices_.size() &&
               vertices_[static_cast<size_t>(i)].isFinite();
    };
    // One or two leftover indices are ignored: 7 indices give triangles at 0 and 3. Dropping a
    // triangle renumbers those after it.
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        if (valid(indices[t]) && valid(indices[t + 1]) && valid(indices[t + 2]))
            indices_.insert(indices_.end(), {indices[t], indices[t + 1], indices[t + 2]});
}

// Defined here because destroying `bullet_` needs the complete `Bullet` type.
TriangleMesh::~TriangleMesh() = default;

std::shared_ptr<const TriangleMesh> TriangleMesh::Box(Vector3 size, Vector3 center) {
    Vector3 h = size * 0.5f;
    // Each face: outward normal n and tangents u, v with u x v = n, so the corners below wind to face out.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    for (const auto& f : faces) {
        // For size (2, 4, 6) the +x face has n = (1, 0, 0), u = (0, 2, 0), v = (0, 0, 3), so its
        // first corner is center + (1, -2, -3).
        Vector3 n = Vector3::Scale(f[0], h), u = Vector3::Scale(f[1], h), v = Vector3::Scale(f[2], h);
        auto base = static_cast<int32_t>(vertices.size());
        vertices.push_back(center + n - u - v);
        vertices.push_back(center + n + u - v);
        vertices.push_back(center + n + u + v);
        vertices.push_back(center + n - u + v);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return std::make_shared<const TriangleMesh>(std::move(vertices), std::move(indices));
}

Vector3 TriangleMesh::faceNormal(int triangle) const {
    if (triangle < 0 || static_cast<size_t>(triangle) >= triangleCount()) return {};
    size_t t = static_cast<size_t>(triangle) * 3;
    Vector3 a = vertices_[static_cast<size_t>(indices_[t])];
    Vector3 b = vertices_[static_cast<size_t>(indices_[t + 1])];
    Vector3 c = vertices_[static_cast<size_t>(indices_[t + 2])];
    return Vector3::Cross(b - a, c - a).normalized();
}

const TriangleMesh::Bullet& TriangleMesh::bullet() const {
    // Concurrent first callers wait for a single build. The array is made before the shape, which
    // keeps a pointer to it.
    std::call_once(built_, [this] {
        auto b = std::make_unique<Bullet>();
        b->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(triangleCount()), const_cast<int32_t*>(indices_.data()), 3 * sizeof(int32_t),
            static_cast<int>(vertices_.size()), const_cast<btScalar*>(&vertices_.data()->x), sizeof(Vector3));
        b->shape = std::make_unique<btBvhTriangleMeshShape>(b->array.get(), true);
        bullet_ = std::move(b);
    });
    return *bullet_;
}

}  // namespace ch
