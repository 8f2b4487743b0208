#pragma once
// A part of the screen in pixels (from the bottom left): nothing, the box around what was
// added, or all of it. Frames redraw only the part that changed.
#include <optional>

#include "engine/backends/sdl/gl.h"
#include "engine/core/math.h"

namespace engine::sdl {

class ScreenArea {
 public:
  static ScreenArea All() {
    ScreenArea a;
    a.all_ = true;
    return a;
  }
  void Add(const Rect& r);
  void Add(const ScreenArea& other);
  void AddAll() { all_ = true; }
  bool empty() const { return !all_ && !box_; }
  // Whole pixels of a screen this size that the area touches, with a pixel to spare
  // around the box for rounding.
  Rect Pixels(int width, int height) const;

 private:
  bool all_ = false;
  std::optional<Rect> box_;
};

// The intersection; an empty rectangle where they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// Scissors to `r`, in whole pixels.
void Scissor(const Rect& r);

}  // namespace engine::sdl
