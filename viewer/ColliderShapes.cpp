/*
 * Turns an object's colliders into unit shapes with world matrices, appended to the caller's list.
 * ColliderShapes::collect picks the colliders, add sizes one of them by its type, and capsule and
 * basis build the matrices for the long round shapes. Boxes and meshes take the object's full
 * matrix, while spheres and capsules are rebuilt from position, rotation and absolute scale so
 * that they stay round under uneven scale. The list is not cleared, so it can gather the shapes of
 * many objects.
 */
#include "viewer/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace ch {

namespace {

using Shape = ShapeDraw::Shape;

// A mirrored object has a negative scale; dropping the sign keeps it from turning radii and
// heights negative.
Vector3 absScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

float component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 unitAxis(int axis) {
    return axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward());
}

// Columns: the unit cylinder's x, y (its axis) and z mapped to these directions.
Matrix4x4 basis(Vector3 x, Vector3 y, Vector3 z, Vector3 at) {
    Matrix4x4 m;
    const Vector3 cols[3] = {x, y, z};
    for (int c = 0; c < 3; ++c) {
        m.m[0][c] = cols[c].x;
        m.m[1][c] = cols[c].y;
        m.m[2][c] = cols[c].z;
    }
    m.m[0][3] = at.x;
    m.m[1][3] = at.y;
    m.m[2][3] = at.z;
    return m;
}

// A capsule as a cylinder and a sphere at each end.
void capsule(Vector3 centre, Quaternion rotation, int axis, float radius, float height,
             std::vector<ShapeDraw>& out) {
    // A height below the diameter is raised to it: radius 0.5 and height 0.6 give height 1 and
    // body 0, so no cylinder is added and both spheres fall on the centre.
    height = std::max(height, 2.0f * radius);
    const Vector3 along = rotation * unitAxis(axis);
    const Vector3 a = rotation * unitAxis((axis + 1) % 3), b = rotation * unitAxis((axis + 2) % 3);
    const float body = height - 2.0f * radius;
    if (body > 0.0f) {
        out.push_back({Shape::Cylinder, basis(a * radius, along * body, b * radius, centre), nullptr});
    }
    // The sphere centres sit on the cylinder's end faces: radius 0.5 and height 2 give body 1,
    // centres at -0.5 and 0.5 along the axis, and tips at -1 and 1.
    for (float side : {-1.0f, 1.0f})
        out.push_back(
            {Shape::Sphere,
             Matrix4x4::TRS(centre + along * (side * body * 0.5f), rotation, {radius, radius, radius}),
             nullptr});
}

bool add(const Collider& c, std::vector<ShapeDraw>& out) {
    const Transform& t = c.transform();
    const Vector3 s = absScale(t);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        Matrix4x4 local = Matrix4x4::TRS(box->center(), Quaternion::identity(), box->size());
        out.push_back({Shape::Cube, t.localToWorldMatrix() * local, nullptr});
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere cannot stretch, so the largest of the three scales sizes it.
        float r = sphere->radius() * std::max({s.x, s.y, s.z});
        out.push_back({Shape::Sphere,
                       Matrix4x4::TRS(t.transformPoint(sphere->center()), t.rotation(), {r, r, r}), nullptr});
    } else if (const auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
        // component and unitAxis take any other index as z, so the range is settled before the
        // axis is used.
        int axis = std::clamp(cap->direction(), 0, 2);
        // The wider of the two cross scales sets the radius: with axis 1 and scale (1, 2, 3) the
        // radius grows by 3 and the height by 2.
        float r = cap->radius() * std::max(component(s, (axis + 1) % 3), component(s, (axis + 2) % 3));
        capsule(t.transformPoint(cap->center()), t.rotation(), axis, r, cap->height() * component(s, axis),
                out);
    } else if (const auto* body = dynamic_cast<const CharacterBody*>(&c)) {
        // The body's capsule stands upright whatever the object's rotation.
        capsule(t.transformPoint(body->center()), Quaternion::identity(), 1,
                body->radius() * std::max(s.x, s.z), body->height() * s.y, out);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&c); mesh && mesh->mesh()) {
        out.push_back({Shape::Mesh, t.localToWorldMatrix(), mesh->mesh()});
    } else {
        // A mesh collider without a mesh ends here too, which lets the caller fall back to another
        // shape.
        return false;
    }
    return true;
}

}  // namespace

void ColliderShapes::collect(const SceneObject& object, std::vector<ShapeDraw>& out) {
    const std::vector<Collider*> colliders = object.getComponents<Collider>();
    bool any = false;
    // add stands left of the || so that it runs for each solid collider; the other way round, the
    // first success would skip the rest.
    for (const Collider* c : colliders)
        if (c->enabled() && !c->isTrigger()) any = add(*c, out) || any;
    // This also applies when solid colliders exist but none of them gave a shape.
    if (!any && !colliders.empty()) add(*colliders.front(), out);
}

}  // namespace ch
