/*
 * Gives the time either from a fixed value or from the system plus an offset. One state behind a
 * mutex holds both: SetFixed and UseSystem choose the mode and clear the offset, and Advance moves
 * whichever value the mode uses.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

#include "engine/log/log.h"

namespace engine {
namespace {

// Ticks from 0001-01-01 to the Unix epoch, 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

struct ClockState {
  std::mutex mutex;
  std::optional<DateTime> fixed;
  TimeSpan offset;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
ClockState& State() {
  static ClockState state;
  return state;
}

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

DateTime SystemUtc() {
  // Floor rounds down before 1970 as well, where a plain duration cast would round towards zero.
  auto since_epoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromTicks(UNIX_EPOCH_TICKS + since_epoch.count());
}

DateTime SystemLocal() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  std::optional<DateTime> date;
  if (localtime_r(&seconds, &local)) {
    // A leap second (tm_sec 60) is shown as the second before it.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    date = DateTime::TryCreate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               second);
  }
  // Empty when localtime_r fails or when TryCreate rejects its fields, such as a year past 9999.
  if (!date) {
    static std::once_flag warned;
    std::call_once(warned, [] { Log::Warning("Clock: the local time is unavailable; using UTC"); });
    return SystemUtc();
  }
  // The calendar fields hold whole seconds only, so the rest is added back: 0.25 s is 2,500,000
  // ticks.
  auto fraction = std::chrono::floor<Ticks>(now - std::chrono::system_clock::from_time_t(seconds));
  return *date + TimeSpan(fraction.count());
}

}  // namespace

DateTime Clock::Now() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fixed) return *s.fixed;
  return SystemLocal() + s.offset;
}

DateTime Clock::UtcNow() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fixed) return *s.fixed;
  return SystemUtc() + s.offset;
}

void Clock::SetFixed(DateTime now) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.fixed = now;
  s.offset = TimeSpan();
}

void Clock::Advance(TimeSpan span) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fixed)
    *s.fixed += span;
  else
    s.offset += span;
}

void Clock::UseSystem() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.fixed.reset();
  s.offset = TimeSpan();
}

}  // namespace engine
