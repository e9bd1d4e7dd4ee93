#pragma once

#include "platform/physics/Narrowphase.h"

namespace ch {

/// Whether two spheres, boxes or capsules touch or overlap, in closed form: each shape is its core (a
/// point, a segment or a box) grown by its margin, as Bullet's GJK sees it, so the answers are the
/// same. 0 or 1; -1 when the pair is not one of these (meshes, scaled shapes), or for two boxes whose
/// cores stand within their margins of each other, where only the rounded edges decide.
int primitiveOverlap(const ShapeInstance& a, const ShapeInstance& b);

}  // namespace ch
