/*
 * Keeps textures in a small list searched linearly, with at most one entry per property id.
 */
#include "platform/present/Material.h"

#include <algorithm>

namespace ch {

void Material::setTexture(int propertyId, std::shared_ptr<Texture> texture) {
    auto it = std::find_if(textures_.begin(), textures_.end(),
                           [&](const auto& e) { return e.first == propertyId; });
    // Null removes the entry, so no stored texture is null and `hasTexture` can rely on the lookup
    // alone.
    if (!texture) {
        if (it != textures_.end()) textures_.erase(it);
        return;
    }
    if (it != textures_.end())
        it->second = std::move(texture);
    else
        textures_.emplace_back(propertyId, std::move(texture));
}

std::shared_ptr<Texture> Material::getTexture(int propertyId) const {
    for (const auto& e : textures_)
        if (e.first == propertyId) return e.second;
    return nullptr;
}

}  // namespace ch
