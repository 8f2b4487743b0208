#pragma once
// The burst of a time bomb that failed the level: its picture grows toward the middle of
// the screen, shakes for a second and bursts into a splash of the bomb's colour; a shock
// wave may follow. The bomb then stands on no square.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

class BombFailedAnimation : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> obj;   // the picture that grows, shakes and bursts
  engine::WeakRef<engine::GameObject> wave;  // shown after the burst; none for no wave

  void BombFailed(bool flag, engine::Vector3 endPos, float speed, std::function<void()> callback);

  static constexpr float GROWTH = 1.3f;
  static constexpr double SHAKE_SECONDS = 1;
  static constexpr double WAVE_SECONDS = 1;

 private:
  engine::Routine BombFailedCor(engine::Vector3 endPos, float speed, std::function<void()> callback);
};
