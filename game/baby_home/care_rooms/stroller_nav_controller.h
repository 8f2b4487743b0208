#pragma once
// Steers the bonus room's stroller: a tap on the ground (not on the stroller, a
// "Dont_Make_Steps" collider or the interface, and not while a dialog shows) sends it
// there along the navigation mesh with its wheels turning and its move loop playing;
// both stop once it arrives, or once it can go no further.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/physics.h"

namespace game {

class MainStrollerRoom;
class TireRotation;

class StrollerNavController : public engine::Behaviour {
 public:
  // Units: closer than this to the destination is there.
  static constexpr float ARRIVED_DISTANCE = 0.1f;

  void Initialize(MainStrollerRoom* root);
  void TouchAndSetDestinationPoint(const engine::RaycastHit& hit);
  // There, or without a way on (a destination it cannot reach, or stopped short of it).
  bool IsCharacterStopped() const;
  void TireRotation(bool started);
  void HideHintGesture();

  void Update() override;

  engine::WeakRef<engine::NavMeshAgent> agent;
  // Template of the tap mark, made under StrollerRoomManager.canvasCursor.
  engine::WeakRef<engine::GameObject> cursor;
  // Shown until the first tap.
  engine::WeakRef<engine::Animator> hintHandAnimator;
  std::vector<engine::WeakRef<game::TireRotation>> tireRotations;
  engine::WeakRef<MainStrollerRoom> main;

 private:
  void MarkTap();
};

}  // namespace game
