#pragma once
// The car carousel of the car selection: the car models in a line (or on a circle) that
// the player drags sideways; on release it snaps to the car nearest the centre, which
// turns slowly on the spot, and the buttons below offer to unlock it, show it locked or
// select it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::Kestrum {

enum class ScrollerStyle { Line = 0, Circle = 1 };

class CharacterScrollerRacing : public engine::Behaviour {
 public:
  // The layer the car copies are on, which only the carousel's camera draws.
  static constexpr int CHARACTER_SELECTION_LAYER = 10;
  static constexpr const char* CHARACTER_SELECTION_LAYER_NAME = "CharacterSelectionUI";
  static inline engine::RuntimeRef<CharacterScrollerRacing> Instance;

  engine::WeakRef<engine::GameObject> characterScrollerCamera;
  float minScale = 1;
  float maxScale = 1.5f;
  // Local units.
  float characterSpace = 3;
  float moveForwardAmount = 2;
  // Pixels.
  float swipeThresholdX = 5;
  // Degrees per second.
  float rotateSpeed = 30;
  // Seconds (line) or the rate (circle).
  float snapTime = 0.3f;
  float resetRotateSpeed = 180;
  ScrollerStyle scrollerStyle = ScrollerStyle::Line;
  float characterScrollerRadius = 100;
  float scrollSpeedFactor = 0.25f;
  // Local to the carousel until its first frame, then the world point.
  engine::Vector3 centerPoint{0, 0, 0};
  engine::Vector3 originalScale{1, 1, 1};
  // Degrees.
  engine::Vector3 originalRotation{0, 0, 0};
  engine::WeakRef<engine::Text> totalCoins, priceText;
  engine::WeakRef<engine::Image> priceImg;
  engine::WeakRef<engine::GameObject> selectButon, unlockButton, lockButton;

  std::vector<engine::WeakRef<engine::GameObject>> listCharacter;
  engine::WeakRef<engine::GameObject> currentCharacter, lastCurrentCharacter;
  engine::RoutineHandle rotateRoutine;
  engine::Vector3 startPos{0, 0, 0}, endPos{0, 0, 0};
  float startTime = 0, endTime = 0;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;
  // Radians.
  float characterAngleSpace = 1;
  float currentAngle = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  // The unlock control: buys the centred car when the purse holds its price.
  void UnlockCharacter();
  // The select control: the centred car becomes the player's car, now and in later races.
  void SelectCharacter();

 private:
  void ReadPointer();
  void Release();
  void ShowPriceAndButtons();
  void MoveAndScale(engine::GameObject* car, engine::Vector3 move);
  void MoveAndScaleCircleVer(int index);
  void ReLayAll(engine::Vector3 move);
  engine::Routine SnapAndRotate(float distance);
  engine::Routine SnapAndRotateCircleVer();
  void EndSnap();
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool resetRotation);
  engine::Routine CRRotateCharacter(engine::WeakRef<engine::GameObject> car);
  engine::Routine CRResetCharacterRotation(engine::WeakRef<engine::GameObject> car);

  engine::Vector3 local_centre_{0, 0, 0};
  engine::WeakRef<engine::GameObject> rotated_car_;
};

}  // namespace game::Kestrum
