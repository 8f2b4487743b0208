#pragma once
// The baby's dangling hat: its joint follows the hat's place on the head, the drawn parts
// copy the swing of their bodies, and a reset puts the bodies back at rest in their
// first shape. The hat itself stays where it sits on the head.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

namespace game {

class JointTrigger : public engine::Behaviour {
 public:
  // Still bodies; bodies 1 and on back at their rest angles.
  void ResetChristmasHat();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  engine::WeakRef<engine::Joint> joint;
  // Element i of `to` takes the z angle of element i of `from`.
  std::vector<engine::WeakRef<engine::Transform>> from;
  std::vector<engine::WeakRef<engine::Transform>> to;
  engine::Vector3 defaultPos{0, 0, 0};
  std::vector<engine::WeakRef<engine::Rigidbody>> rigidbodies;
  // Local Euler angles (degrees) of bodies 1, 2 and 3 at rest.
  std::array<engine::Vector3, 3> v3DefAngles = {{{0, 90, -97.717f}, {0, 0, -49.6f}, {0, 0, -49.6f}}};
};

}  // namespace game
