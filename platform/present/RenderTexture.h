#pragma once

#include "platform/present/Texture.h"

namespace ch {

/// A texture a camera renders into. Made with a size and a depth-buffer format, then created and
/// released explicitly (the viewer allocates its image between the two).
class RenderTexture : public Texture {
  public:
    /// Sizes are clamped to at least 1 pixel; depth is 0, 16 or 24 bits (others give 24).
    RenderTexture(int width, int height, int depthBits);

    int depth() const { return depth_; }
    bool isCreated() const { return created_; }
    /// True when it is created afterwards.
    bool create();
    void release() { created_ = false; }
    int createCount() const { return creates_; }

  private:
    int depth_ = 24;
    bool created_ = false;
    int creates_ = 0;
};

}  // namespace ch
