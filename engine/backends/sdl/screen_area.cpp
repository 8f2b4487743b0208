/*
 * Collects changed rectangles into a few boxes that stay apart from each other. Add joins a new
 * box with those it meets and, over the limit, joins the cheapest pair; Pixels then pads the boxes
 * to whole pixels and passes them through Add again, so that no pixel is handed out twice.
 */
#include "engine/backends/sdl/screen_area.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

// Touching edges count as meeting, unlike in Intersect, where they give an empty rectangle.
bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

float Area(const Rect& r) { return r.width * r.height; }

// Whole pixels around `r` with one to spare, on the screen.
Rect Padded(const Rect& r, const Rect& screen) {
  // A box from x 10.2 to 20.5 becomes 9 to 22.
  const float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
  const float x1 = std::ceil(r.xMax()) + 1, y1 = std::ceil(r.yMax()) + 1;
  return Intersect({x0, y0, x1 - x0, y1 - y0}, screen);
}

}  // namespace

void ScreenArea::Add(const Rect& r) {
  if (all_ || r.width <= 0 || r.height <= 0) return;
  Rect grown = r;
  // Boxes that meet become one, and that one may meet others.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
      if (!Meet(*it, grown)) continue;
      grown = Union(*it, grown);
      boxes_.erase(it);
      merged = true;
      break;
    }
  }
  boxes_.push_back(grown);
  if (boxes_.size() <= MAX_BOXES) return;
  std::size_t a = 0, b = 1;
  // Below zero means no pair yet. Growth is the extra area a join covers: two 10 x 10 boxes in a
  // row with a gap of 10 join to 30 x 10, a growth of 100.
  float least = -1;
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
      const float growth = Area(Union(boxes_[i], boxes_[j])) - Area(boxes_[i]) - Area(boxes_[j]);
      if (least < 0 || growth < least) least = growth, a = i, b = j;
    }
  const Rect both = Union(boxes_[a], boxes_[b]);
  // b is above a, so erasing it first leaves a's index valid.
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(b));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(a));
  // The joined box may meet others. Two boxes are gone, so this call ends within the limit.
  Add(both);
}

void ScreenArea::Add(const ScreenArea& other) {
  if (other.all_) all_ = true;
  for (const Rect& r : other.boxes_) Add(r);
}

std::vector<Rect> ScreenArea::Pixels(int width, int height) const {
  const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (all_) return {screen};
  // Padding may make boxes meet: those are drawn as one.
  ScreenArea padded;
  // A box wholly off the screen comes back empty from Padded, and Add drops it.
  for (const Rect& r : boxes_) padded.Add(Padded(r, screen));
  return padded.boxes_;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Leaves the scissor test on for the caller to turn off.
void Scissor(const Rect& r) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
            static_cast<GLsizei>(std::lround(r.width)), static_cast<GLsizei>(std::lround(r.height)));
}

}  // namespace engine::sdl
