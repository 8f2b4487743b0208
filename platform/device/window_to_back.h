#pragma once
// The desktop's stand-in for the phone's home action: the game's window is minimised.

namespace platform {

// False when there is no window to minimise.
bool MinimiseGameWindow();

}  // namespace platform
