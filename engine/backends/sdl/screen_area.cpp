#include "engine/backends/sdl/screen_area.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void ScreenArea::Add(const Rect& r) {
  if (r.width <= 0 || r.height <= 0) return;
  if (!box_) {
    box_ = r;
    return;
  }
  const float x0 = std::min(box_->x, r.x), y0 = std::min(box_->y, r.y);
  const float x1 = std::max(box_->xMax(), r.xMax()), y1 = std::max(box_->yMax(), r.yMax());
  box_ = Rect{x0, y0, x1 - x0, y1 - y0};
}

void ScreenArea::Add(const ScreenArea& other) {
  all_ = all_ || other.all_;
  if (other.box_) Add(*other.box_);
}

Rect ScreenArea::Pixels(int width, int height) const {
  const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (all_) return screen;
  if (!box_) return {};
  const float x0 = std::floor(box_->x) - 1, y0 = std::floor(box_->y) - 1;
  const float x1 = std::ceil(box_->xMax()) + 1, y1 = std::ceil(box_->yMax()) + 1;
  return Intersect({x0, y0, x1 - x0, y1 - y0}, screen);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void Scissor(const Rect& r) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
            static_cast<GLsizei>(std::lround(r.width)), static_cast<GLsizei>(std::lround(r.height)));
}

}  // namespace engine::sdl
