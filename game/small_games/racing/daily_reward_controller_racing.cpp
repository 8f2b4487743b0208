/*
 * Turns a due time into text for the preference store and back, and measures how much of the wait
 * is left. The stored instant is UTC and gets the present offset on reading, so the wait holds
 * when the device changes its time zone. Missing or unreadable text reads as the present time,
 * which leaves a wait of about zero. Drawing a reward does not move the due time;
 * ResetNextRewardTime must be called for that.
 */
#include "game/small_games/racing/daily_reward_controller_racing.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/small_games/racing/app_instance_racing.h"

namespace game::Kestrum {

namespace reward_clock {
namespace {

constexpr std::uint64_t LOCAL_KIND = std::uint64_t{1} << 63;
constexpr std::uint64_t UTC_KIND = std::uint64_t{1} << 62;
constexpr std::uint64_t TICKS_MASK = UTC_KIND - 1;

}  // namespace

std::string EncodeDueTime(engine::DateTime local, engine::TimeSpan utcOffset) {
  // 14:00 local at an offset of two hours is stored as 12:00.
  const std::uint64_t utc = static_cast<std::uint64_t>((local - utcOffset).Ticks());
  return std::to_string(static_cast<std::int64_t>((utc & TICKS_MASK) | LOCAL_KIND));
}

std::optional<engine::DateTime> DecodeDueTime(std::string_view text, engine::TimeSpan utcOffset) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end check is what rejects text
  // such as 12x.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(value);
  const engine::DateTime instant = engine::DateTime::FromTicks(static_cast<std::int64_t>(bits & TICKS_MASK));
  // A local or UTC kind holds the instant in UTC; a date of no kind is taken as written.
  return (bits & (LOCAL_KIND | UTC_KIND)) ? instant + utcOffset : instant;
}

std::string ButtonLabel(engine::TimeSpan untilReward) {
  if (untilReward <= engine::TimeSpan()) return "GRAB YOUR REWARD!";
  char text[40];
  std::snprintf(text, sizeof text, "REWARD IN %02d:%02d:%02d", untilReward.Hours(), untilReward.Minutes(),
                untilReward.Seconds());
  return text;
}

}  // namespace reward_clock

namespace {

engine::TimeSpan UtcOffset() { return engine::Clock::Now() - engine::Clock::UtcNow(); }

}  // namespace

void DailyRewardControllerRacing::Awake() { BecomeAppInstance(Instance, this); }

engine::DateTime DailyRewardControllerRacing::NextRewardTime() const {
  const std::string stored = engine::Prefs::GetString(NextRewardTimePPK, "");
  if (stored.empty()) return engine::Clock::Now();
  return reward_clock::DecodeDueTime(stored, UtcOffset()).value_or(engine::Clock::Now());
}

engine::TimeSpan DailyRewardControllerRacing::TimeUntilReward() const {
  return NextRewardTime() - engine::Clock::Now();
}

bool DailyRewardControllerRacing::CanRewardNow() const { return TimeUntilReward() <= engine::TimeSpan(); }

int DailyRewardControllerRacing::GetRandomReward() const {
  // The upper bound goes in one higher, 51 for a maximum of 50, so that the maximum itself can be
  // drawn.
  return engine::Random::Range(minRewardValue, maxRewardValue + 1);
}

void DailyRewardControllerRacing::ResetNextRewardTime() {
  const engine::TimeSpan interval(rewardIntervalHours * engine::TimeSpan::TICKS_PER_HOUR +
                                  rewardIntervalMinutes * engine::TimeSpan::TICKS_PER_MINUTE +
                                  rewardIntervalSeconds * engine::TimeSpan::TICKS_PER_SECOND);
  // Counted from the moment of the call, not from the old due time, so a late claim does not
  // shorten the next wait.
  StoreNextRewardTime(engine::Clock::Now() + interval);
}

void DailyRewardControllerRacing::StoreNextRewardTime(engine::DateTime time) {
  engine::Prefs::SetString(NextRewardTimePPK, reward_clock::EncodeDueTime(time, UtcOffset()));
  engine::Prefs::Save();
}

}  // namespace game::Kestrum
