/*
 * Checks the process-wide Clock in its two modes: fixed at a chosen time, or following the system
 * with an added offset. Expected system times come straight from the C library, so Clock is not
 * compared with itself. Because Clock's mode and offset are static state, the fixture releases
 * them after each test, and ScopedTimeZone does the same for the TZ variable.
 */
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

class ClockTest : public testing::Test {
 protected:
  // Runs even when an assertion ends the test early, so a fixed time or offset cannot leak into
  // the next test.
  void TearDown() override { Clock::UseSystem(); }

  static DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::TryCreate(y, mo, d, h, mi, s).value();
  }

  // The system's own view of local time, read independently of Clock.
  static DateTime SystemLocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0. A leap second can give tm_sec 60, which
    // TryCreate refuses, so it is held at 59.
    return At(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec > 59 ? 59 : local.tm_sec);
  }

  static DateTime SystemUtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return At(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
              utc.tm_sec > 59 ? 59 : utc.tm_sec);
  }

  // The two times are read at different moments and the expected one has whole seconds only, so
  // equality would be flaky. The absolute value accepts either one being ahead.
  static void ExpectNear(DateTime actual, DateTime expected, double seconds) {
    EXPECT_LE(std::abs((actual - expected).TotalSeconds()), seconds)
        << actual.ToString() << " vs " << expected.ToString();
  }
};

// Sets TZ for the scope of a test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string because the setenv call below may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    // The C library caches the zone, so tzset must follow each change of TZ.
    tzset();
  }

 private:
  // Empty means TZ was not set at all, which is different from being set to an empty string.
  std::optional<std::string> old_;
};

TEST_F(ClockTest, FixedClockStandsStillUntilAdvanced) {
  const DateTime start = At(2024, 2, 28, 23, 0);
  Clock::SetFixed(start);
  EXPECT_EQ(Clock::Now(), start);
  EXPECT_EQ(Clock::UtcNow(), start);
  EXPECT_EQ(Clock::Now(), start);

  Clock::Advance(TimeSpan::FromHours(1));
  // 23:00 on 28 February plus one hour is midnight on the 29th, as 2024 is a leap year.
  EXPECT_EQ(Clock::Now(), At(2024, 2, 29));
  Clock::Advance(TimeSpan::FromDays(-2));
  EXPECT_EQ(Clock::Now(), At(2024, 2, 27));
  EXPECT_EQ(Clock::UtcNow(), At(2024, 2, 27));
}

TEST_F(ClockTest, AdvanceSaturatesAtTheEndOfTime) {
  Clock::SetFixed(At(9999, 12, 31));
  Clock::Advance(TimeSpan::MaxValue());
  EXPECT_EQ(Clock::Now(), DateTime::MaxValue());
  Clock::Advance(TimeSpan::MinValue());
  EXPECT_EQ(Clock::Now(), DateTime::MinValue());
}

TEST_F(ClockTest, SetFixedReplacesAnEarlierOffset) {
  // This three-day offset must not be added to the fixed time set next, nor return with UseSystem.
  Clock::Advance(TimeSpan::FromDays(3));
  Clock::SetFixed(At(2020, 1, 1));
  EXPECT_EQ(Clock::Now(), At(2020, 1, 1));
  Clock::UseSystem();
  ExpectNear(Clock::Now(), SystemLocalNow(), 2);
}

TEST_F(ClockTest, SystemClockIsLocalTime) {
  Clock::UseSystem();
  ExpectNear(Clock::Now(), SystemLocalNow(), 2);
  ExpectNear(Clock::UtcNow(), SystemUtcNow(), 2);
}

TEST_F(ClockTest, NowFollowsTheMachineTimeZone) {
  // POSIX zone text: "five and a half hours ahead of UTC" is written with a minus.
  ScopedTimeZone zone("TEST-05:30");
  Clock::UseSystem();
  double offset = (Clock::Now() - Clock::UtcNow()).TotalHours();
  // Now and UtcNow are two separate reads; 0.01 hours leaves 36 seconds for the gap between them.
  EXPECT_NEAR(offset, 5.5, 0.01);
}

TEST_F(ClockTest, AdvanceOnTheSystemClockAddsAnOffsetUntilReleased) {
  Clock::UseSystem();
  Clock::Advance(TimeSpan::FromDays(10));
  ExpectNear(Clock::Now(), SystemLocalNow().AddDays(10), 2);
  ExpectNear(Clock::UtcNow(), SystemUtcNow().AddDays(10), 2);
  Clock::UseSystem();
  ExpectNear(Clock::Now(), SystemLocalNow(), 2);
}

}  // namespace
}  // namespace engine
