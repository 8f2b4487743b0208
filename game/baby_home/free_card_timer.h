#pragma once
// The clock to the next free card (the next midnight), in the shop, on "Class_Object".
#include "game/baby_home/countdown_clock.h"

namespace game {

class FreeCardTimer : public CountdownClock {
 public:
  void Initialize(Main* m);
  // The target becomes the next midnight.
  void UpdateNextDay();

 protected:
  bool IsDialogOpen() const override;
  void OnFinished() override;
};

}  // namespace game
