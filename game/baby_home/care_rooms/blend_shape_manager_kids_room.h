#pragma once
// The care-room baby's face: it blinks every 1.9 to 3.5 s for as long as the room is
// open, and shows the European or the Asian eye style (blend shape 8).
#include "engine/core/component.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/shared/action_timer.h"

namespace game {

class BlendShapeManagerKidsRoom : public engine::Behaviour {
 public:
  enum class BlinkTarget { LEFT = 0, RIGHT = 1, BOTH = 2 };

  static constexpr int SHAPE_BLINK_LEFT = 1;
  static constexpr int SHAPE_BLINK_RIGHT = 2;
  static constexpr int SHAPE_INDEX_FLAT_EYES = 8;

  // Starts the blink cycle.
  void Initialize();
  void SetEuropeanEyesStyle();
  void SetAsianEyesStyle();
  // Begins a blink of both eyes and times the next one.
  void AnimationBlink();
  void Blink(BlinkTarget target);

  void Update() override;

  engine::WeakRef<engine::SkinnedMeshRenderer> skinnedMeshRend;
  bool isBlinkingLeft = false;
  bool blinkLeftProcessing = false;
  bool isBlinkingRight = false;
  bool blinkRightProcessing = false;
  bool flatEyes = false;
  ActionTimer blinkTimer;

  // Seconds between blinks.
  float blinkMinTime = 1.9f;
  float blinkMaxTime = 3.5f;
  // Share of the way to the target per second.
  float blinkSpeed = 23;
  // Weight units: closer than this to the target ends the closing or the opening.
  float lerpTreshold = 1;
  float minShapeValue = 0;
  float maxShapeValue = 100;
  // Flat eyes close only halfway.
  float maxBlinkFlatEyes = 50;

 private:
  void RunBlinkTimer();
  // Advances one eye's blink; `closing` true while it closes.
  void AdvanceEye(int shape, bool& blinking, bool& closing, float deltaTime);
};

}  // namespace game
