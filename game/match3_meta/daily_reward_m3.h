#pragma once
// The daily reward popup: a row of seven day tiles, the streak's current one paying its
// gems once a day. The streak goes on while each reward is taken within two days of the
// one before (the popup offers the next one 24 hours after the last) and starts again
// after the seventh tile or a longer break. Dates are the server date.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class DayRewardM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> check;  // the taken mark
  engine::WeakRef<engine::Image> image;       // the tile, tinted by its state
  engine::Color CurrentDay, AheadDay, PassedDay;
  engine::WeakRef<engine::Text> count;  // the tile's gems
  engine::WeakRef<engine::Text> textday;
  engine::Color colorCurrent, colorPassed, colorAhead;
  int day = 1;

  void OnEnable() override;
  void SetPassedDay();
  void SetCurrentDay();
  void SetDayAhead();
};

class DailyRewardM3 : public engine::Behaviour {
 public:
  // Longest time from one reward to the next that keeps the streak.
  static constexpr double STREAK_HOURS = 48;

  std::vector<engine::WeakRef<DayRewardM3>> days;
  engine::WeakRef<engine::Text> description;
  int currentDay = 0;

  // The tile after the last one paid, or 0 when the streak starts again: `latestDay`
  // paid last (-1 for none) on `last` (none when not stored), of `tiles` tiles.
  static int NextDay(int latestDay, std::optional<engine::DateTime> last, engine::DateTime today, int tiles);
  // A reward is waiting: the server date has come, and none was taken in the last day.
  static bool IsDue();

  void OnEnable() override;
  void CheckDaily();
  // The take button: the current tile's gems, once per showing.
  void Ok();

 private:
  bool paid_ = false;
};

// The daily reward popup "Daily", also the economy's daily menu.
void BuildDailyReward(engine::GameObject* canvas, engine::WeakRef<engine::GameObject>& role);

// The map's button to the daily reward: shown while a reward waits and its popup is closed.
class DailyRewardButtonM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> button, popup;

  void Update() override;
};
