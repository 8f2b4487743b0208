/*
 * Drives the baby's face once a frame. LateUpdate eases the eye target toward the pointer, aims
 * both eyes at it, places the mouth point from the mouth-open shape, and then lets SleepAndBlink
 * move the lids. Blink and SetSleepingState only raise flags, which SleepAndBlink turns into
 * gradual weight changes through ValueProcessing. Sleep comes before blinking, and blink flags
 * raised meanwhile wait until it ends.
 */
#include "game/baby_home/blend_manager.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/time/mathf.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/baby_home/main.h"

namespace game {

using engine::Mathf::Clamp01;
using engine::Vector3;

void BlendManager::Initialize(Main* m) {
  main = m;
  RestartBlinkTimer();
  // The count must exceed the higher index, so both children exist before either is fetched.
  if (transformEyesTarget && transformEyesTarget->childCount() > INDEX_EYE_TARGET_RIGHT) {
    transformLeftEyeTarget = transformEyesTarget->GetChild(INDEX_EYE_TARGET_LEFT);
    transformRightEyeTarget = transformEyesTarget->GetChild(INDEX_EYE_TARGET_RIGHT);
  }
  if (!m) {
    posTop = posTopDiaperRoom;
    posBottom = posBottomDiaperRoom;
  }
}

void BlendManager::RestartBlinkTimer() {
  blinkTimer.Run([this] { AnimationBlink(); }, nullptr, engine::Random::Range(blinkMinTime, blinkMaxTime));
}

void BlendManager::AnimationBlink() {
  Blink(BlinkTarget::BOTH);
  RestartBlinkTimer();
}

void BlendManager::Blink(BlinkTarget target) {
  // Here isBlinkingLeft is the direction (true while closing) and blinkLeftProcessing says that a
  // blink is running.
  if (target != BlinkTarget::RIGHT) isBlinkingLeft = blinkLeftProcessing = true;
  if (target != BlinkTarget::LEFT) isBlinkingRight = blinkRightProcessing = true;
}

// Waking leaves sleepingState set, because SleepAndBlink still has to open the eyes and clears
// both flags when they are open.
void BlendManager::SetSleepingState(bool sleeping) {
  if (sleeping)
    sleepingState = true;
  else
    wakeUpState = true;
}

float BlendManager::Weight(int index) const { return skinnedMeshRend ? skinnedMeshRend->GetBlendShapeWeight(index) : 0; }

void BlendManager::SetWeight(int index, float weight) {
  if (skinnedMeshRend) skinnedMeshRend->SetBlendShapeWeight(index, weight);
}

// Covers a share of the remaining distance per call: from 0 toward 100 at speed 0.4 the weight
// goes to 40, then 64. Clamping the share keeps a long frame from overshooting.
bool BlendManager::ValueProcessing(int index, bool& direction, float min, float max, float speed, bool loop) {
  const float target = direction ? max : min;
  float weight = Weight(index);
  weight += (target - weight) * Clamp01(speed);
  SetWeight(index, weight);
  if (std::abs(target - weight) >= lerpTreshold) return false;
  if (loop) {
    // Reaching the closed end only flips the caller's flag, so the following calls ease back to
    // min.
    if (direction) {
      direction = false;
      return false;
    }
    SetWeight(index, min);
    return true;
  }
  SetWeight(index, target);
  return true;
}

void BlendManager::LateUpdate() {
  // Without an active camera the whole face stands still, including sleep and the blink timer.
  if (!mainCamera || !mainCamera->isActiveAndEnabled()) return;
  const float dt = engine::Time::deltaTime();

  const engine::Vector2 pointer = engine::Input::mousePosition();
  const Vector3 viewport = mainCamera->ScreenToViewportPoint({pointer.x, pointer.y, 0});
  eyesTargetHorizontal = viewport.x;
  eyesTargetVertical = 1 - viewport.y;
  if (transformEyesTarget) {
    Vector3& p = transformEyesTarget->localPosition;
    const Vector3 across = engine::Vec::Lerp(eyeTargetLeft, eyeTargetRight, Clamp01(viewport.x));
    // Both eases act on the same position, so it settles roughly midway between the horizontal and
    // the vertical point.
    p += (across - p) * Clamp01(dt * eyesTargetingSpeed);
    const Vector3 upDown = engine::Vec::Lerp(eyeTargetTop, eyeTargetBottom, Clamp01(1 - viewport.y));
    p += (upDown - p) * Clamp01(dt * eyesTargetingSpeed);
  }
  if (transformLeftEye && transformLeftEyeTarget) transformLeftEye->LookAt(*transformLeftEyeTarget);
  if (transformRightEye && transformRightEyeTarget) transformRightEye->LookAt(*transformRightEyeTarget);

  if (transformMouthDown) {
    const float w = Clamp01(Weight(SHAPE_INDEX_OPEN) / 100);
    transformMouthDown->localPosition = engine::Vec::Lerp(posBottom, posTop, w);
  }

  SleepAndBlink(dt);
  blinkTimer.Update(dt);
}

void BlendManager::SleepAndBlink(float dt) {
  const float speed = dt * sleepStateSpeed;
  if (sleepingState) {
    // Puts back the weight left last frame, so the easing continues from it even if something else
    // wrote the shape in between.
    SetWeight(SHAPE_MOUTH_CLOSED, lastMouthOpenValue);
    // Each shape heads for 0 while waking, else for closed.
    bool left = !wakeUpState, right = !wakeUpState, mouth = !wakeUpState;
    const bool leftDone = ValueProcessing(SHAPE_BLINK_LEFT, left, minShapeValue, EyesClosed(), speed, false);
    const bool rightDone = ValueProcessing(SHAPE_BLINK_RIGHT, right, minShapeValue, EyesClosed(), speed, false);
    ValueProcessing(SHAPE_MOUTH_CLOSED, mouth, minShapeValue, sleepMouthValue, speed, false);
    // While falling asleep the same results mean closed, so they count only during waking.
    if (wakeUpState && leftDone && rightDone) {
      sleepingState = false;
      wakeUpState = false;
      RestartBlinkTimer();
    }
    lastMouthOpenValue = Weight(SHAPE_MOUTH_CLOSED);
    return;
  }
  if (wakeUpState) return;
  const float blink = dt * blinkSpeed;
  if (blinkLeftProcessing &&
      ValueProcessing(SHAPE_BLINK_LEFT, isBlinkingLeft, minShapeValue, EyesClosed(), blink, true))
    blinkLeftProcessing = false;
  if (blinkRightProcessing &&
      ValueProcessing(SHAPE_BLINK_RIGHT, isBlinkingRight, minShapeValue, EyesClosed(), blink, true))
    blinkRightProcessing = false;
}

// Skips the easing into sleep and cancels a waking already under way.
void BlendManager::ForceCloseEyes() {
  sleepingState = true;
  wakeUpState = false;
  SetWeight(SHAPE_BLINK_LEFT, maxShapeValue);
  SetWeight(SHAPE_BLINK_RIGHT, maxShapeValue);
}

void BlendManager::SetEuropeanEyesStyle() {
  flatEyes = false;
  SetWeight(SHAPE_INDEX_FLAT_EYES, 0);
}

// Also lowers the closed weight from 100 to 57 through EyesClosed.
void BlendManager::SetAsianEyesStyle() {
  flatEyes = true;
  SetWeight(SHAPE_INDEX_FLAT_EYES, 100);
}

}  // namespace game
