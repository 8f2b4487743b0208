#pragma once
// What the runtime needs of a platform back-end: events in, pictures and sound out.
#include <cstdint>
#include <vector>

namespace engine {

class Runtime;

// One captured frame, RGB, 8 bits a channel, rows from the top.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  // Polls the platform: input into Input's queue, window focus and close requests.
  virtual void PollEvents(Runtime&) {}
  virtual void Render(Runtime&) {}
  // The last frame shown.
  virtual FrameImage CaptureFrame(Runtime&) = 0;
  // Seconds of wall time since the previous call (the frame's real length).
  virtual double FrameSeconds() = 0;
  virtual bool IsHeadless() const { return true; }
};

}  // namespace engine
