#pragma once
// The kids room's own lighting, the baby's seat in a toy and its way out of it, the
// room's particles and its way home.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"

namespace game {

class MainKidsRoom;
class JointTrigger;

// Index of a toy in every per-toy list.
enum class Toys { Swing01 = 0, Swing02 = 1, Slide = 2, Carousel = 3 };

class KidsRoomManager : public engine::Behaviour {
 public:
  // Seconds before the hat is put back in shape after a change of seat.
  static constexpr float SPEED_CHRISTMAS_HAT_RESET = 0.1f;
  // Seconds the particles stay off after the baby leaves a toy's trigger.
  static constexpr float PARTICLES_DELAY = 3;

  // Stores the root and lights the room.
  void Initialize(MainKidsRoom* root);
  // Fog off and the room's ambient colours, only when opened from the hub (the hub puts
  // its own lighting back on close).
  void EnableFogAndNewLightning();
  // Seats the baby in toy 0 to 3 with the toy's camera and controls.
  void EnterToy(int toy);
  // "Button_Toy_Exit": back on the floor where the baby was before.
  void ExitFromToy();
  // The end of a slide ride: out of the toy, at the foot of the slide.
  void PlayerIsDownExitFromToy();
  void EnableParticles(bool enable);
  void EnableParticleColliders(bool enable);
  void EnableParticlesWithDelay(bool enable);
  // Back to the hub, crediting the coins counted in this visit.
  void QuitGame();

  engine::Color ambientHDR = engine::Color::Rgb(125, 118, 140);
  engine::Color equatorHDR = engine::Color::Rgb(100, 92, 86);
  engine::Color groundHDR = engine::Color::Rgb(62, 56, 52);
  engine::WeakRef<engine::Animator> characterAnimator;
  engine::WeakRef<engine::Camera> cameraMain;
  // Moves with the navigation agent; `character` is its child while walking.
  engine::WeakRef<engine::GameObject> player;
  engine::WeakRef<engine::GameObject> character;
  engine::WeakRef<engine::GameObject> characterShadow;
  // The toys' seats; the slide's is a part shown only during a ride.
  engine::WeakRef<engine::Transform> swing01, swing02, slide, carousel;
  std::vector<engine::WeakRef<engine::ParticleSystem>> particles;
  std::vector<engine::WeakRef<engine::BoxCollider>> particleColloders;
  // One camera and one control panel per toy, in Toys order.
  std::vector<engine::WeakRef<engine::GameObject>> cameras;
  std::vector<engine::WeakRef<engine::GameObject>> guis;
  // The room's controls while walking.
  engine::WeakRef<engine::GameObject> mainGUI;
  // Parent of the tap marks, and the template of the toys' tap mark.
  engine::WeakRef<engine::GameObject> canvasCursor;
  engine::WeakRef<engine::GameObject> cursorToys;
  engine::WeakRef<JointTrigger> jointTriggerChristmasHat;

  engine::Vector3 lastPlayerPosition{0, 0, 0};
  engine::Quaternion lastPlayerRotation = engine::Quat::identity;
  int LastSeletedToy = 0;
  bool IsInTheToy = false;
  engine::WeakRef<MainKidsRoom> main;

 private:
  void SetNavigation(bool enable);
  void ShowToyView(int toy, bool show);
  void ResetHatSoon();
  engine::Routine IResetHat();
  engine::Routine IEnableParticles(bool enable);
};

}  // namespace game
