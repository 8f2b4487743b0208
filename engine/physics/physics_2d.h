#pragma once
// Queries of the current runtime's 2D physics world. They see triggers too, and a
// collider that contains the start of a ray or line is hit at distance 0. Like the 3D
// queries, they see colliders as the world took them up at the first query of the
// frame or step; SyncTransforms() takes up later moves.
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};  // (0, 0) for a hit at distance 0
  float distance = 0;
  float fraction = 0;  // of the cast's length
  Collider2D* collider = nullptr;
  Transform* transform = nullptr;  // the hit Rigidbody2D's transform, else the collider's
  Rigidbody2D* rigidbody = nullptr;
};

class Physics2D {
 public:
  // The collider at `point`; of several, the one with the lowest z.
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = Physics::DEFAULT_RAYCAST_LAYERS);
  // Colliders crossed by the segment, nearest first, at most maxHits, each once.
  static std::vector<RaycastHit2D> Linecast(const Vector2& start, const Vector2& end,
                                            int layerMask = Physics::DEFAULT_RAYCAST_LAYERS, int maxHits = 1);
  static std::optional<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction,
                                             float distance = INFINITY, int layerMask = Physics::DEFAULT_RAYCAST_LAYERS);
  static void SyncTransforms();
};

}  // namespace engine
