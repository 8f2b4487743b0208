#pragma once
// The ground agents walk on, on the XZ plane: the union of walkable rectangles (none
// added: the whole plane) minus blocked rectangles. A Rect's x and y are world X and Z,
// and points here are (X, Z). Agents have no radius: they may brush a blocked edge.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace engine {

class NavMeshArea : public Service {
 public:
  static NavMeshArea& Current();

  void AddWalkable(const Rect& area);
  void AddBlocked(const Rect& area);
  void Clear();
  const std::vector<Rect>& walkable() const { return walkable_; }
  const std::vector<Rect>& blocked() const { return blocked_; }

  bool IsWalkable(const Vector2& p) const;
  // The walkable point nearest to `p` (p itself when walkable); nullopt when no ground is left.
  std::optional<Vector2> NearestWalkable(const Vector2& p) const;
  // The corners of a shortest walkable way from `from` to `to`, ending with `to`; nullopt
  // when either end is not walkable or no way joins them.
  std::optional<std::vector<Vector2>> FindPath(const Vector2& from, const Vector2& to) const;
  // The straight line stays on walkable ground.
  bool IsClear(const Vector2& a, const Vector2& b) const;

 private:
  std::vector<Vector2> Waypoints() const;

  std::vector<Rect> walkable_;
  std::vector<Rect> blocked_;
};

}  // namespace engine
