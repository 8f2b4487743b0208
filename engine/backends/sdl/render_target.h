#pragma once
// A picture drawn off the screen: colour and depth buffers of a given size behind a
// framebuffer.
#include "engine/backends/sdl/gl.h"

namespace engine::sdl {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target this size; false when the driver cannot draw into it.
  bool Resize(int width, int height);
  GLuint framebuffer() const { return framebuffer_; }

 private:
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool complete_ = false;
};

}  // namespace engine::sdl
