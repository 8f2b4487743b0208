/*
 * Turns the time left until a target into clock text and ends the countdown once nothing is left.
 * Update gathers frame time and now and then calls UpdateClock, which measures the remaining time
 * afresh from the clock, so uneven frames never add up to a wrong display.
 */
#include "game/baby_home/countdown_clock.h"

#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace game {
namespace {

std::string TwoDigitsBelowTen(int value) {
  // Negative parts become 0 before padding: -3 gives "00", 7 gives "07", 12 gives "12".
  value = CountdownClock::LessThenZero(value);
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string CountdownClock::GetHours(engine::TimeSpan remaining) { return TwoDigitsBelowTen(remaining.Hours()); }
std::string CountdownClock::GetMinutes(engine::TimeSpan remaining) { return TwoDigitsBelowTen(remaining.Minutes()); }
std::string CountdownClock::GetSeconds(engine::TimeSpan remaining) { return TwoDigitsBelowTen(remaining.Seconds()); }

std::string CountdownClock::Format(engine::TimeSpan remaining) {
  return GetHours(remaining) + ":" + GetMinutes(remaining) + ":" + GetSeconds(remaining);
}

void CountdownClock::StartTimer() { IsTimerStarted = true; }

void CountdownClock::Update() {
  if (!IsTimerStarted || !IsDialogOpen()) return;
  timer += engine::Time::deltaTime();
  if (timer <= TIMER_DELAY) return;
  timer = 0;
  UpdateClock();
}

void CountdownClock::UpdateClock() {
  const engine::TimeSpan remaining = target - engine::Clock::Now();
  if (CheckIfTimerFinished(remaining)) return;
  if (text) text->text = Format(remaining);
}

bool CountdownClock::CheckIfTimerFinished(engine::TimeSpan remaining) {
  if (remaining.TotalSeconds() > 0) return false;
  // Cleared before OnFinished, so a StartTimer called from there would not be undone.
  IsTimerStarted = false;
  OnFinished();
  return true;
}

}  // namespace game
