// The daily reward by the server date: which tile is current after each kind of break,
// a week of daily play on the fixed date, and each reward paid once.
#include "game/match3_meta/daily_reward_m3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/m3_reward_popups.h"
#include "game/shared/ui_factory.h"
#include "tests/game/match3_core/flow_fixture.h"
#include "tests/game/match3_meta/rewards_fixture_m3.h"

namespace {

// One input to DailyRewardM3::NextDay: the last tile taken, -1 for none, and the hours since then.
// A negative number puts the stored date in the future.
struct StreakCase {
  const char* name;
  int latestDay;
  double hoursSinceLast;  // NaN: no stored date
  int expected;
};

// Marks a missing date. NaN is unequal even to itself, so the test must ask isnan and not compare
// with this constant.
const double NO_DATE = std::numeric_limits<double>::quiet_NaN();

// A gap of 24 or 40 hours moves on by one tile, while 49 hours or a week starts again at 0. Tile 6
// is the last of seven and also leads back to 0. A date in the future or a lost one does not break
// the streak: tile 2 is followed by 3.
const StreakCase STREAKS[] = {
    {"FirstRewardEver", -1, NO_DATE, 0},
    {"NextDay", 2, 24, 3},
    {"NextDayLaterInTheDay", 2, 40, 3},
    {"FridayToSaturdayGoesOn", 4, 24, 5},
    {"SaturdayToSundayGoesOn", 5, 24, 6},
    {"AfterTheSeventhTile", 6, 24, 0},
    {"ADaySkipped", 3, 49, 0},
    {"AWeekAway", 3, 24 * 7, 0},
    {"ClockSetBack", 2, -30, 3},
    {"DateLost", 2, NO_DATE, 3},
};

class DailyStreakTest : public testing::TestWithParam<StreakCase> {};

TEST_P(DailyStreakTest, CurrentTile) {
  const StreakCase& c = GetParam();
  // The weekday matters for the cases around the weekend, which must go on like any other day.
  const engine::DateTime today = At(2026, 3, 7);  // a Saturday
  std::optional<engine::DateTime> last;
  if (!std::isnan(c.hoursSinceLast)) last = today.AddHours(-c.hoursSinceLast);
  EXPECT_EQ(DailyRewardM3::NextDay(c.latestDay, last, today, 7), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Daily, DailyStreakTest, testing::ValuesIn(STREAKS),
                         [](const auto& info) { return std::string(info.param.name); });

// The map with the menus, the economy's daily menu and a server date from a Sunday.
struct DailyWorld : FlowWorld {
  // The popup's texts need the localization manager, and the daily check needs to know its menu,
  // so both are set up before the map state.
  DailyWorld() : date(At(2026, 3, 1, 9)) {
    engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManagerM3>();
    economy->DailyMenu = menus->Daily;
    manager->SetGameStatus(GameStateM3::Map);
    daily = menus->Daily->GetComponent<DailyRewardM3>();
  }
  // The menu root's daily check, as on each showing of the map.
  bool Offered() {
    MenuReferenceM3::ShowDailyReward();
    return menus->Daily->activeSelf();
  }
  // Reads the amount from the tile's label, so the expected gems follow whatever the tiles offer.
  int Amount(int tile) { return std::stoi(daily->days[static_cast<std::size_t>(tile)]->count->text); }

  FixedServerDate date;
  DailyRewardM3* daily = nullptr;
};

// Each entry moves the server date on from the previous visit, not from the last reward. The visit
// after 20 hours offers nothing; 8 hours later 28 have passed since the reward, so tile 1 is
// followed by 2. Near the end, 60 hours break the streak, going back 72 offers nothing, and 100
// forward leaves 28 since the last reward, which gives tile 1.
TEST(DailyRewardTest, AWeekOfDailyPlayWithABreakAndAClockSetBack) {
  DailyWorld world;
  InitScriptM3::Gems = 0;
  int gems = 0;
  // Hours from one visit to the next, and the tile then current (-1: no reward offered).
  const std::pair<double, int> visits[] = {
      {0, 0},  {25, 1},  {20, -1}, {8, 2},  {30, 3},  {24, 4}, {24, 5},
      {24, 6}, {24, 0},  {24, 1},  {60, 0}, {-72, -1}, {100, 1},
  };
  for (const auto& [hours, tile] : visits) {
    world.date.Forward(hours);
    SCOPED_TRACE(world.date.date().ToString());
    ASSERT_EQ(world.Offered(), tile >= 0);
    if (tile < 0) continue;
    EXPECT_EQ(world.daily->currentDay, tile);
    for (int i = 0; i < 7; ++i) {
      DayRewardM3* day = world.daily->days[static_cast<std::size_t>(i)].get();
      // Only tiles already passed carry a check mark; the current one is still without it until it
      // is taken.
      EXPECT_EQ(day->check->activeSelf(), i < tile) << "tile " << i;
    }
    const int amount = world.Amount(tile);
    world.daily->Ok();
    // The second call stands for a double tap and must not add to the gems.
    world.daily->Ok();
    gems += amount;
    EXPECT_EQ(InitScriptM3::Gems, gems) << "paid once";
    EXPECT_EQ(engine::Prefs::GetInt("LatestDay"), tile);
    const auto stored = engine::DateTime::Parse(engine::Prefs::GetString("DateReward"));
    ASSERT_TRUE(stored);
    // The stored time must be that of the server; a few seconds are allowed because the exact
    // moment of storing may differ.
    EXPECT_NEAR((*stored - world.date.date()).TotalSeconds(), 0, 5);
    EXPECT_EQ(world.daily->description->text, "You got " + std::to_string(amount) + " coins");
    EXPECT_FALSE(world.menus->Daily->activeSelf());
  }
}

TEST(DailyRewardTest, TilesNameTheirDayAndAnUnreadableAmountPaysNothing) {
  DailyWorld world;
  ASSERT_TRUE(world.Offered());
  // Tiles are indexed from 0 but labelled from 1, so index 2 shows day 3.
  EXPECT_EQ(world.daily->days[2]->textday->text, "3 DAY");
  const int before = InitScriptM3::Gems;
  world.daily->days[0]->count->text = "ten";
  world.daily->Ok();
  EXPECT_EQ(InitScriptM3::Gems, before);
  // The default of -1 shows that no day was stored, so the reward can still be taken later.
  EXPECT_EQ(engine::Prefs::GetInt("LatestDay", -1), -1) << "nothing stored either";
  EXPECT_TRUE(world.menus->Daily->activeSelf());
}

// The button follows the reward from frame to frame, which is why a step comes before each look at
// it: hidden while the popup is open, shown when it is closed untaken, and hidden again once
// taken.
TEST(DailyRewardTest, TheMapButtonShowsWhileARewardWaits) {
  DailyWorld world;
  engine::GameObject* canvas = game::ui::CreateCanvas("MapCanvas", nullptr, 0);
  AddMapSideButtons(canvas);
  engine::GameObject* button = canvas->FindChild("DailyButtonHolder/DailyButton");
  world.rt.Step();
  ASSERT_TRUE(world.menus->Daily->activeSelf()) << "the map's first frame offers it";
  EXPECT_FALSE(button->activeSelf()) << "hidden under its popup";
  world.menus->Daily->SetActive(false);
  world.rt.Step();
  EXPECT_TRUE(button->activeSelf());
  ASSERT_TRUE(world.rt.Click("DailyButton"));
  EXPECT_TRUE(world.menus->Daily->activeSelf());
  world.daily->Ok();
  world.rt.Step();
  EXPECT_FALSE(button->activeSelf()) << "taken for today";
  // A day later the next reward is due, and the button returns without the map being opened again.
  world.date.Forward(24);
  world.rt.Step();
  EXPECT_TRUE(button->activeSelf());
}

}  // namespace
