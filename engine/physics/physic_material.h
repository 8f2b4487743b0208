#pragma once
// Surface response of a collider. Two touching colliders use the average of their
// friction and of their bounciness.
namespace engine {

struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float bounciness = 0;  // 0: no bounce, 1: no energy lost

  bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace engine
