#pragma once
// A banner of the level view (a praise word, "no more matches") that hides itself a
// while after it is shown, so it never stays over the board.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class TimedBannerM3 : public engine::Behaviour {
 public:
  float showSeconds = 1.2f;

  void OnEnable() override;

 private:
  engine::Routine HideLater();
};
