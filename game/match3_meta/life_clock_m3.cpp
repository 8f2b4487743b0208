/*
 * Works out regenerated lives from elapsed seconds and formats the countdown. CheckPassedTime
 * fills the lives after a long absence and hands a shorter one to TimeCount, which also takes
 * single frames.
 */
#include "game/match3_meta/life_clock_m3.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void LifeClockM3::TimeCount(double tick) {
  if (restLifeTimer <= 0) restLifeTimer = period;
  double timer = restLifeTimer - tick;
  // With period 960, timer 100 and tick 1100 the timer starts at -1000. One life brings it to -40
  // and a second to 920, which ends the loop.
  while (timer <= 1 && lifes < capOfLife) {
    ++lifes;
    timer += period;
  }
  restLifeTimer = static_cast<float>(timer);
}

bool LifeClockM3::CheckPassedTime(double passed) {
  passed = std::max(passed, 0.0);
  if (passed > static_cast<double>(period) * (capOfLife - lifes)) {
    lifes = capOfLife;
    restLifeTimer = 0;
    return false;
  }
  TimeCount(passed);
  return true;
}

std::string LifeTimerText(bool full, bool withHours, float seconds) {
  if (full) return "   Full";
  const double t = std::max(0.0, static_cast<double>(seconds));
  char text[32];
  if (withHours) {
    const int h = static_cast<int>(std::floor(t / 3600));
    const int m = static_cast<int>(std::floor((t - 3600.0 * h) / 60));
    const int s = static_cast<int>(std::floor(t - 3600.0 * h - 60.0 * m));
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  } else {
    const int m = static_cast<int>(std::floor(t / 60));
    const int s = static_cast<int>(std::floor(t - 60.0 * m));
    std::snprintf(text, sizeof text, "%02d:%02d", m, s);
  }
  return text;
}
