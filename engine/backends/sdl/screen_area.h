#pragma once
// A part of the screen in pixels (from the bottom left): nothing, a few boxes around what
// was added, or all of it. Frames redraw only the part that changed; things that change
// far apart (the baby and a twinkling card) stay separate boxes, so what lies between
// them is not drawn again.
#include <vector>

#include "engine/backends/sdl/gl.h"
#include "engine/core/math.h"

namespace engine::sdl {

class ScreenArea {
 public:
  // The most boxes kept; one more merges the two that grow least by it.
  static constexpr std::size_t MAX_BOXES = 4;

  void Add(const Rect& r);
  void Add(const ScreenArea& other);
  void AddAll() { all_ = true; }
  // Whole pixels of a screen this size that the area touches, box by box and apart from
  // each other, with a pixel to spare around each for rounding; none for nothing.
  std::vector<Rect> Pixels(int width, int height) const;

 private:
  bool all_ = false;
  std::vector<Rect> boxes_;
};

// The intersection; an empty rectangle where they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// Scissors to `r`, in whole pixels.
void Scissor(const Rect& r);

}  // namespace engine::sdl
