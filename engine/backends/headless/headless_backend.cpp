/*
 * Captures a black image of the current Screen size, three bytes per pixel, without consulting the
 * runtime.
 */
#include "engine/backends/headless/headless_backend.h"

#include "engine/core/screen.h"

namespace engine {

FrameImage HeadlessBackend::CaptureFrame(Runtime&) {
  FrameImage img;
  img.width = Screen::width();
  img.height = Screen::height();
  img.rgb.assign(static_cast<std::size_t>(img.width) * img.height * 3, 0);
  return img;
}

}  // namespace engine
