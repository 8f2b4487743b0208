#pragma once
// The clock to the next bonus-room visit (an hour after the last), in the games dialog,
// on "Class_Object".
#include "game/baby_home/countdown_clock.h"

namespace game {

class BonusRoomTimer : public CountdownClock {
 public:
  static constexpr double SECONDS_BETWEEN_VISITS = 3600;

  void Initialize(Main* m);
  // The target becomes an hour after the last entry (now at the soonest).
  void UpdateNextSeconds();

 protected:
  bool IsDialogOpen() const override;
  void OnFinished() override;
};

}  // namespace game
