#pragma once
// The object a bomb or area boost leaves where it was fired: its animation shows the
// explosion and then destroys what the boost hits.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class SquareM3;

class BoostAnimation : public engine::Behaviour {
 public:
  engine::WeakRef<SquareM3> square;  // the square the boost hits

  // The firework (white for the area boost, with a circle burst).
  void ShowEffect();
  // `type` is the boost's: 4 destroys the square's item, 7 the items around it. Then the
  // board looks for matches and the object goes.
  void OnFinished(int type);
};

// Stands in for the templates' animation: calls ShowEffect and then OnFinished with its
// boost type at fixed times after the object appears.
class BoostAnimationClip : public engine::Behaviour {
 public:
  int boostType = 4;
  float effectAt = 0.25f;  // seconds
  float finishAt = 0.5f;

  void Start() override;

 private:
  engine::Routine Play();
};
