/*
 * Checks TimeSpan and DateTime, which both count ticks of 100 nanoseconds, ten million to the
 * second. TimeSpan holds a signed length and DateTime a point between the years 1 and 9999;
 * subtracting two dates gives a span, and adding a span gives a date. Arithmetic that leaves the
 * range stops at the nearest end instead of wrapping, whereas bad components or text yield an
 * empty optional. The calendar tests compare the tick conversion with known dates and with a
 * day-by-day count.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A bad date in a test table is reported as a failure with its components, and the zero date is
// returned so the test can go on without reading an empty optional.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  auto date = DateTime::TryCreate(y, mo, d, h, mi, s);
  EXPECT_TRUE(date.has_value()) << y << "-" << mo << "-" << d << " " << h << ":" << mi << ":" << s;
  return date.value_or(DateTime());
}

// ---- TimeSpan -------------------------------------------------------------

TEST(TimeSpanTest, ComponentsCarryTheSignOfTheSpan) {
  struct Case {
    TimeSpan span;
    int days, hours, minutes, seconds;
  };
  // 93784 seconds is 86400 + 7200 + 180 + 4, so 1 day, 2 hours, 3 minutes and 4 seconds.
  // Components truncate towards zero: -1.5 hours is -1 hour and -30 minutes, not -2 hours and +30,
  // and 59.9999 seconds still reads 59.
  const Case cases[] = {
      {TimeSpan::FromSeconds(93784), 1, 2, 3, 4},
      {TimeSpan::FromSeconds(-93784), -1, -2, -3, -4},
      {TimeSpan::FromHours(-1.5), 0, -1, -30, 0},
      {TimeSpan::FromMinutes(90), 0, 1, 30, 0},
      {TimeSpan::FromDays(2.75), 2, 18, 0, 0},
      {TimeSpan::FromSeconds(59.9999), 0, 0, 0, 59},
      {TimeSpan(), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span.Ticks());
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
  }
}

TEST(TimeSpanTest, TotalsAreFractional) {
  TimeSpan span = TimeSpan::FromHours(36);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 36);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 36 * 60);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 36 * 3600);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(-0.5).TotalSeconds(), -30);
}

TEST(TimeSpanTest, FractionsRoundToTheNearestTick) {
  // 0.1 s times 1e7 is not exactly 1e6 in binary; truncation would lose a tick.
  EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.1).Ticks(), -1'000'000);
  // A third of a day is 28800 seconds, or 288 billion ticks, though 1.0 / 3 itself is inexact.
  EXPECT_EQ(TimeSpan::FromDays(1.0 / 3).Ticks(), 288'000'000'000);
}

TEST(TimeSpanTest, HugeAndNonFiniteValuesSaturate) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Converting a double outside the int64 range to an integer is undefined in C++, so these values
  // have to be caught before the cast.
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromHours(inf), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromMinutes(-inf), TimeSpan::MinValue());
  // NaN has no nearer end to stop at, so it gives the zero span.
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
  // 2^63 ticks is one past the largest span.
  EXPECT_EQ(TimeSpan::FromSeconds(922337203685.4775808), TimeSpan::MaxValue());
}

TEST(TimeSpanTest, ArithmeticSaturatesAtTheEnds) {
  const TimeSpan tick(1);
  EXPECT_EQ(TimeSpan::MaxValue() + tick, TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - tick, TimeSpan::MinValue());
  // Subtracting a negative span is an addition, so it has to stop at the upper end.
  EXPECT_EQ(TimeSpan::MaxValue() - (-tick), TimeSpan::MaxValue());
  // The lowest tick count is -2^63, and its negation does not fit in 64 bits, so it stops at the
  // maximum. Negating the maximum does fit and lands one tick above the minimum.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(-TimeSpan::MaxValue(), TimeSpan(-INT64_MAX));

  TimeSpan span = TimeSpan::FromHours(1);
  span += TimeSpan::FromMinutes(30);
  span -= TimeSpan::FromSeconds(60);
  // 60 + 30 - 1 minutes.
  EXPECT_EQ(span, TimeSpan::FromMinutes(89));
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan());
  EXPECT_GT(TimeSpan::FromDays(1), TimeSpan::FromHours(23));
}

// ---- DateTime: construction and text ------------------------------------------

TEST(DateTimeTest, TryCreateRejectsComponentsOutOfRange) {
  struct Case {
    int y, mo, d, h, mi, s;
    bool valid;
  };
  // The February rows cover each leap year rule: 2024 divides by 4, 1900 by 100 but not 400, and
  // 2000 by 400. The rest step one past each limit, and the first and last valid moments must be
  // accepted.
  const Case cases[] = {
      {2024, 2, 29, 0, 0, 0, true},    {2023, 2, 29, 0, 0, 0, false},  {2000, 2, 29, 0, 0, 0, true},
      {1900, 2, 29, 0, 0, 0, false},   {2024, 2, 30, 0, 0, 0, false},  {2024, 4, 31, 0, 0, 0, false},
      {2024, 12, 31, 23, 59, 59, true}, {2024, 13, 1, 0, 0, 0, false}, {2024, 0, 1, 0, 0, 0, false},
      {2024, 1, 0, 0, 0, 0, false},    {2024, 1, 32, 0, 0, 0, false},  {2024, 1, 1, 24, 0, 0, false},
      {2024, 1, 1, 0, 60, 0, false},   {2024, 1, 1, 0, 0, 60, false},  {2024, 1, 1, -1, 0, 0, false},
      {2024, 1, 1, 0, -1, 0, false},   {2024, 1, 1, 0, 0, -1, false},  {1, 1, 1, 0, 0, 0, true},
      {0, 12, 31, 0, 0, 0, false},     {9999, 12, 31, 23, 59, 59, true}, {10000, 1, 1, 0, 0, 0, false},
      {-2024, 1, 1, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s);
    EXPECT_EQ(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s).has_value(), c.valid);
  }
}

TEST(DateTimeTest, TextRoundTripsThroughParse) {
  struct Case {
    int y, mo, d, h, mi, s;
    const char* text;
  };
  // Years below 1000 are padded to four digits, so 987 is written as 0987. The other rows sit on
  // leap days and at the ends of years and centuries.
  const Case cases[] = {
      {2024, 2, 29, 12, 0, 0, "2024-02-29 12:00:00"},  {2000, 2, 29, 23, 59, 59, "2000-02-29 23:59:59"},
      {1999, 12, 31, 23, 59, 59, "1999-12-31 23:59:59"}, {2000, 1, 1, 0, 0, 0, "2000-01-01 00:00:00"},
      {2023, 3, 5, 7, 8, 9, "2023-03-05 07:08:09"},    {1, 1, 1, 0, 0, 0, "0001-01-01 00:00:00"},
      {9999, 12, 31, 23, 59, 59, "9999-12-31 23:59:59"}, {987, 6, 7, 1, 2, 3, "0987-06-07 01:02:03"},
      {2100, 3, 1, 10, 20, 30, "2100-03-01 10:20:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DateTime date = At(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(date.ToString(), c.text);
    auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, date);
    // Equality alone would compare ticks only; reading the components back also checks the
    // conversion from ticks to calendar.
    EXPECT_EQ(parsed->Year(), c.y);
    EXPECT_EQ(parsed->Month(), c.mo);
    EXPECT_EQ(parsed->Day(), c.d);
    EXPECT_EQ(parsed->Hour(), c.h);
    EXPECT_EQ(parsed->Minute(), c.mi);
    EXPECT_EQ(parsed->Second(), c.s);
  }
}

TEST(DateTimeTest, ParseRefusesAnythingButTheExactForm) {
  // Several rows keep the right length of 19 characters, such as a space or a sign in place of a
  // digit, so a length check alone would not refuse them. The last row gives its length explicitly
  // because its final character is a NUL, at which a plain C string would end.
  const std::string_view bad[] = {
      "",
      "2024-02-30 00:00:00",
      "2023-02-29 00:00:00",
      "1900-02-29 00:00:00",
      "2024-13-01 00:00:00",
      "2024-00-10 00:00:00",
      "0000-01-01 00:00:00",
      "2024-01-01 24:00:00",
      "2024-01-01 00:60:00",
      "2024-01-01 00:00:60",
      "2024-1-01 00:00:00",
      "2024-01-1 00:00:00",
      "2024-01-01 0:00:00",
      "2024-01-01  0:00:00",
      "2024-01-01T00:00:00",
      "2024/01/01 00:00:00",
      "2024-01-01 00.00.00",
      "2024-01-01 00:00:0a",
      "2024-01-01 00:00:00 ",
      " 2024-01-01 00:00:00",
      "2024-01-01 00:00",
      "2024-01-01",
      "+024-01-01 00:00:00",
      "-001-01-01 00:00:00",
      "2024-01-01 -1:00:00",
      "2024-01-01 00:00:00.5",
      "2024-01-01 00:00:00Z",
      "1/2/2024 3:04:05 PM",
      std::string_view("2024-01-01 00:00:0\0", 19),
  };
  for (std::string_view text : bad) {
    SCOPED_TRACE(testing::Message() << '"' << text << '"');
    EXPECT_FALSE(DateTime::Parse(text).has_value());
  }
}

TEST(DateTimeTest, ToStringDropsFractionsOfASecond) {
  // One second less one tick is added, which leaves the date a single tick short of 1 July.
  // Rounding instead of truncating would print the next day.
  DateTime date = At(2024, 6, 30, 23, 59, 59) + TimeSpan(TimeSpan::TICKS_PER_SECOND - 1);
  EXPECT_EQ(date.ToString(), "2024-06-30 23:59:59");
}

TEST(DateTimeTest, ZeroDateMeansNoDate) {
  EXPECT_TRUE(DateTime().IsZero());
  EXPECT_TRUE(DateTime::MinValue().IsZero());
  // The zero date is also a valid calendar date, so parsing its text succeeds; callers have to ask
  // IsZero to tell it from a real one.
  auto parsed = DateTime::Parse("0001-01-01 00:00:00");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->IsZero());
  // One second past the start already counts as a date.
  EXPECT_FALSE(At(1, 1, 1, 0, 0, 1).IsZero());
  EXPECT_FALSE(At(2024, 1, 1).IsZero());
}

// ---- DateTime: calendar ----------------------------------------------------------

TEST(DateTimeTest, UnixEpochHasTheWellKnownTickCount) {
  // 719162 days lie between 1 January of year 1 and this date, each of 864 billion ticks.
  EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
}

TEST(DateTimeTest, DayOfWeekMatchesKnownDates) {
  struct Case {
    DateTime date;
    DayOfWeek day;
  };
  // The first and last days of the range are included, and one row has a late time of day, which
  // must not move the weekday.
  const Case cases[] = {
      {At(1, 1, 1), DayOfWeek::Monday},       {At(1970, 1, 1), DayOfWeek::Thursday},
      {At(2000, 1, 1), DayOfWeek::Saturday},  {At(2000, 2, 29), DayOfWeek::Tuesday},
      {At(2024, 1, 1), DayOfWeek::Monday},    {At(2024, 12, 25, 23, 59, 59), DayOfWeek::Wednesday},
      {At(9999, 12, 31), DayOfWeek::Friday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToString());
    EXPECT_EQ(c.date.DayOfWeek(), c.day);
  }
}

// Walks every day of the range: each is the next calendar day of the one before, so
// the tick-to-date conversion has no gap or repeat at any month, year or century end.
TEST(DateTimeTest, EveryDayFollowsTheDayBefore) {
  // The date moves only by AddDays while y, m, d and weekday are counted separately, so the two
  // can disagree. ASSERT stops at the first mismatch; EXPECT could report millions, as the range
  // has 3,652,059 days.
  DateTime day = DateTime::MinValue();
  int y = 1, m = 1, d = 1;
  int weekday = static_cast<int>(DayOfWeek::Monday);
  while (true) {
    ASSERT_EQ(day.Year(), y);
    ASSERT_EQ(day.Month(), m);
    ASSERT_EQ(day.Day(), d);
    ASSERT_EQ(static_cast<int>(day.DayOfWeek()), weekday);
    // Leaves before stepping, since the day after the last one does not exist.
    if (y == 9999 && m == 12 && d == 31) break;
    // The day is raised first and then checked against the month just ended, so m must not change
    // before this call. After 31 December both inner branches run and give 1 January of the next
    // year.
    if (++d > DateTime::DaysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
    // Relies on the DayOfWeek values being consecutive from 0 to 6.
    weekday = (weekday + 1) % 7;
    day = day.AddDays(1);
  }
  // Midnight on the last day plus 24 hours is past the range, so the result is the last tick of
  // that day.
  EXPECT_EQ(day.AddDays(1), DateTime::MaxValue());
}

TEST(DateTimeTest, DateIsMidnightOfTheSameDay) {
  // The extra 123 ticks check that Date drops the part below a second as well as the hours,
  // minutes and seconds.
  DateTime date = At(2024, 5, 6, 13, 14, 15) + TimeSpan(123);
  EXPECT_EQ(date.Date(), At(2024, 5, 6));
  EXPECT_EQ(At(2024, 5, 6).Date(), At(2024, 5, 6));
  EXPECT_EQ(DateTime::MaxValue().Date(), At(9999, 12, 31));
}

// ---- DateTime: arithmetic --------------------------------------------------------

TEST(DateTimeTest, AddCrossesMonthAndYearEnds) {
  struct Case {
    DateTime result, expected;
  };
  // 23:30 plus 45 minutes is 00:15 the next day. A step of 366 days spans the leap year 2024 but
  // 365 spans 2023, and the day before 1 March 2100 is the 28th, as 2100 is not a leap year.
  const Case cases[] = {
      {At(2023, 12, 31, 23, 30).AddMinutes(45), At(2024, 1, 1, 0, 15)},
      {At(2024, 2, 28).AddDays(1), At(2024, 2, 29)},
      {At(2024, 2, 28).AddDays(2), At(2024, 3, 1)},
      {At(2023, 2, 28).AddDays(1), At(2023, 3, 1)},
      {At(2024, 3, 1).AddHours(-1), At(2024, 2, 29, 23)},
      {At(2024, 1, 1).AddSeconds(-1), At(2023, 12, 31, 23, 59, 59)},
      {At(2024, 1, 31).AddDays(0.5), At(2024, 1, 31, 12)},
      {At(2024, 1, 1).AddDays(366), At(2025, 1, 1)},
      {At(2023, 1, 1).AddDays(365), At(2024, 1, 1)},
      {At(1999, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(1), At(2000, 1, 1)},
      {At(2000, 3, 1) - TimeSpan::FromDays(1), At(2000, 2, 29)},
      {At(2100, 3, 1) - TimeSpan::FromDays(1), At(2100, 2, 28)},
  };
  // Comparing text makes a failure show readable dates, at the price of ignoring differences below
  // a second.
  for (const Case& c : cases) EXPECT_EQ(c.result.ToString(), c.expected.ToString());
}

TEST(DateTimeTest, DifferenceIsATimeSpan) {
  EXPECT_DOUBLE_EQ((At(2024, 3, 1) - At(2024, 2, 1)).TotalDays(), 29);
  EXPECT_DOUBLE_EQ((At(2023, 3, 1) - At(2023, 2, 1)).TotalDays(), 28);
  // From midnight on 31 December to 01:02:03 on 1 January is one full day plus 1:02:03.
  TimeSpan span = At(2024, 1, 1, 1, 2, 3) - At(2023, 12, 31, 0, 0, 0);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 2);
  EXPECT_EQ(span.Seconds(), 3);
  // An earlier date minus a later one is negative, not an absolute distance.
  EXPECT_DOUBLE_EQ((At(2024, 1, 1) - At(2024, 1, 2)).TotalSeconds(), -86400);
  // MinValue sits at tick 0, so the widest difference equals MAX_TICKS and fits a TimeSpan without
  // saturating.
  EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MAX_TICKS));
}

TEST(DateTimeTest, AddSaturatesFarFromNow) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const DateTime now = At(2024, 6, 1, 12);
  EXPECT_EQ(now.AddDays(1e9), DateTime::MaxValue());
  EXPECT_EQ(now.AddDays(-1e9), DateTime::MinValue());
  EXPECT_EQ(now.AddHours(1e300), DateTime::MaxValue());
  EXPECT_EQ(now.AddMinutes(-1e300), DateTime::MinValue());
  EXPECT_EQ(now.AddSeconds(inf), DateTime::MaxValue());
  EXPECT_EQ(now.AddSeconds(-inf), DateTime::MinValue());
  // NaN becomes a zero span, so the date stays as it was.
  EXPECT_EQ(now.AddDays(std::nan("")), now);
  EXPECT_EQ(now + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(now - TimeSpan::MaxValue(), DateTime::MinValue());
  // Subtracting the most negative span moves forwards. Negating it first would overflow, so this
  // has to stop at the maximum by another way.
  EXPECT_EQ(now - TimeSpan::MinValue(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue() + TimeSpan(-1), DateTime::MinValue());
  // Raw tick counts are clamped too, so FromTicks cannot create a date outside the range.
  EXPECT_EQ(DateTime::FromTicks(-5), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromTicks(INT64_MAX), DateTime::MaxValue());

  DateTime moved = now;
  moved += TimeSpan::FromDays(1);
  moved -= TimeSpan::FromHours(12);
  // Noon on 1 June plus 24 hours, less 12, is midnight on 2 June.
  EXPECT_EQ(moved, At(2024, 6, 2));
  EXPECT_LT(now, moved);
}

}  // namespace
}  // namespace engine
