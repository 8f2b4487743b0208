/*
 * Minimises the window that owns the calling thread's current OpenGL context, if any.
 */
#include <SDL2/SDL.h>

#include "platform/device/window_to_back.h"

namespace platform {

bool MinimiseGameWindow() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return false;
  SDL_MinimizeWindow(window);
  return true;
}

}  // namespace platform
