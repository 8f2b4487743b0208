#pragma once
// Where the desktop microphone's sound comes from: the machine's capture device when the
// window build has one, or a clip a test hands in.
#include <memory>
#include <vector>

namespace platform {

class CaptureDevice {
 public:
  virtual ~CaptureDevice() = default;
  // Starts hearing at `frequency`, mono; false when the device cannot.
  virtual bool Open(int frequency) = 0;
  // Stops; the samples heard since Open, at most `maxSamples` (the newest).
  virtual std::vector<float> Close(std::size_t maxSamples) = 0;
};

// The machine's default capture device, or null when it has none (or the build has no
// audio back-end).
std::unique_ptr<CaptureDevice> OpenSystemCaptureDevice();

}  // namespace platform
