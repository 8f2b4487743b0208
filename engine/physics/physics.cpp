/*
 * Static entry points that forward queries, gravity and layer settings to the physics world. No
 * state is kept here: each call looks the world up again through World(), so it acts on the
 * runtime current at that moment and needs one to exist.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {
PhysicsWorld& World() { return Runtime::Current()->GetService<PhysicsWorld>(); }
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
  // Collects every hit and returns the first, so the order of the world's list decides which one
  // the caller gets; an empty list becomes nullopt.
  auto hits = World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // Unlike Raycast, this passes on a single result the world has already chosen.
  return World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(const Vector3& g) { World().SetGravity(g); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }

void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine
