#pragma once
// No window: frames are timed by the caller, and a capture is a blank screen-sized image.
#include "engine/core/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  const char* Name() const override { return "headless"; }
  FrameImage CaptureFrame(Runtime&) override;
  // Headless frames last 1/60 s unless the caller says otherwise.
  double FrameSeconds() override { return 1.0 / 60.0; }
};

}  // namespace engine
