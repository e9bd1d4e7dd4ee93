#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/present/Material.h"

namespace ch {

/// Draws its object with materials; switched off, it is not drawn.
///
/// `sharedMaterials` are the authored materials, possibly shared with other renderers. `material()`
/// gives this renderer its own copy of the first one on first use (and a spawned copy of the
/// renderer makes its own again), so changing it never changes another renderer.
class Renderer : public Component {
    CH_COMPONENT(Renderer)

  public:
    bool hasSteps() const override { return false; }
    Renderer() = default;
    Renderer(const Renderer& original);

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;

    /// The first material, made this renderer's own; a renderer without one gets a default material.
    Material& material();
    /// The first material as authored (null when none).
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);

  private:
    bool ownsFirst_ = false;
};

}  // namespace ch
