#pragma once
// The window back-end: an SDL2 window with an OpenGL 3.3 context, mouse, touch and keys
// into the engine's input, focus and close into the runtime, and the scene drawn each frame.
// The window opens at 9:16 (a phone held upright), 90 % of the usable display's height,
// centred; or at the size asked. The game's screen keeps that shape when the window is
// resized: it is drawn as large as fits, centred, with black bars beside or above it.
#include <memory>
#include <string>

#include "engine/core/backend.h"

namespace engine {

class SdlBackend : public Backend {
 public:
  // Share of the usable display's height the window takes at most.
  static constexpr float DISPLAY_SHARE = 0.9f;

  // A window `width` x `height` pixels (0, 0: 9:16 fitted to the display, WindowFit::Fit),
  // centred on the display's usable area. nullptr with `error` set when no window can be opened (no
  // display, no GL 3.3).
  static std::unique_ptr<SdlBackend> Create(int width, int height, std::string& error);
  ~SdlBackend() override;

  const char* Name() const override { return "sdl"; }
  void PollEvents(Runtime& runtime) override;
  void Render(Runtime& runtime) override;
  FrameImage CaptureFrame(Runtime& runtime) override;
  double FrameSeconds() override;
  bool IsHeadless() const override { return false; }
  // Frames are drawn only where they changed; `whole` draws every frame whole, to check
  // that a frame drawn in part shows what a whole one does.
  void DrawWholeFrames(bool whole);
  // The game's screen in pixels, as first opened.
  int gameWidth() const;
  int gameHeight() const;

  struct Impl;

 private:
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
