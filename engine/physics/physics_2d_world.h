#pragma once
// The runtime's 2D physics world (Box2D, gravity (0, -9.81)). Made on first use; it
// steps once per engine fixed step after FixedUpdate, so a time scale of 0 stops it.
// After each step it writes body poses back and sends OnCollisionEnter2D/Exit2D and
// OnTriggerEnter2D/Exit2D to every enabled Behaviour on the objects involved and on
// their Rigidbody2D's object: Enter before Exit, collisions before triggers, pairs in
// instance-id order. Changes made inside a callback are taken up before the next step
// or query.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics_2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2DWorld : public Service {
 public:
  explicit Physics2DWorld(Runtime& runtime);
  ~Physics2DWorld() override;

  // Live components in the order they were switched on.
  std::vector<Collider2D*> colliders() const;
  std::vector<Rigidbody2D*> rigidbodies() const;

  void Step(float seconds);
  void SyncTransforms();

  Collider2D* OverlapPoint(const Vector2& point, int layerMask);
  std::vector<RaycastHit2D> Linecast(const Vector2& start, const Vector2& end, int layerMask, int maxHits);
  std::optional<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask);

  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);
  // The collider's shape is rebuilt before the next step or query.
  void MarkDirty(Collider2D* collider);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
