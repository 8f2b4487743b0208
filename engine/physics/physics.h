#pragma once
// Queries and settings of the current runtime's 3D physics world.
//
// Queries see colliders as the world last took them up: before each physics step, and
// at the first query of each frame or step (plus anything switched on since). Call
// SyncTransforms() after moving colliders by code when a query in the same frame
// must see the new place.
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Transform* transform = nullptr;  // the hit Rigidbody's transform, else the collider's
  Rigidbody* rigidbody = nullptr;
};

enum class QueryTriggerInteraction { Ignore, Collide };

class Physics {
 public:
  static constexpr int ALL_LAYERS = ~0;
  static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << LayerMask::IGNORE_RAYCAST_LAYER);

  // The nearest collider along the ray within maxDistance. A collider that contains the
  // origin is not hit; triggers are skipped unless asked for.
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = INFINITY, int layerMask = DEFAULT_RAYCAST_LAYERS,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every collider along the ray, nearest first, each once.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = INFINITY, int layerMask = DEFAULT_RAYCAST_LAYERS,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // The first collider a sphere moved along the ray touches; colliders the sphere
  // overlaps at the start are not hit.
  static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance = INFINITY, int layerMask = DEFAULT_RAYCAST_LAYERS,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);

  // Colliders on these two layers pass through each other and report nothing.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Takes up every collider and transform change now.
  static void SyncTransforms();
};

}  // namespace engine
