#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/present/Mesh.h"

namespace ch {

/// The mesh its object's renderer draws, in the object's space. Without one the viewer draws the
/// object's collider shapes instead. The mesh is shared (spawned copies draw the same one).
class MeshFilter : public Component {
    CH_COMPONENT(MeshFilter)

  public:
    bool hasSteps() const override { return false; }

    std::shared_ptr<const Mesh> mesh;
};

}  // namespace ch
