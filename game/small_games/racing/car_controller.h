#pragma once
// A traffic car: drives along its lane each physics step, swerves to a free neighbouring
// lane when something is ahead, and is knocked away and stopped when it collides.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/routine/routine.h"

namespace game {

class CarController : public engine::Behaviour, public engine::ICollisionListener {
 public:
  // How far ahead a car looks, and the constraints it drives with until a hit clears them.
  static constexpr float LOOK_AHEAD = 15;
  static constexpr int DRIVING_CONSTRAINTS =
      engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;

  engine::WeakRef<engine::Rigidbody> rigid;
  float speed = 0;
  float turnTime = 0;
  bool stopMoving = false;
  bool stopTurn = false;
  bool isReverseCar = false;
  engine::Vector3 movingDirection{0, 0, 0};
  bool isTurning = false;

  // Gives a car taken from the pool its speed, turn time and direction, with the state of
  // its earlier use (a hit, a lane change cut short, a tumble) cleared.
  void PrepareSpawn(float newSpeed, float newTurnTime, bool reverse);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void CheckAndTurn();
  engine::Routine Turn(float x);
  engine::Routine Rotate(float angle);
  engine::Routine AddForce(engine::Vector3 dirCollision);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CarController>(*this); }

 private:
  void Face();
};

}  // namespace game
