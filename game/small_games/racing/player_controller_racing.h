#pragma once
// The player's car: it speeds up to cruising speed, changes lanes with sideways swipes and
// boosts with vertical ones, picks up gold, and is hurt by traffic; a fatal hit announces
// the end of the race through PlayerDied.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/routine/routine.h"

namespace game {

class CameraControllerRacing;
class GameManagerRacing;

class PlayerControllerRacing : public engine::Behaviour,
                               public engine::ICollisionListener,
                               public engine::ITriggerListener {
 public:
  static inline engine::RuntimeValue<engine::Event<>> PlayerDied;

  engine::WeakRef<CameraControllerRacing> cameraController;
  // The boost effect's object, shown while boosting.
  engine::WeakRef<engine::GameObject> particle;
  std::string curvedWorld = "CurvedWorld";
  float currentSpeed = 0;
  float maxAngularVelocity = 25;
  float initialHealth = 5;
  engine::WeakRef<engine::Rigidbody> rigid;
  engine::Vector2 mouseDownPosition{0, 0};
  engine::Vector2 mouseUpPosition{0, 0};
  bool finishTurn = true;
  float xDistance = 0;
  float yDistance = 0;
  float timeAtMouseUp = 0;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Takes the mesh and material of the selected car template.
  void TakeSelectedLook();
  void Die();

  engine::Routine IncreaseCurrentSpeed();
  // direction +1: TurnRight, -1: TurnLeft.
  engine::Routine Turn(int direction);
  engine::Routine Rotate(float angle);
  engine::Routine AddForce(engine::Vector3 dirCollision);

 private:
  bool Playing() const;
  void ReadRelease(const GameManagerRacing& race);
  void ShowBoost(bool show);
};

}  // namespace game
