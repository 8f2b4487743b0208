/*
 * Copies the last frame into a new texture and can store it as a PNG on disk. The file variant
 * builds on the texture variant, so without a runtime it ends before any folder or file is
 * touched. The bytes go to a temporary file that is renamed only after a complete write.
 */
#include "engine/render/screen_capture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "engine/resources/paths.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  if (!Runtime::Current()) return nullptr;
  auto texture = std::make_shared<Texture2D>(Screen::width(), Screen::height(), "Screenshot");
  texture->ReadPixels(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, 0, 0);
  texture->Apply();
  return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) {
    Log::Error("CaptureScreenshot: no file name");
    return false;
  }
  auto texture = CaptureScreenshotAsTexture();
  if (!texture) return false;
  auto png = texture->EncodeToPNG();
  fs::path file(path);
  if (file.is_relative()) file = Paths::persistentDataPath() / file;
  std::error_code ec;
  // The error is not looked at here: if the folder is absent, opening the stream below fails and
  // is reported there.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // For "shot.png" this is "shot.png.part". It sits in the same folder, so the final rename stays
  // within one file system.
  fs::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a full disk shows in the stream's state before it is
    // tested.
    out.close();
    if (png.empty() || !out) {
      fs::remove(part, ec);
      Log::Error("CaptureScreenshot: could not write '" + file.string() + "'");
      return false;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    fs::remove(part, ec);
    Log::Error("CaptureScreenshot: could not write '" + file.string() + "'");
    return false;
  }
  return true;
}

}  // namespace engine
