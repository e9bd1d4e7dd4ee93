/*
 * Gives a renderer its own first material on demand: the first access clones the shared one and
 * marks it owned, and assigning a shared material drops that mark.
 */
#include "platform/present/Renderer.h"

namespace ch {

// Leaves `ownsFirst_` false because the copied pointer still refers to the original's material, so
// material() clones it again.
Renderer::Renderer(const Renderer& original)
    : Component(original), sharedMaterials(original.sharedMaterials), castShadows(original.castShadows) {}

Material& Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials.front()) {
        if (sharedMaterials.empty()) sharedMaterials.emplace_back();
        sharedMaterials.front() = std::make_shared<Material>("Default");
        ownsFirst_ = true;
    }
    if (!ownsFirst_) {
        sharedMaterials.front() = std::make_shared<Material>(*sharedMaterials.front());
        ownsFirst_ = true;
    }
    return *sharedMaterials.front();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
    ownsFirst_ = false;
}

}  // namespace ch
