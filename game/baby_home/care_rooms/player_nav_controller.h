#pragma once
// Walks the kids room's baby: a floor tap sends it there along the navigation mesh,
// crawling, or upright when the upright button is pressed on the way; once it stands
// still it rests in its idle state and the next move crawls again.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class MainKidsRoom;

class PlayerNavController : public engine::Behaviour {
 public:
  // Units per second: upright walking is the slower.
  static constexpr float SPEED_CRAWL = 1.4f;
  static constexpr float SPEED_UPRIGHT = 0.5f;

  // The baby starts crawling.
  void Initialize(MainKidsRoom* root);
  // Speed, walk state and steps sound for the posture IsStaySitted asks for.
  void UpdateMoveAnimation();
  bool IsCharacterStopped() const;
  void HideHintGesture();

  void Update() override;

  engine::WeakRef<engine::NavMeshAgent> agent;
  engine::WeakRef<engine::Animator> playerAnimator;
  // Template of the floor tap mark.
  engine::WeakRef<engine::GameObject> cursor;
  engine::WeakRef<engine::Image> buttonUprighImage;
  engine::WeakRef<engine::Button> subButtonUpright;
  // Shown until the first tap.
  engine::WeakRef<engine::Animator> hintHandAnimator;
  engine::WeakRef<MainKidsRoom> main;

  std::string IDLE_0 = "Walk_4_Legs_Idle_0";
  std::string WALK = "Walk_4_Legs";
  std::string WALK_2_LEGS = "Walk_2_Legs";

  bool IsIdleAnimation = false;
  // The next move crawls (true) or walks upright.
  bool IsStaySitted = false;

 private:
  void GoTo(const engine::RaycastHit& hit);
  void RestIfStopped();
  void SetUprightClickable(bool clickable);
};

}  // namespace game
