// The lives' regeneration: the time away on return and the label's text.
#include "game/match3_meta/life_clock_m3.h"

#include <gtest/gtest.h>

namespace {

struct AbsenceCase {
  const char* name;
  int lifes;
  float timer;
  double away;  // seconds between the stored exit and the server date now
  int lifesAfter;
  float timerAfter;
  bool clockRuns;
};

// The period is 960 s (15 min + 60 s) and a life falls due at 1 s or less.
const AbsenceCase ABSENCES[] = {
    {"ShortAbsenceRunsTheTimerDown", 2, 500, 100, 2, 400, true},
    {"TimerUnsetStartsAFullPeriod", 2, 0, 100, 2, 860, true},
    {"EveryLifeDueIsGiven", 2, 0, 2000, 4, 880, true},
    {"ExactlyAllMissingLivesDue", 2, 0, 2880, 5, 960, true},
    {"LongerThanAllMissingLivesFillsUp", 2, 0, 2881, 5, 0, false},
    {"ALifeAtOneSecondLeft", 4, 100, 99, 5, 961, true},
    {"NegativeSpanCountsAsNoTime", 2, 500, -3600, 2, 500, true},
    {"ClockPutBackAYear", 1, 10, -365.0 * 86400, 1, 10, true},
    {"ClockPutForwardFillsUp", 1, 10, 86400, 5, 0, false},
};

class AbsenceTest : public testing::TestWithParam<AbsenceCase> {};

TEST_P(AbsenceTest, LivesAndTimerAfter) {
  const AbsenceCase& c = GetParam();
  LifeClockM3 clock{c.lifes, 5, c.timer, 960};
  EXPECT_EQ(clock.CheckPassedTime(c.away), c.clockRuns);
  EXPECT_EQ(clock.lifes, c.lifesAfter);
  EXPECT_FLOAT_EQ(clock.restLifeTimer, c.timerAfter);
}

INSTANTIATE_TEST_SUITE_P(LifeClock, AbsenceTest, testing::ValuesIn(ABSENCES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifeClockTest, AtTheCapTheTimerRunsAndRestartsWithoutALife) {
  LifeClockM3 clock{5, 5, 2, 960};
  clock.TimeCount(1.5);
  EXPECT_EQ(clock.lifes, 5);
  clock.TimeCount(1);
  clock.TimeCount(0.5);
  EXPECT_EQ(clock.lifes, 5);
  EXPECT_FLOAT_EQ(clock.restLifeTimer, 959.5f);
}

TEST(LifeClockTest, LabelText) {
  EXPECT_EQ(LifeTimerText(true, false, 300), "   Full");
  EXPECT_EQ(LifeTimerText(false, false, 3725), "62:05");
  EXPECT_EQ(LifeTimerText(false, true, 3725), "01:02:05");
  EXPECT_EQ(LifeTimerText(false, false, 59.9f), "00:59");
  EXPECT_EQ(LifeTimerText(false, false, -3), "00:00");
}

}  // namespace
