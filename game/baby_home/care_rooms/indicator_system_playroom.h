#pragma once
// The mark on the kids room's style control: on while some playroom style the free card
// gave has not been looked at yet.
#include "engine/core/game_object.h"

namespace game {

class MainKidsRoom;

class IndicatorSystemPlayroom : public engine::Behaviour {
 public:
  // Stores the root and shows the mark.
  void Initialize(MainKidsRoom* root);
  void ShowIndicators();

  engine::WeakRef<engine::GameObject> indicatorPlayroomStyle;
  bool showPlStyleIndicator = false;
  engine::WeakRef<MainKidsRoom> main;
};

}  // namespace game
