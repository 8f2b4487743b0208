#pragma once
// Wall-clock values: TimeSpan (a signed length of time) and DateTime (a local calendar
// moment, no time zone). Both count ticks of 100 ns. Arithmetic that would leave the
// representable range saturates at the nearest end instead of overflowing.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

  // Rounded to the nearest tick; values beyond the range saturate, NaN gives zero.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr std::int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const;
  double TotalMinutes() const;
  double TotalHours() const;
  double TotalDays() const;

  // Whole components; each carries the sign of the span (-1.5 h has Hours -1, Minutes -30).
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double value, std::int64_t ticks_per_unit);

  std::int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

  // The zero date, 0001-01-01 00:00:00, which stored data uses for "no date".
  constexpr DateTime() = default;

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return FromTicks(MAX_TICKS); }
  // Ticks since 0001-01-01 00:00:00, clamped to [0, MAX_TICKS].
  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime d;
    d.ticks_ = ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks);
    return d;
  }
  // Empty when a component is out of range: year 1-9999, month 1-12, a day that exists
  // in that month, hour 0-23, minute and second 0-59.
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);

  static bool IsLeapYear(int year);
  // 0 for a month outside 1-12.
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr bool IsZero() const { return ticks_ == 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  engine::DayOfWeek DayOfWeek() const;
  // The same day at 00:00:00.
  DateTime Date() const;

  // Fractional amounts are rounded to the nearest tick and NaN adds nothing; results
  // saturate at MinValue/MaxValue.
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr auto operator<=>(const DateTime&) const = default;

  // "YYYY-MM-DD HH:MM:SS", whatever the machine's locale; fractions of a second are dropped.
  std::string ToString() const;
  // Exactly the form ToString writes (19 characters, ASCII digits, a date that exists);
  // anything else is empty, never guessed.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  std::int64_t ticks_ = 0;
};

}  // namespace engine
