/*
 * Blinks the care-room baby's eyes and sets their style. The timer calls AnimationBlink, which
 * raises the flags of both eyes and starts the timer again with a new random delay; Update then
 * moves each lid through AdvanceEye until its flag drops.
 */
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"

#include <algorithm>
#include <cmath>

#include "engine/time/random.h"
#include "engine/time/time.h"

namespace game {

void BlendShapeManagerKidsRoom::Initialize() { RunBlinkTimer(); }

void BlendShapeManagerKidsRoom::RunBlinkTimer() {
  blinkTimer.Run([this] { AnimationBlink(); }, {}, engine::Random::Range(blinkMinTime, blinkMaxTime));
}

void BlendShapeManagerKidsRoom::AnimationBlink() {
  Blink(BlinkTarget::BOTH);
  RunBlinkTimer();
}

void BlendShapeManagerKidsRoom::Blink(BlinkTarget target) {
  // Here isBlinkingLeft says that a blink is running and blinkLeftProcessing that the lid is still
  // closing.
  if (target != BlinkTarget::RIGHT) isBlinkingLeft = blinkLeftProcessing = true;
  if (target != BlinkTarget::LEFT) isBlinkingRight = blinkRightProcessing = true;
}

void BlendShapeManagerKidsRoom::SetEuropeanEyesStyle() {
  flatEyes = false;
  if (skinnedMeshRend) skinnedMeshRend->SetBlendShapeWeight(SHAPE_INDEX_FLAT_EYES, minShapeValue);
}

void BlendShapeManagerKidsRoom::SetAsianEyesStyle() {
  flatEyes = true;
  if (skinnedMeshRend) skinnedMeshRend->SetBlendShapeWeight(SHAPE_INDEX_FLAT_EYES, maxShapeValue);
}

void BlendShapeManagerKidsRoom::AdvanceEye(int shape, bool& blinking, bool& closing, float deltaTime) {
  if (!blinking || !skinnedMeshRend) return;
  const float target = closing ? (flatEyes ? maxBlinkFlatEyes : maxShapeValue) : minShapeValue;
  const float weight = skinnedMeshRend->GetBlendShapeWeight(shape);
  // With a frame of 0.02 s the share is 0.46, so a lid closing from 0 toward 100 reaches 46, then
  // about 71.
  const float next = weight + (target - weight) * std::clamp(deltaTime * blinkSpeed, 0.0f, 1.0f);
  skinnedMeshRend->SetBlendShapeWeight(shape, next);
  if (std::abs(next - target) >= lerpTreshold) return;
  if (closing) {
    closing = false;
  } else {
    // Snaps the last fraction away, so the eye rests fully open and no remainder carries into the
    // next blink.
    skinnedMeshRend->SetBlendShapeWeight(shape, minShapeValue);
    blinking = false;
  }
}

void BlendShapeManagerKidsRoom::Update() {
  const float dt = engine::Time::deltaTime();
  AdvanceEye(SHAPE_BLINK_LEFT, isBlinkingLeft, blinkLeftProcessing, dt);
  AdvanceEye(SHAPE_BLINK_RIGHT, isBlinkingRight, blinkRightProcessing, dt);
  blinkTimer.Update(dt);
}

}  // namespace game
