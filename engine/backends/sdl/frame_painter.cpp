#include "engine/backends/sdl/frame_painter.h"

namespace engine::sdl {

void FramePainter::Paint(int width, int height) {
  glViewport(0, 0, width, height);
  canvases_.Collect();
  if (!world_.Paint(width, height, batch_, canvases_.UncoveredRows(width, height))) {
    // No camera: an empty scene shows the clear colour, as a phone would show black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glViewport(0, 0, width, height);
  canvases_.Paint(batch_, width, height);
  textures_.Sweep();
}

}  // namespace engine::sdl
