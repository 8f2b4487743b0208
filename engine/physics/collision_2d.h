#pragma once
// What a 2D collision callback receives. Pointers are valid during the callback.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};  // unit, from the other collider toward this one
  float separation = 0;  // negative while the shapes overlap
  Collider2D* thisCollider = nullptr;
  Collider2D* otherCollider = nullptr;
};

class Collision2D {
 public:
  // The other side of the contact.
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;  // the other Rigidbody2D's transform, else the collider's
  Rigidbody2D* rigidbody = nullptr;
  std::vector<ContactPoint2D> contacts;  // empty on Exit
  Vector2 relativeVelocity{0, 0};        // the other body's velocity minus this body's, before the step

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
