#pragma once
// Value tweening: move, scale, turn, fade and colour objects, tween plain values, call
// later, and chain tweens in sequences. Each maker returns a handle to shape the tween:
//   Tween::Scale(star, {1.2f, 1.2f, 1.2f}, 0.4f).SetLoops(4, LoopType::PingPong);
// Times are seconds of scaled time unless SetIgnoreTimeScale. A tween ends silently
// (no OnComplete) when its object is destroyed; it keeps running while the object is
// inactive.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"

namespace engine {

class Tween {
 public:
  // Room for `capacity` tweens at once, and every running tween cancelled (no callbacks).
  static void Init(int capacity = TweenSystem::DEFAULT_CAPACITY);

  static TweenHandle Move(GameObject* object, const Vector3& to, float seconds);
  static TweenHandle MoveLocal(GameObject* object, const Vector3& to, float seconds);
  static TweenHandle MoveX(GameObject* object, float to, float seconds);
  static TweenHandle MoveY(GameObject* object, float to, float seconds);
  static TweenHandle MoveZ(GameObject* object, float to, float seconds);
  static TweenHandle MoveLocalX(GameObject* object, float to, float seconds);
  static TweenHandle MoveLocalY(GameObject* object, float to, float seconds);
  static TweenHandle MoveLocalZ(GameObject* object, float to, float seconds);
  // Local scale.
  static TweenHandle Scale(GameObject* object, const Vector3& to, float seconds);
  // World (Rotate) or local (RotateLocal) rotation to Euler angles, the shortest way.
  static TweenHandle Rotate(GameObject* object, const Vector3& eulerTo, float seconds);
  static TweenHandle RotateLocal(GameObject* object, const Vector3& eulerTo, float seconds);
  // Turns the object in place by `degrees` about a world axis; 360 is a full turn.
  static TweenHandle RotateAround(GameObject* object, const Vector3& axis, float degrees, float seconds);
  // Through the object's Colorable; without one the tween only takes its time.
  static TweenHandle Alpha(GameObject* object, float to, float seconds);
  static TweenHandle Color(GameObject* object, const engine::Color& to, float seconds);
  static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate);
  static TweenHandle Value(const Vector3& from, const Vector3& to, float seconds,
                           std::function<void(const Vector3&)> onUpdate);
  static TweenHandle Value(const engine::Color& from, const engine::Color& to, float seconds,
                           std::function<void(const engine::Color&)> onUpdate);
  // Calls `fn` after `seconds`; with loops, at the end of every pass.
  static TweenHandle DelayedCall(float seconds, std::function<void()> fn);
  static SequenceHandle Sequence();
  // Moves `object` onto `target` in `seconds`, heading each frame for where the target is
  // now (its last place once it is destroyed).
  static TweenHandle Follow(GameObject* object, GameObject* target, float seconds);

  // Ends the tween; with `complete` it jumps to its end and its end callbacks run.
  static void Cancel(const TweenHandle& tween, bool complete = false);
  // The same for every tween acting on `object` (only), sequences with a step on it included.
  static void Cancel(GameObject* object, bool complete = false);
  static void Pause(GameObject* object);
  static void Resume(GameObject* object);
  static bool IsTweening(GameObject* object);
  static int Count();
};

}  // namespace engine
