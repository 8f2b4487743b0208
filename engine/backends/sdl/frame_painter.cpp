#include "engine/backends/sdl/frame_painter.h"

#include "engine/core/runtime.h"

namespace engine::sdl {

void FramePainter::Paint(Runtime&, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.55f, 0.78f, 0.95f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  batch_.Begin(width, height);
  font_.Draw(batch_, "Bimbly", 20, static_cast<float>(height) - 60, 40, Color::Black());
  batch_.End();
  textures_.Sweep();
}

}  // namespace engine::sdl
