// Builds without a window back-end have no window to minimise.
#include "platform/device/window_to_back.h"

namespace platform {

bool MinimiseGameWindow() { return false; }

}  // namespace platform
