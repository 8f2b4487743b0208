// Mended faults of the baby's state: away time that overflows an int, and dates written in
// the machine's locale.
#include <locale>

#include "engine/prefs/prefs.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::Prefs;

struct FarClockCase {
  const char* name;
  int savedYear;
  bool asleep;
  int expected;  // every need, clamped
};

class FarClockTest : public HubTest, public ::testing::WithParamInterface<FarClockCase> {};

// Seconds away divided into whole percents once overflowed an int (s / 30 beyond 2^31):
// the needs came out at 0 instead of at their clamp.
TEST_P(FarClockTest, AwayTimeFarInThePastOrFutureClampsTheNeeds) {
  const FarClockCase& c = GetParam();
  StartHub();
  values().SleepStatus = c.asleep;
  values().SavePrefs();
  Prefs::SetInt(MainPrefs::PREF_DATE_YEAR, c.savedYear);
  values().LoadPrefs();
  const CharacterValues& v = values();
  if (c.asleep) {
    EXPECT_EQ(v.SleepPercent, c.expected);
  } else {
    EXPECT_EQ(v.EatPercent, c.expected);
    EXPECT_EQ(v.BathroomPercent, c.expected);
    EXPECT_EQ(v.DiaperPercent, c.expected);
    EXPECT_EQ(v.FunPercent, c.expected);
    EXPECT_EQ(v.SleepPercent, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Hub, FarClockTest,
                         ::testing::Values(
                             // Saved in year 1: two thousand years away; asleep, sleep fills up.
                             FarClockCase{"SavedLongAgoAsleep", 1, true, 100},
                             FarClockCase{"SavedLongAgoAwake", 1, false, 0},
                             // Saved in year 9999: the clock went far back; every need rises to 100.
                             FarClockCase{"SavedFarAheadAwake", 9999, false, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A numeric locale with digit grouping, as many machines have.
struct GroupedDigits : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class LocaleScope {
 public:
  explicit LocaleScope(const std::locale& l) : saved_(std::locale::global(l)) {}
  ~LocaleScope() { std::locale::global(saved_); }

 private:
  std::locale saved_;
};

// Dates are written as "YYYY-MM-DD HH:MM:SS" whatever the locale, and read back under another.
using CharacterValuesMendsTest = HubTest;

TEST_F(CharacterValuesMendsTest, DatesIgnoreTheMachinesLocale) {
  StartHub();
  {
    LocaleScope grouped(std::locale(std::locale::classic(), new GroupedDigits));
    values().ResetDateTimeInBonusRoom();
  }
  const std::string stored = Prefs::GetString(MainPrefs::PREF_LAST_ENTER_IN_BONUS_ROOM);
  EXPECT_EQ(stored.size(), 19u) << stored;
  EXPECT_EQ(stored.substr(0, 11), "2026-03-02 ") << stored;
  ASSERT_TRUE(DateTime::Parse(stored));
  values().LoadPrefs();
  EXPECT_EQ(values().lastEnteredInBonusRoom, stored) << "read back, not replaced by now";
}

}  // namespace
}  // namespace game::testing
