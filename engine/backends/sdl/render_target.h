#pragma once
// A picture drawn off the screen: an RGBA texture of the screen's size behind a
// framebuffer, with a depth buffer when asked for.
#include "engine/backends/sdl/gl.h"

namespace engine::sdl {

class RenderTarget {
 public:
  explicit RenderTarget(bool withDepth = false) : with_depth_(withDepth) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target this size; false when the driver cannot draw into it.
  bool Resize(int width, int height);
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }

 private:
  bool with_depth_;
  GLuint framebuffer_ = 0, texture_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool complete_ = false;
};

}  // namespace engine::sdl
