#pragma once
// The face: the eyes follow the pointer and blink every 1.9 to 3.5 s, close for sleep and
// open on waking; the mouth point (where the bottle's teat aims) follows the mouth's
// opening; the eye style. Blend shapes of the face mesh, in percent.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/shared/action_timer.h"

namespace game {

class Main;

class BlendManager : public engine::Behaviour {
 public:
  enum class BlinkTarget { LEFT = 0, RIGHT = 1, BOTH = 2 };

  static constexpr int SHAPE_BLINK_LEFT = 1;
  static constexpr int SHAPE_BLINK_RIGHT = 2;
  static constexpr int SHAPE_INDEX_OPEN = 3;
  static constexpr int SHAPE_MOUTH_CLOSED = 6;
  static constexpr int SHAPE_INDEX_FLAT_EYES = 8;
  static constexpr int INDEX_EYE_TARGET_LEFT = 0;
  static constexpr int INDEX_EYE_TARGET_RIGHT = 1;
  static constexpr float blinkMinTime = 1.9f;
  static constexpr float blinkMaxTime = 3.5f;
  static constexpr float blinkSpeed = 23;
  static constexpr float sleepStateSpeed = 5;
  static constexpr float sleepMouthValue = 70;
  static constexpr float eyesTargetingSpeed = 6;
  static constexpr float maxBlinkFlatEyes = 57;
  static constexpr float minShapeValue = 0;
  static constexpr float maxShapeValue = 100;
  static constexpr float lerpTreshold = 1.0f;

  // The diaper room passes no hub root.
  void Initialize(Main* m);
  void LateUpdate() override;

  void ForceCloseEyes();
  void SetEuropeanEyesStyle();
  void SetAsianEyesStyle();
  void Blink(BlinkTarget target);
  void SetSleepingState(bool sleeping);
  void AnimationBlink();
  // Moves shape `index` toward `max` (direction true) or `min`; true once it has arrived
  // (with `loop`, only after coming back to `min`).
  bool ValueProcessing(int index, bool& direction, float min, float max, float speed, bool loop);

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::Camera> mainCamera;
  engine::WeakRef<engine::SkinnedMeshRenderer> skinnedMeshRend;
  engine::WeakRef<engine::Transform> transformEyesTarget;
  engine::WeakRef<engine::Transform> transformLeftEyeTarget, transformRightEyeTarget;
  engine::WeakRef<engine::Transform> transformLeftEye, transformRightEye;
  engine::WeakRef<engine::Transform> transformMouthDown;

  bool sleepingState = false;
  bool wakeUpState = false;
  bool isBlinkingLeft = false, blinkLeftProcessing = false;
  bool isBlinkingRight = false, blinkRightProcessing = false;
  bool flatEyes = false;
  float eyesTargetHorizontal = 0.5f;
  float eyesTargetVertical = 0.5f;
  float lastMouthOpenValue = 0;
  ActionTimer blinkTimer;

  engine::Vector3 posTop{-0.0358f, 0.3159f, 0};
  engine::Vector3 posBottom{-0.09f, 0.322f, 0};
  engine::Vector3 posTopDiaperRoom{-0.0358f, 0.3159f, 0};
  engine::Vector3 posBottomDiaperRoom{-0.118f, 0.3459f, 0.004f};
  engine::Vector3 eyeTargetLeft{-0.623f, 1.341f, -0.363f};
  engine::Vector3 eyeTargetRight{-0.618f, 1.393f, 0.387f};
  engine::Vector3 eyeTargetTop{-0.7f, 1.319f, 0.042f};
  engine::Vector3 eyeTargetBottom{-0.2f, 1.41f, 0.026f};

 private:
  float Weight(int index) const;
  void SetWeight(int index, float weight);
  float EyesClosed() const { return flatEyes ? maxBlinkFlatEyes : maxShapeValue; }
  void RestartBlinkTimer();
  void SleepAndBlink(float dt);
};

}  // namespace game
