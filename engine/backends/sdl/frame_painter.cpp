/*
 * Paints a frame by gathering first and drawing after: the canvases, then the world with the rows
 * they leave open, then the changed area that limits both drawings. The fields set at the end
 * record this frame for comparison in the next one.
 */
#include "engine/backends/sdl/frame_painter.h"

namespace engine::sdl {

void FramePainter::Paint(int width, int height, bool targetKeeps) {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  canvases_.Collect();
  const bool camera = world_.Collect(width, height, canvases_.UncoveredRows(width, height));
  interface_.Begin(width, height);
  canvases_.Queue(interface_, width, height);

  ScreenArea changed = world_.changed();
  changed.Add(interface_.ChangedSinceLast());
  const bool own = !targetKeeps && picture_.Resize(width, height);
  const bool keeps = targetKeeps || own;
  // Anything the change lists cannot show forces a full redraw: lost pixels, another framebuffer,
  // a camera gained or lost, or a texture uploaded since.
  if (whole_ || !keeps || !drawn_ || target != target_ || camera != had_camera_ || textures_.uploads() != uploads_)
    changed.AddAll();
  const std::vector<Rect> clips = changed.Pixels(width, height);

  if (own) glBindFramebuffer(GL_FRAMEBUFFER, picture_.framebuffer());
  glViewport(0, 0, width, height);
  if (camera) {
    world_.Paint(clips);
  } else {
    // No camera: an empty scene shows the clear colour, as a phone would show black.
    glClearColor(0, 0, 0, 1);
    for (const Rect& clip : clips) {
      Scissor(clip);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  glViewport(0, 0, width, height);
  for (const Rect& clip : clips) interface_.Draw(clip);
  interface_.Discard();
  if (own) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }
  target_ = target;
  // False when neither the target nor picture_ holds the frame, so the next one is drawn whole.
  drawn_ = keeps;
  had_camera_ = camera;
  uploads_ = textures_.uploads();
  textures_.Sweep();
}

}  // namespace engine::sdl
