#pragma once
// The hub's markers. Least form: the bonus-room and games markers the shell drives; the
// style, shop and free-card markers and the clocks are to be completed with the timers.
#include "engine/core/game_object.h"

namespace game {

class Main;

class IndicatorSystem : public engine::Behaviour {
 public:
  static constexpr double MAX_TIME_AWAY_BONUS_ROOM = 3599.0;

  void ShowIndicators();
  void ShowFreeCardIndicators() {}
  void ShowBonusRoomIndicators(bool startTimer);
  void ShowGamesIndicator(bool show);
  void ActivateBonusRoomIndicators();
  // At least an hour since the last bonus-room entry, or the clock went back.
  bool CheckFor1HourPassed();

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::GameObject> indicatorBonusRoom;
  engine::WeakRef<engine::GameObject> indicatorGames;
};

}  // namespace game
