#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/present/Color.h"
#include "platform/present/Texture.h"

namespace ch {

/// Surface settings of a renderer: a colour and textures by property. Property ids are a stable hash
/// of the property name, so an id can be computed once and needs no shared registry.
class Material {
  public:
    static constexpr std::string_view kMainTex = "_MainTex";

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name;
    Color color = Color::white();

    static constexpr int propertyToId(std::string_view property) {
        uint32_t h = 2166136261u;  // FNV-1a
        for (char c : property)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int>(h & 0x7FFFFFFFu);
    }

    void setTexture(int propertyId, std::shared_ptr<Texture> texture);
    void setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
        setTexture(propertyToId(property), std::move(texture));
    }
    /// Null when the property has no texture.
    std::shared_ptr<Texture> getTexture(int propertyId) const;
    std::shared_ptr<Texture> getTexture(std::string_view property) const {
        return getTexture(propertyToId(property));
    }
    bool hasTexture(int propertyId) const { return getTexture(propertyId) != nullptr; }

    std::shared_ptr<Texture> mainTexture() const { return getTexture(kMainTex); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture(kMainTex, std::move(texture)); }

  private:
    std::vector<std::pair<int, std::shared_ptr<Texture>>> textures_;
};

}  // namespace ch
