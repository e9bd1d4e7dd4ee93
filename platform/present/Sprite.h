#pragma once

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/present/Texture.h"

namespace ch {

/// A region of a texture shown by UI images; an asset shared through `std::shared_ptr`.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
};

}  // namespace ch
