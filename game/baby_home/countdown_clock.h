#pragma once
// The clock text of a timed gift ("HH:MM:SS" to its target), the shared half of
// FreeCardTimer and BonusRoomTimer: once started it is redrawn every TIMER_DELAY seconds
// while its dialog is open, and it stops, turning the gift's ready markers on, once the
// target is reached.
#include <string>

#include "engine/core/component.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"

namespace game {

class Main;

class CountdownClock : public engine::Behaviour {
 public:
  static constexpr float TIMER_DELAY = 1.0f;
  static constexpr const char* PATTERN_TIMER = "{0}:{1}:{2}";
  static constexpr const char* PATTERN_HOURS_MINUTES_SECONDS_SHORT = "{0:0}";
  static constexpr const char* PATTERN_HOURS_MINUTES_SECONDS_LONG = "{0:00}";

  void StartTimer();
  void UpdateClock();
  // The whole remaining time, not one of its components, decides.
  bool CheckIfTimerFinished(engine::TimeSpan remaining);
  // Hours, minutes and seconds of `remaining` as the clock writes them: two digits below 10.
  static std::string GetHours(engine::TimeSpan remaining);
  static std::string GetMinutes(engine::TimeSpan remaining);
  static std::string GetSeconds(engine::TimeSpan remaining);
  static int LessThenZero(int value) { return value < 0 ? 0 : value; }
  // The clock text of a remaining time.
  static std::string Format(engine::TimeSpan remaining);

  void Update() override;

  bool IsTimerStarted = false;
  // textFreeCard (in the shop) or textBonusRoom (in the games dialog).
  engine::WeakRef<engine::Text> text;
  // Seconds since the last redraw.
  float timer = 0;
  // dateNextDay or dateNextSeconds.
  engine::DateTime target;
  engine::WeakRef<Main> main;

 protected:
  CountdownClock() = default;
  CountdownClock(const CountdownClock&) = default;
  virtual bool IsDialogOpen() const = 0;
  // Ready markers on and the matching total of CharacterValues refreshed.
  virtual void OnFinished() = 0;
};

}  // namespace game
