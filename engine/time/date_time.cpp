/*
 * Does calendar and duration arithmetic on 64-bit tick counts; a DateTime counts from 0001-01-01
 * 00:00:00. TryCreate turns calendar fields into ticks through DaysSinceEpoch, and ToCivil goes
 * the other way; both rely on the same month table. Sums and differences saturate, so an overflow
 * sticks at the int64 limit instead of wrapping round. ToString and Parse share one fixed form of
 * 19 characters.
 */
#include "engine/time/date_time.h"

#include <cmath>

namespace engine {
namespace {

constexpr int DAYS_PER_YEAR = 365;
// Four years have 1,461 days. A century loses one leap day and has 36,524; four centuries regain
// one and have 146,097.
constexpr int DAYS_PER_4_YEARS = 4 * DAYS_PER_YEAR + 1;
constexpr int DAYS_PER_100_YEARS = 25 * DAYS_PER_4_YEARS - 1;
constexpr int DAYS_PER_400_YEARS = 4 * DAYS_PER_100_YEARS + 1;

// Days before the first of each month; the last entry is the year's length.
constexpr int DAYS_BEFORE_MONTH[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// 2^63 as a double; every double below it converts to int64 without overflow.
constexpr double TWO_POW_63 = 9223372036854775808.0;

// Rounds to the nearest tick, halves away from zero, and turns NaN into 0.
std::int64_t SaturatingTicks(double ticks) {
  if (std::isnan(ticks)) return 0;
  double rounded = std::round(ticks);
  // Converting a double outside the int64 range is undefined, so the limits are tested before the
  // cast.
  if (rounded >= TWO_POW_63) return INT64_MAX;
  if (rounded <= -TWO_POW_63) return INT64_MIN;
  return static_cast<std::int64_t>(rounded);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  // A sum overflows only when both terms have the same sign, so the sign of b tells which limit
  // was passed.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t diff;
  // A difference overflows only when the signs differ: taking away a negative b passes the upper
  // limit.
  if (__builtin_sub_overflow(a, b, &diff)) return b < 0 ? INT64_MAX : INT64_MIN;
  return diff;
}

std::int64_t DaysSinceEpoch(int year, int month, int day) {
  std::int64_t y = year - 1;
  bool leap = DateTime::IsLeapYear(year);
  // Counts the whole years before this one, with their leap days, then the days within it. For
  // 2024-03-01: 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945. The month must be 1 to 12, as it
  // indexes the table.
  return y * DAYS_PER_YEAR + y / 4 - y / 100 + y / 400 + DAYS_BEFORE_MONTH[leap][month - 1] + day - 1;
}

// Writes `value` as exactly `width` decimal digits.
void PutDigits(std::string& out, int value, int width) {
  // Grows the text first and fills it from the right, so 7 in width 2 becomes "07"; digits beyond
  // the width are dropped.
  std::size_t end = out.size() + width;
  out.resize(end);
  for (int i = 1; i <= width; ++i) {
    out[end - i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// Reads `width` ASCII digits at `pos`; empty if any is not a digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t pos, int width) {
  int value = 0;
  for (int i = 0; i < width; ++i) {
    // There is no bounds check here; Parse has already fixed the length of the text.
    char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticks_per_unit) {
  return TimeSpan(SaturatingTicks(value * static_cast<double>(ticks_per_unit)));
}

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }

double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) / TICKS_PER_SECOND; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) / TICKS_PER_MINUTE; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) / TICKS_PER_HOUR; }
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) / TICKS_PER_DAY; }

