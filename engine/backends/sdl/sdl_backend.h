#pragma once
// The window back-end: an SDL2 window with an OpenGL 3.3 context, mouse, touch and keys
// into the engine's input, focus and close into the runtime, and the scene drawn each frame.
#include <memory>
#include <string>

#include "engine/core/backend.h"

namespace engine {

class SdlBackend : public Backend {
 public:
  // nullptr with `error` set when no window can be opened (no display, no GL 3.3).
  static std::unique_ptr<SdlBackend> Create(int width, int height, std::string& error);
  ~SdlBackend() override;

  const char* Name() const override { return "sdl"; }
  void PollEvents(Runtime& runtime) override;
  void Render(Runtime& runtime) override;
  FrameImage CaptureFrame(Runtime& runtime) override;
  double FrameSeconds() override;
  bool IsHeadless() const override { return false; }

  struct Impl;

 private:
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
