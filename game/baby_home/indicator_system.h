#pragma once
// The hub's markers, on "Class_Object": a new bathroom or kids-room style (from the
// styles' "_indicator" keys), the free card ready (shop and free-card markers), the bonus
// room ready (bonus-room and games markers). The ready checks run again every
// maxTimeForCheck seconds.
#include <string>

#include "engine/core/game_object.h"

namespace game {

class Main;

class IndicatorSystem : public engine::Behaviour {
 public:
  static constexpr const char* TEXT_FREE_CARD = "Free Card";
  static constexpr const char* TEXT_BONUS_ROOM = "Bonus Room";
  static constexpr double MAX_TIME_AWAY_BONUS_ROOM = 3599.0;

  void Initialize(Main* m) { main = m; }
  void ShowIndicators();
  void ShowFreeCardIndicators();
  void ShowBonusRoomIndicators(bool startTimer);
  void ShowGamesIndicator(bool show);
  void ActivateShopIndicators();
  void ActivateBonusRoomIndicators();
  // A whole day since the card date, or the clock went back.
  bool CheckFor1DayPassed();
  // At least an hour since the last bonus-room entry, or the clock went back.
  bool CheckFor1HourPassed();
  void CheckForFreeCard();
  void CheckForBonusRoom();

  void Update() override;

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::GameObject> indicatorBathStyle, indicatorPlayroom, indicatorShop, indicatorFreeCard,
      indicatorBonusRoom, indicatorGames;
  bool showBathIndicator = false;
  // The kids-room style marker's state.
  bool showGamesIndicator = false;
  // Seconds since the last ready check.
  float timerTickChecker = 0;
  float maxTimeForCheck = 60;

 private:
  void SetClockText(bool freeCard, const std::string& text);
};

}  // namespace game
