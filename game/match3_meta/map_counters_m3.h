#pragma once
// The map's lives and gems numbers and the pre-level popup's level number. Least form,
// until the level screens' counters come: the numbers read each frame from the economy,
// the level when its label is shown.
#include "engine/core/component.h"
#include "engine/ui/text.h"

class MapCountersM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> lifes, gems;

  void Update() override;
};

// "Level 3" on the label it sits on, for the stored level, each time it is shown.
class LevelNumberM3 : public engine::Behaviour {
 public:
  void OnEnable() override;
};
