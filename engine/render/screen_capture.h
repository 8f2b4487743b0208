#pragma once
// Pictures of the last frame shown (headless: a blank frame of the screen's size).
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

class ScreenCapture {
 public:
  // The whole screen as a texture; nullptr without a runtime.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  // Writes the picture as a PNG file; a relative path is taken under the persistent data
  // folder. The file appears whole or not at all. False (and logged) when it cannot be written.
  static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
