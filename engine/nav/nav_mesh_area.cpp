/*
 * Answers where one can stand and how to walk on a flat ground made of walkable and blocked
 * rectangles. Blocked areas win over walkable ones, and with no walkable rectangle everything that
 * is not blocked counts as ground. FindPath tries the straight line first, then searches a graph
 * whose nodes are the rectangle corners from Waypoints and whose links are the lines IsClear
 * accepts. The rectangles are read afresh on each query, so changes apply to the next one, but
 * paths already returned are not updated.
 */
#include "engine/nav/nav_mesh_area.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace engine {
namespace {

// Keeps waypoints off the exact edges, where rounding could put them on either side.
constexpr float EDGE = 1e-3f;

// Grows each side by `by`, so the size changes by twice that; a negative value shrinks.
Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool InsideClosed(const Rect& r, const Vector2& p) {
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// The part [t0, t1] of the segment a + t (b - a), 0 <= t <= 1, inside the closed rect.
bool Clip(const Rect& r, const Vector2& a, const Vector2& b, float& t0, float& t1) {
  t0 = 0;
  t1 = 1;
  const Vector2 d = b - a;
  // One entry per side, in the order xMin, xMax, yMin, yMax: negative `p` means the segment is
  // entering across that side, positive that it is leaving. For a rectangle from 0 to 10 on both
  // axes and a segment from (-5, 5) to (15, 5), the x sides give -5 / -20 = 0.25 and 15 / 20 =
  // 0.75.
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x - r.xMin(), r.xMax() - a.x, a.y - r.yMin(), r.yMax() - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // Parallel to this side: the segment is either wholly beyond it or not limited by it.
      if (q[i] < 0) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

NavMeshArea& NavMeshArea::Current() { return Runtime::Current()->GetService<NavMeshArea>(); }

void NavMeshArea::AddWalkable(const Rect& area) { walkable_.push_back(area); }
void NavMeshArea::AddBlocked(const Rect& area) { blocked_.push_back(area); }
void NavMeshArea::Clear() {
  walkable_.clear();
  blocked_.clear();
}

// Obstacles shrink and ground grows by half of EDGE, so points exactly on a border are walkable.
// Waypoints lie a full EDGE off the border, which leaves a margin for rounding.
bool NavMeshArea::IsWalkable(const Vector2& p) const {
  for (const Rect& b : blocked_)
    if (InsideClosed(Grow(b, -EDGE / 2), p)) return false;
  if (walkable_.empty()) return true;
  return std::any_of(walkable_.begin(), walkable_.end(),
                     [&](const Rect& w) { return InsideClosed(Grow(w, EDGE / 2), p); });
}

bool NavMeshArea::IsClear(const Vector2& a, const Vector2& b) const {
  float t0, t1;
  const float length = glm::length(b - a);
  // A quarter of EDGE as a share of the segment: for length 10 it is 0.000025. Shorter overlaps
  // and gaps are ignored. For a zero length the value 1 makes the test pass, so callers check the
  // points themselves with IsWalkable.
  const float tiny = length > 0 ? EDGE / 4 / length : 1;
  for (const Rect& r : blocked_)
    if (Clip(Grow(r, -EDGE / 2), a, b, t0, t1) && t1 - t0 > tiny) return false;
  if (walkable_.empty()) return true;
  // Covered end to end by the walkable rectangles together.
  std::vector<std::pair<float, float>> spans;
  for (const Rect& w : walkable_)
    if (Clip(Grow(w, EDGE / 2), a, b, t0, t1)) spans.emplace_back(t0, t1);
  // Sorted by start, the spans can be swept once. [0, 0.4] and [0.3, 1] cover the line; [0, 0.4]
  // and [0.5, 1] leave a gap, since 0.5 is past the 0.4 reached.
  std::sort(spans.begin(), spans.end());
  float reached = 0;
  for (const auto& [s0, s1] : spans) {
    if (s0 > reached + tiny) return false;
    reached = std::max(reached, s1);
  }
  return reached >= 1 - tiny;
}

// Shortest ways around rectangles bend at corners, so only these are needed as turning points.
// Corners that fall in another obstacle or off the ground are left out.
std::vector<Vector2> NavMeshArea::Waypoints() const {
  std::vector<Vector2> out;
  auto corners = [&](const Rect& r, float out_by) {
    const Rect g = Grow(r, out_by);
    for (const Vector2& c : {Vector2{g.xMin(), g.yMin()}, Vector2{g.xMax(), g.yMin()}, Vector2{g.xMin(), g.yMax()},
                             Vector2{g.xMax(), g.yMax()}})
      if (IsWalkable(c)) out.push_back(c);
  };
  for (const Rect& b : blocked_) corners(b, EDGE);    // just outside each obstacle
  for (const Rect& w : walkable_) corners(w, -EDGE);  // just inside each ground piece
  return out;
}

std::optional<Vector2> NavMeshArea::NearestWalkable(const Vector2& p) const {
  if (IsWalkable(p)) return p;
  std::optional<Vector2> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  auto consider = [&](const Vector2& c) {
    const float d = glm::length(c - p);
    // The cheap distance test goes first; on a tie the earlier candidate stays.
    if (d < bestDistance && IsWalkable(c)) {
      bestDistance = d;
      best = c;
    }
  };
  for (const Rect& w : walkable_) {
    const Rect in = Grow(w, -EDGE);
    // The max keeps the bounds in order for a rectangle narrower than twice EDGE, because
    // std::clamp requires low <= high.
    consider({std::clamp(p.x, in.xMin(), std::max(in.xMin(), in.xMax())),
              std::clamp(p.y, in.yMin(), std::max(in.yMin(), in.yMax()))});
  }
  for (const Rect& b : blocked_) {
    const Rect out = Grow(b, EDGE);
    const float x = std::clamp(p.x, out.xMin(), out.xMax());
    const float y = std::clamp(p.y, out.yMin(), out.yMax());
    // For a point inside the obstacle these are its projections onto the four sides. In a square
    // from 0 to 4, (1, 2) is closest to the left side, at (-0.001, 2).
    consider({out.xMin(), y});
    consider({out.xMax(), y});
    consider({x, out.yMin()});
    consider({x, out.yMax()});
  }
  for (const Vector2& c : Waypoints()) consider(c);
  // Empty when no candidate was walkable.
  return best;
}

// The result leaves out `from` and ends with `to`, so it is never an empty list; nullopt means
// there is no way.
std::optional<std::vector<Vector2>> NavMeshArea::FindPath(const Vector2& from, const Vector2& to) const {
  if (!IsWalkable(from) || !IsWalkable(to)) return std::nullopt;
  if (IsClear(from, to)) return std::vector<Vector2>{to};
  // Shortest way over a visibility graph of the obstacle and ground corners.
  std::vector<Vector2> nodes{from, to};
  for (const Vector2& w : Waypoints()) nodes.push_back(w);
  const std::size_t n = nodes.size();
  std::vector<float> dist(n, std::numeric_limits<float>::infinity());
  std::vector<int> previous(n, -1);
  std::vector<bool> done(n, false);
  using Entry = std::pair<float, std::size_t>;
  // std::greater puts the shortest distance on top. Distances are not updated in place: a better
  // one is pushed again, and the outdated entry is skipped later through `done`.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  dist[0] = 0;
  open.emplace(0.0f, 0);
  while (!open.empty()) {
    const auto [d, i] = open.top();
    open.pop();
    if (done[i]) continue;
    done[i] = true;
    // Node 1 is the goal; once taken from the queue its distance is final.
    if (i == 1) break;
    for (std::size_t j = 1; j < n; ++j) {
      if (done[j]) continue;
      const float nd = d + glm::length(nodes[j] - nodes[i]);
      // IsClear goes over the rectangles, so it runs only for links that would shorten the way.
      if (nd < dist[j] && IsClear(nodes[i], nodes[j])) {
        dist[j] = nd;
        previous[j] = static_cast<int>(i);
        open.emplace(nd, j);
      }
    }
  }
  if (previous[1] < 0) return std::nullopt;
  std::vector<Vector2> path;
  // Follows the links back from the goal and stops at node 0, the start, hence the reversal
  // afterwards.
  for (int i = 1; i > 0; i = previous[static_cast<std::size_t>(i)]) path.push_back(nodes[static_cast<std::size_t>(i)]);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace engine
