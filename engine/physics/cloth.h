#pragma once
// A cloth (the basketball net). The game only hands it the sphere colliders that may
// push it; nothing is simulated, the component keeps the settings for the renderer.
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/primitive_colliders.h"

namespace engine {

struct ClothSphereColliderPair {
  WeakRef<SphereCollider> first;
  WeakRef<SphereCollider> second;
};

class Cloth : public Behaviour {
 public:
  std::vector<ClothSphereColliderPair> sphereColliders;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Cloth>(*this); }
};

}  // namespace engine
