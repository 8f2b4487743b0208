/*
 * Runs shake, pulse and twist as routines that start one tween per step and then wait for that
 * step's length. The public starters stop the previous run of the same effect and keep the new
 * handle, so an effect never has two routines giving it steps. The tweens do the moving; the
 * routines only time them and choose the targets.
 */
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {
namespace {

// Gives no start value, so each move sets out from wherever the element is, even in the middle of
// an earlier move.
void MoveX(engine::RectTransform* rect, float to, float duration) {
  if (rect) UIAnimationZM::PositionX(rect, to, duration)->Play();
}

}  // namespace

engine::RectTransform* UIMonoBehaviourZM::RectT() const { return dynamic_cast<engine::RectTransform*>(transform()); }

engine::CanvasGroup* UIMonoBehaviourZM::CG() {
  // Looked up again when the kept reference is empty, and added only if the object has no group
  // yet.
  if (!*canvasGroup) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    canvasGroup =
        engine::WeakRef<engine::CanvasGroup>(group ? group : gameObject()->AddComponent<engine::CanvasGroup>());
  }
  return canvasGroup->get();
}

void UIMonoBehaviourZM::StopRoutine(engine::RoutineHandle& routine) {
  // The qualified name reaches the base method, which this one hides; without it the call would
  // come back here. Clearing the handle afterwards keeps a finished stop from being repeated.
  if (routine) engine::Behaviour::StopRoutine(routine);
  routine = {};
}

void UIMonoBehaviourZM::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  // Ends only the routine. A move already under way goes on until the new run's first step takes
  // over its tween.
  StopRoutine(*shakeRoutine);
  *shakeRoutine = StartRoutine(IShake(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIMonoBehaviourZM::Pulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(*pulseRoutine);
  *pulseRoutine = StartRoutine(IPulse(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIMonoBehaviourZM::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(*twistRoutine);
  *twistRoutine = StartRoutine(ITwist(twistAmount, twistForce, twistAnimDuration));
}

void UIMonoBehaviourZM::ShakeLeft(float origX, float animDuration, float shakeForce) {
  MoveX(RectT(), origX - shakeForce, animDuration);
}

void UIMonoBehaviourZM::ShakeRight(float origX, float animDuration, float shakeForce) {
  MoveX(RectT(), origX + shakeForce, animDuration);
}

// With origX 100, force 10 and three steps the targets are 90, 110, 90 and then 100, so the whole
// takes four durations.
engine::Routine UIMonoBehaviourZM::IShake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  for (int i = 0; i < shakeAmount; ++i) {
    if (i % 2 == 0)
      ShakeLeft(origX, shakeAnimDuration, shakeForce);
    else
      ShakeRight(origX, shakeAnimDuration, shakeForce);
    co_await engine::Seconds(shakeAnimDuration);
  }
  MoveX(RectT(), origX, shakeAnimDuration);
}

engine::Routine UIMonoBehaviourZM::IPulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  const float half = pulseAnimDuration / 2;
  for (int i = 0; i < pulseAmount; ++i) {
    for (float to : {origScale * pulseForce, origScale}) {
      // Fetched anew on each step, since the element may have changed during the wait.
      if (engine::RectTransform* rect = RectT()) {
        UIAnimationZM::ScaleX(rect, to, half)->Play();
        UIAnimationZM::ScaleY(rect, to, half)->Play();
      }
      co_await engine::Seconds(half);
    }
  }
}

engine::Routine UIMonoBehaviourZM::ITwist(int twistAmount, float twistForce, float twistAnimDuration) {
  if (RectT()) UIAnimationZM::RotationZ(RectT(), 0, -twistForce, twistAnimDuration)->Play();
  co_await engine::Seconds(twistAnimDuration);
  // Remembers where the last swing ended, so the return starts there. Force 15 with two swings
  // goes 0, -15, 15, -15, 0; with no swings it returns straight from -15.
  float last = -twistForce;
  for (int i = 0; i < twistAmount; ++i) {
    const float to = i % 2 == 0 ? twistForce : -twistForce;
    if (RectT()) UIAnimationZM::RotationZ(RectT(), -to, to, twistAnimDuration)->Play();
    last = to;
    co_await engine::Seconds(twistAnimDuration);
  }
  if (RectT()) UIAnimationZM::RotationZ(RectT(), last, 0, twistAnimDuration)->Play();
}

}  // namespace game
