#pragma once
// What a 3D collision callback receives. Pointers are valid during the callback.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // unit, from the other collider toward this one
  float separation = 0;     // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

class Collision {
 public:
  // The other side of the contact.
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the other collider's object
  Transform* transform = nullptr;    // the other Rigidbody's transform, else the collider's
  Rigidbody* rigidbody = nullptr;    // the other collider's Rigidbody, if any
  std::vector<ContactPoint> contacts;  // empty on Exit
  Vector3 relativeVelocity{0, 0, 0};   // the other body's velocity minus this body's, before the step
  Vector3 impulse{0, 0, 0};            // total impulse the step applied to this side

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
