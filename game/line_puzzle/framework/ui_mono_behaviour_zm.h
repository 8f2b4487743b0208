#pragma once
// Base of the puzzle's interface components: its rectangle and its canvas group (added
// on first use), and three small effects (shake, pulse, twist) that each stop their own
// previous run first.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reset_on_copy.h"
#include "engine/routine/routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UIMonoBehaviourZM : public engine::Behaviour {
 public:
  // Absent when the object's transform is not a rectangle.
  engine::RectTransform* RectT() const;
  engine::CanvasGroup* CG();

  // `shakeAmount` steps to origX ∓ shakeForce, each over shakeAnimDuration seconds, then back.
  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  // `pulseAmount` times up to origScale × pulseForce and back, each half over half the duration.
  void Pulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  // A turn to −twistForce degrees, `twistAmount` swings between ±twistForce, and back to 0.
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);
  void ShakeLeft(float origX, float animDuration, float shakeForce);
  void ShakeRight(float origX, float animDuration, float shakeForce);
  void StopRoutine(engine::RoutineHandle& routine);

  // A copy runs none of the original's effects and finds its own canvas group.
  engine::ResetOnCopy<engine::RoutineHandle> shakeRoutine;
  engine::ResetOnCopy<engine::RoutineHandle> pulseRoutine;
  engine::ResetOnCopy<engine::RoutineHandle> twistRoutine;

 private:
  engine::Routine IShake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  engine::Routine IPulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  engine::Routine ITwist(int twistAmount, float twistForce, float twistAnimDuration);

  engine::ResetOnCopy<engine::WeakRef<engine::CanvasGroup>> canvasGroup;
};

}  // namespace game
