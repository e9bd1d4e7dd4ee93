#pragma once

#include "viewer/Gl.h"
#include "viewer/Image.h"

namespace ch {

/// The frame is drawn into this offscreen colour and depth buffer, then copied to the window, so a
/// screenshot reads the same pixels whether the window is shown or not.
class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// (Re)allocates for a size; false when the driver refuses the buffers.
    bool resize(int width, int height);
    void bind() const;
    /// Copies the picture to the window's back buffer.
    void blitToWindow() const;
    Image read() const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ch
