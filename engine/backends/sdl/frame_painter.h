#pragma once
// Draws one frame of the runtime's scenes: the 3D pass, sprites, lines, particles, then
// every canvas on top.
#include "engine/backends/sdl/font_atlas.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine {
class Runtime;
}

namespace engine::sdl {

class FramePainter {
 public:
  void Paint(Runtime& runtime, int width, int height);

 private:
  TextureCache textures_;
  QuadBatch batch_;
  FontAtlas font_;
};

}  // namespace engine::sdl
