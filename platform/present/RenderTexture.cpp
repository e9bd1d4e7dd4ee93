/*
 * Corrects size and depth at construction, so depth 32 becomes 24, and counts a creation only when
 * not already created.
 */
#include "platform/present/RenderTexture.h"

#include <algorithm>

namespace ch {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture("RenderTexture", std::max(1, width), std::max(1, height)),
      depth_(depthBits == 0 || depthBits == 16 ? depthBits : 24) {}

bool RenderTexture::create() {
    if (!created_) {
        created_ = true;
        ++creates_;
    }
    return true;
}

}  // namespace ch
