// Builds without an audio back-end have no capture device.
#include "platform/microphone/capture_device.h"

namespace platform {

std::unique_ptr<CaptureDevice> OpenSystemCaptureDevice() { return nullptr; }

}  // namespace platform
