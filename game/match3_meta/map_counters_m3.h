#pragma once
// The map's lives and gems numbers. Least form, until the level screens' counters come:
// both read each frame from the economy.
#include "engine/core/component.h"
#include "engine/ui/text.h"

class MapCountersM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> lifes, gems;

  void Update() override;
};
