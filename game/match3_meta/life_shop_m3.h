#pragma once
// The life shop's price of a full refill, and the timer line "+1 life after 12:34".
#include "engine/core/component.h"
#include "engine/ui/text.h"

class LifeShopM3 : public engine::Behaviour {
 public:
  int CostIfRefill = 12;

  // Shows the price, then hides the refill: lives come from the clock, wins and videos.
  void OnEnable() override;
};

class LifeTimerDoubleM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> textSource, textDest;

  void Update() override;
};
