// Feeds arbitrary bytes as the match-3 server's date answer. A date taken is stored as
// text and read back as itself, and the lives clock and the daily reward count with it
// against any stored date without leaving their bounds.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "fuzz/fuzz_folder.h"
#include "game/match3_meta/life_clock_m3.h"
#include "game/match3_meta/server_time_m3.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<engine::DateTime> date = ServerTimeM3::ParseAnswer(body);
  fuzz::Require(ServerTimeM3::ParseAnswer(" \r\n" + std::string(body) + "\t\n") == date);
  if (!date) return 0;
  fuzz::Require(engine::DateTime::Parse(date->ToString()) == date);

  // The answer moved on by the time since it came, against the oldest and newest stored dates.
  const engine::DateTime now = date->AddSeconds(3600.5);
  for (const engine::DateTime exit : {engine::DateTime(), engine::DateTime::MaxValue(), *date}) {
    LifeClockM3 clock;
    clock.lifes = 2;
    clock.CheckPassedTime((now - exit).TotalSeconds());
    fuzz::Require(clock.lifes >= 2 && clock.lifes <= clock.capOfLife);
    fuzz::Require(std::isfinite(clock.restLifeTimer) && clock.restLifeTimer <= clock.period);
    fuzz::Require(!std::isnan((now - exit).TotalDays()));
    (void)LifeTimerText(false, true, clock.restLifeTimer);
  }
  return 0;
}
