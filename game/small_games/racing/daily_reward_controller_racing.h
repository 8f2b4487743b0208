#pragma once
// The clock of the timed racing-coin reward: a reward every six hours, its due time kept
// in the preference store across app runs.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "engine/time/date_time.h"

namespace game::Kestrum {

namespace reward_clock {

// The stored form of a due time: the signed decimal text of a 64-bit date whose low 62
// bits are the instant in UTC as 100 ns ticks since 0001-01-01 and whose top bits mark a
// local time (bit 63 set), so the number is negative. `utcOffset` is local minus UTC.
std::string EncodeDueTime(engine::DateTime local, engine::TimeSpan utcOffset);
// The local due time, or empty for text that is not such a number.
std::optional<engine::DateTime> DecodeDueTime(std::string_view text, engine::TimeSpan utcOffset);
// "GRAB YOUR REWARD!" once due, else "REWARD IN hh:mm:ss" (whole days left out).
std::string ButtonLabel(engine::TimeSpan untilReward);

}  // namespace reward_clock

class DailyRewardControllerRacing : public engine::Behaviour {
 public:
  static constexpr const char* NextRewardTimePPK = "KESTRUM_RACING_NEXT_DAILY_REWARD_TIME";
  static inline engine::RuntimeRef<DailyRewardControllerRacing> Instance;

  // When set, the reward button is never shown or updated.
  bool disable = false;
  int rewardIntervalHours = 6;
  int rewardIntervalMinutes = 0;
  int rewardIntervalSeconds = 0;
  int minRewardValue = 20;
  int maxRewardValue = 50;

  void Awake() override;

  // The stored due time; now when none is stored (or it cannot be read).
  engine::DateTime NextRewardTime() const;
  engine::TimeSpan TimeUntilReward() const;
  bool CanRewardNow() const;
  // From minRewardValue to maxRewardValue, both included.
  int GetRandomReward() const;
  void ResetNextRewardTime();
  // Writes the due time and saves the preference store at once.
  void StoreNextRewardTime(engine::DateTime time);
};

}  // namespace game::Kestrum
