#pragma once
// One ball of the chain, and its movement: only the head's movement is on, steering the
// head's body upward at a constant speed and sideways after the finger.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/small_games/runner/pool.h"

namespace game::runner {

class BallSnake;
class Block;

class BallMovement : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Rigidbody> m_Rigidbody;
  engine::WeakRef<engine::SphereCollider> SphereCollider;
  float DragSpeed = 50;
  int MinHorizontalSpeed = -15;
  int MaxHorizontalSpeed = 15;
  // World units per second.
  int VerticalSpeed = 5;

  bool Active() const { return bActive; }
  // Switches the steering, and with it the ball's body and collider, on or off.
  void SetActive(bool active);

  engine::Vector3 Position_Visual() const;
  // Moves the body and the object.
  void SetPosition_Physical(const engine::Vector3& position);

  void FixedUpdate() override;

 private:
  // The pointer's world position between physics steps, shared by every ball.
  struct Pointer {
    engine::Vector2 mousePreviousPos{0, 0};
    engine::Vector2 mouseCurrentPos{0, 0};
  };
  static inline engine::RuntimeValue<Pointer> pointer_;
  static engine::Vector2 PointerWorldPosition();

  bool bActive = false;
};

class Ball : public PoolInstance {
 public:
  engine::WeakRef<BallSnake> ballSnake;
  engine::WeakRef<BallMovement> movementController;
  engine::WeakRef<engine::SphereCollider> sphereCollider;

  BallSnake* GetBallSnake() const { return ballSnake.get(); }
  // The head meets a block: a point, an effect where it was, and the ball leaves the chain.
  void Hit(Block& block);
};

}  // namespace game::runner
