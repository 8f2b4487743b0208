#include "game/ads_services/local_time.h"

#include <algorithm>
#include <ctime>

namespace game {

using engine::DateTime;
using engine::TimeSpan;

DateTime LocalTimeAfter(DateTime now, TimeSpan elapsed) {
  std::tm local{};
  local.tm_year = now.Year() - 1900;
  local.tm_mon = now.Month() - 1;
  local.tm_mday = now.Day();
  local.tm_hour = now.Hour();
  local.tm_min = now.Minute();
  local.tm_sec = now.Second();
  local.tm_isdst = -1;  // the zone's rules say whether summer time is on
  const std::time_t instant = std::mktime(&local);
  if (instant == static_cast<std::time_t>(-1)) return now + elapsed;
  const std::time_t later = instant + static_cast<std::time_t>(elapsed.Ticks() / TimeSpan::TICKS_PER_SECOND);
  std::tm after{};
  if (!localtime_r(&later, &after)) return now + elapsed;
  const auto date = DateTime::TryCreate(after.tm_year + 1900, after.tm_mon + 1, after.tm_mday, after.tm_hour,
                                        after.tm_min, std::min(after.tm_sec, 59));
  if (!date) return now + elapsed;
  // The parts of a second, which the C calendar does not carry.
  return *date + TimeSpan(now.Ticks() % TimeSpan::TICKS_PER_SECOND + elapsed.Ticks() % TimeSpan::TICKS_PER_SECOND);
}

}  // namespace game
