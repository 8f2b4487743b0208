#pragma once
// The rules of the lives' regeneration as plain functions: the clock's tick, the absence
// on return and the lives label's text. Lives come one per period (seconds); the timer
// counts down to the next one.
#include <string>

struct LifeClockM3 {
  int lifes = 0;
  int capOfLife = 5;
  float restLifeTimer = 0;  // seconds to the next life
  float period = 960;       // seconds per life

  // Runs the timer down by `tick` seconds and adds every life that falls due on the way
  // (a life is due once the timer is at 1 s or less), keeping what is left of the period.
  // At the cap no life is added.
  void TimeCount(double tick);
  // The time away, `passed` seconds: long enough for every missing life, lives are full
  // and the timer 0 (false: no clock needed); otherwise the lives due and true. A
  // negative span (the clock went back) counts as no time.
  bool CheckPassedTime(double passed);
};

// The lives label: "   Full" at the cap, else the time to the next life as "mm:ss", or
// "hh:mm:ss" when the period has hours (minutes then stay below 60).
std::string LifeTimerText(bool full, bool withHours, float seconds);