int TimeSpan::Days() const { return static_cast<int>(ticks_ / TICKS_PER_DAY); }
// Hours, Minutes and Seconds are what remains after the larger units, unlike the totals above.
// Division truncates towards zero, so -90 minutes gives Hours -1 and Minutes -30.
int TimeSpan::Hours() const { return static_cast<int>(ticks_ / TICKS_PER_HOUR % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks_ / TICKS_PER_MINUTE % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks_ / TICKS_PER_SECOND % 60); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const { return TimeSpan(SaturatingSub(ticks_, other.ticks_)); }
// Negating INT64_MIN has no int64 result; the saturating subtraction gives INT64_MAX.
TimeSpan TimeSpan::operator-() const { return TimeSpan(SaturatingSub(0, ticks_)); }

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999) return std::nullopt;
  if (month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  // Second 60 is refused, which is why the system clock lowers a leap second to 59 before it calls
  // this.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
  return FromTicks(DaysSinceEpoch(year, month, day) * TimeSpan::TICKS_PER_DAY + seconds * TimeSpan::TICKS_PER_SECOND);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* before = DAYS_BEFORE_MONTH[IsLeapYear(year)];
  // The difference of neighbouring entries is the month's length: February of a leap year is 60 -
  // 31 = 29.
  return before[month] - before[month - 1];
}

// Peels off 400-, 100-, 4- and 1-year blocks, then finds the month in the table. Day 738945 gives
// 5, 0, 5 and 3 blocks with 60 days left: year 2000 + 0 + 20 + 3 + 1 = 2024, and day 60 of a leap
// year is 1 March.
DateTime::Civil DateTime::ToCivil() const {
  int days = static_cast<int>(ticks_ / TimeSpan::TICKS_PER_DAY);
  int n400 = days / DAYS_PER_400_YEARS;
  days -= n400 * DAYS_PER_400_YEARS;
  // The last day of a 400-year (or 4-year) cycle would otherwise count as a fifth century (year).
  int n100 = days / DAYS_PER_100_YEARS;
  // For 0400-12-31, day 146096, the division gives 4; held at 3, it leaves 36,524 days, and the
  // year comes out as 400 and not 401.
  if (n100 == 4) n100 = 3;
  days -= n100 * DAYS_PER_100_YEARS;
  int n4 = days / DAYS_PER_4_YEARS;
  days -= n4 * DAYS_PER_4_YEARS;
  int n1 = days / DAYS_PER_YEAR;
  if (n1 == 4) n1 = 3;
  days -= n1 * DAYS_PER_YEAR;

  int year = n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1;
  const int* before = DAYS_BEFORE_MONTH[IsLeapYear(year)];
  // The loop ends by month 12 at the latest, because the days left are fewer than the table's last
  // entry, the year's length.
  int month = 1;
  while (days >= before[month]) ++month;
  return {year, month, days - before[month - 1] + 1};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
// Ticks count from a midnight, so the time of day needs no calendar work, while Year, Month and
// Day each run ToCivil in full.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TICKS_PER_HOUR % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TICKS_PER_MINUTE % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TICKS_PER_SECOND % 60); }

// 0001-01-01 was a Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // Day 0 gives 1 for Monday, and day 6 gives 7 % 7 = 0 for Sunday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TICKS_PER_DAY); }

DateTime DateTime::AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
DateTime DateTime::AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
DateTime DateTime::AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
DateTime DateTime::AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

DateTime DateTime::operator+(TimeSpan span) const { return FromTicks(SaturatingAdd(ticks_, span.Ticks())); }
DateTime DateTime::operator-(TimeSpan span) const { return FromTicks(SaturatingSub(ticks_, span.Ticks())); }

// Calls ToCivil once for all three date fields. Fractions of a second are not written, so parsing
// the text again loses them.
std::string DateTime::ToString() const {
  Civil c = ToCivil();
  std::string out;
  out.reserve(19);
  PutDigits(out, c.year, 4);
  out += '-';
  PutDigits(out, c.month, 2);
  out += '-';
  PutDigits(out, c.day, 2);
  out += ' ';
  PutDigits(out, Hour(), 2);
  out += ':';
  PutDigits(out, Minute(), 2);
  out += ':';
  PutDigits(out, Second(), 2);
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The exact length keeps the fixed positions read below within the text.
  if (text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
  auto year = ReadDigits(text, 0, 4);
  auto month = ReadDigits(text, 5, 2);
  auto day = ReadDigits(text, 8, 2);
  auto hour = ReadDigits(text, 11, 2);
  auto minute = ReadDigits(text, 14, 2);
  auto second = ReadDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // Digits alone do not make a date: "2023-02-29 00:00:00" gets this far and is refused here, as
  // that February has 28 days.
  return TryCreate(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace engine
