#pragma once

#include <string>

namespace ch {

/// An image asset, shared through `std::shared_ptr`. Only its identity and size matter headless.
class Texture {
  public:
    Texture() = default;
    Texture(std::string textureName, int w, int h) : name(std::move(textureName)), width_(w), height_(h) {}
    virtual ~Texture() = default;

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ch
