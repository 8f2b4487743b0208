#pragma once
// Box, sphere and capsule colliders. Sizes are in the object's local units and take its
// scale.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  ColliderShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
};

class SphereCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;

  ColliderShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }
};

class CapsuleCollider : public Collider {
 public:
  static constexpr int X_AXIS = 0;
  static constexpr int Y_AXIS = 1;
  static constexpr int Z_AXIS = 2;

  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2;  // end to end, caps included
  int direction = Y_AXIS;

  ColliderShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CapsuleCollider>(*this); }
};

}  // namespace engine
