// The daily free card and the two clocks on the fixed clock: when a card is ready, what
// it gives, what the clocks show, and that nothing pays twice or is lost.
#include <cstdio>

#include "engine/prefs/prefs.h"
#include "game/baby_home/bonus_room_timer.h"
#include "game/baby_home/card_names.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/free_card_timer.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/shop_manager.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

// A time in March 2026. The optional is dereferenced unchecked, so only valid days and hours may
// be passed.
DateTime At(int day, int hour, int minute = 0) { return *DateTime::TryCreate(2026, 3, day, hour, minute, 0); }

// Seconds a clock text "HH:MM:SS" shows; -1 for any other text.
int ClockSeconds(const std::string& text) {
  int h, m, s;
  char tail;
  // The extra %c catches anything after the seconds: a clean text fills three fields, a trailing
  // character makes it four. The length check refuses unpadded texts. "05:03:09" gives 18000 + 180
  // + 9 = 18189.
  if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3) return -1;
  return h * 3600 + m * 60 + s;
}

// The wall clock moves on with every frame: a clock text is right within a few seconds.
void ExpectClockNear(const std::string& text, int seconds) {
  EXPECT_NEAR(ClockSeconds(text), seconds, 3) << text;
}

// The helpers go through main() on every call and keep no pointers, because some tests quit the
// hub and load another one halfway.
class FreeCardTest : public HubTest {
 protected:
  FreeCardManager& card() { return *main().m_FreeCardManager; }
  IndicatorSystem& indicators() { return *main().m_IndicatorSystem; }
  std::string FreeCardClock() { return main().m_FreeCardTimer->text->text; }
  // Returns false if the dialog never shows, so callers wrap it in ASSERT_TRUE and stop there.
  bool OpenShop() {
    if (!ClickUntil(MainPrefs::BUTTON_SHOP, [this] { return FormShown(Forms::FORM_SHOP); })) return false;
    rt().Advance(0.3);
    return true;
  }
  bool CardShown() { return card().freeCardGUI->activeSelf(); }
  // Turns the shown card and closes it once it may be closed.
  void TurnAndClose() {
    // The first click turns the card, the second comes too early and must be ignored, and the
    // third, after the exit delay, closes it. A failed ASSERT leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_OPEN_FREE_CARD));
    ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_CARD_BACKGROUND));
    rt().Step();
    EXPECT_TRUE(CardShown()) << "not closable before 1.3 s";
    rt().Advance(FreeCardManager::EXIT_DELAY + 0.1);
    ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_CARD_BACKGROUND));
    rt().Step();
  }
  // Marks the styles as owned directly in the prefs, so the runtime must be started first; the
  // tests call it before LoadHub. The coins card is left out because it is no style to own.
  void OwnEveryStyle() {
    for (const char* name : CardNames::ARRAY_OF_ALL_CARDS)
      if (std::string(name) != FreeCardManager::CARD_NAME_COINS) Prefs::SetInt(name, 1);
  }
};

TEST_F(FreeCardTest, TheCardOverSeveralDays) {
  // A first run before noon: the card date defaults to yesterday noon, so no card yet.
  StartHub(At(2, 10));
  ASSERT_TRUE(OpenShop());
  EXPECT_FALSE(indicators().indicatorFreeCard->activeSelf());
  // The clock counts to midnight, 14 hours from 10:00, although this first card is ready at noon,
  // 24 hours after its default date.
  ExpectClockNear(FreeCardClock(), 14 * 3600);
  const std::string before = FreeCardClock();
  rt().Advance(2.5);
  EXPECT_NE(FreeCardClock(), before) << "redrawn every second while the shop is open";
  EXPECT_TRUE(main().m_FreeCardTimer->IsTimerStarted) << "hours left: the clock keeps running";
  // With no card ready the click must do nothing; the half second gives a wrongly opened card time
  // to appear.
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_FREE_CARD));
  rt().Advance(0.5);
  EXPECT_FALSE(CardShown());

  // Noon: the minute check finds the card.
  engine::Clock::SetFixed(At(2, 12, 0));
  // One second more than the minute between checks, so a check is sure to fall inside.
  rt().Advance(61);
  EXPECT_TRUE(indicators().indicatorShop->activeSelf());
  rt().Advance(1.5);
  EXPECT_TRUE(indicators().indicatorFreeCard->activeSelf());
  EXPECT_EQ(FreeCardClock(), IndicatorSystem::TEXT_FREE_CARD);
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_FREE_CARD));
  ASSERT_TRUE(rt().RunUntil([this] { return CardShown(); }, 1));
  rt().Advance(0.6);
  EXPECT_FALSE(FormShown(Forms::FORM_SHOP)) << "the card replaces the shop";
  // The start of the day is stored, not the time the card was taken just after noon, so the next
  // card is due at midnight and not at noon again.
  EXPECT_EQ(Prefs::GetString(MainPrefs::PREF_LAST_OPENED_CARD_DATE, ""), "2026-03-02 00:00:00");
  TurnAndClose();
  EXPECT_FALSE(CardShown());

  // Taken, back in the shop: the next one waits for midnight.
  EXPECT_TRUE(FormShown(Forms::FORM_SHOP));
  engine::Clock::SetFixed(At(2, 23, 59));
  rt().Advance(1.2);
  // 23 hours and 59 minutes after the stored midnight is still less than a day.
  EXPECT_FALSE(indicators().CheckFor1DayPassed());
  ExpectClockNear(FreeCardClock(), 60);
  engine::Clock::SetFixed(At(3, 0, 0));
  rt().Advance(1.5);
  EXPECT_EQ(FreeCardClock(), IndicatorSystem::TEXT_FREE_CARD) << "the clock stops at midnight";
  EXPECT_FALSE(main().m_FreeCardTimer->IsTimerStarted);
  EXPECT_TRUE(indicators().indicatorFreeCard->activeSelf());

  // The clock set back a day makes it ready at once, as it always has.
  engine::Clock::SetFixed(At(1, 0));
  // The time is now a whole day before the stored 2 March 00:00, and that negative distance must
  // count as a day passed as well.
  EXPECT_TRUE(indicators().CheckFor1DayPassed());
}

TEST_F(FreeCardTest, WhatACardGives) {
  struct Case {
    const char* name;
    bool ownEverything;
    int coins;
  } cases[] = {
      // Every draw is then a duplicate or a coins card: 15, paid once.
      {"a duplicate or coins", true, FreeCardManager::COINS_CARD_VALUE},
      {"a new style or coins", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hub is quit before the folder is deleted, so that nothing it saves on the way out
    // reaches the new case, which starts from empty prefs.
    QuitHub();
    std::filesystem::remove_all(dataDir_);
    StartRuntime(At(2, 13));
    // The styles must be in the prefs before the hub loads, but the prefs need the running
    // runtime.
    if (c.ownEverything) OwnEveryStyle();
    LoadHub();
    const int coins = values().Coins;
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_FREE_CARD));
    ASSERT_TRUE(rt().RunUntil([this] { return CardShown(); }, 1));
    // Both are copied now, because closing a duplicate puts the coins card in its place and
    // changes cardName.
    const std::string drawn = card().cardName;
    const bool duplicate = card().duplicate;
    TurnAndClose();
    if (duplicate) {
      EXPECT_TRUE(CardShown()) << "a coins card replaces the duplicate";
      EXPECT_EQ(card().cardName, FreeCardManager::CARD_NAME_COINS);
      TurnAndClose();
    }
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(FormShown(Forms::FORM_SHOP)) << "back to the shop";
    // The checks follow whatever was drawn. From the first-run purse of 30, a coins card or a
    // duplicate must end at 45; a duplicate paid on both closings would give 60.
    if (drawn == FreeCardManager::CARD_NAME_COINS || duplicate) {
      EXPECT_EQ(values().Coins, coins + FreeCardManager::COINS_CARD_VALUE) << drawn;
    } else {
      EXPECT_EQ(values().Coins, coins) << drawn;
      EXPECT_EQ(Prefs::GetInt(drawn, 0), 1);
      // A new style leaves two entries: its name alone marks it as owned, and its name with the
      // indicator text appended marks it as new.
      EXPECT_EQ(Prefs::GetInt(drawn + MainPrefs::INDICATOR_PREFIX, 0), 1);
      // rfind from position 0 can only match at the start, so this tests whether the name begins
      // with the bathroom prefix.
      const bool bath = drawn.rfind(FreeCardManager::CARD_PREFIX_BATHROOM, 0) == 0;
      EXPECT_EQ(indicators().indicatorBathStyle->activeSelf(), bath);
      EXPECT_EQ(indicators().indicatorPlayroom->activeSelf(), !bath);
    }
  }
}

TEST_F(FreeCardTest, QuittingWhileTheCardShowsLosesNothing) {
  StartRuntime(At(2, 13));
  // With all styles owned any draw is worth the coins value, so the sum after the restart does not
  // depend on the card.
  OwnEveryStyle();
  LoadHub();
  const int coins = values().Coins;
  ASSERT_TRUE(OpenShop());
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_FREE_CARD));
  ASSERT_TRUE(rt().RunUntil([this] { return CardShown(); }, 1));
  QuitHub();
  StartHub(At(2, 14));
  // The card was never turned or closed, yet its coins are there after the restart, once, and the
  // day stays used up.
  EXPECT_EQ(values().Coins, coins + FreeCardManager::COINS_CARD_VALUE);
  EXPECT_FALSE(main().m_IndicatorSystem->CheckFor1DayPassed()) << "the day's card was taken";
}

TEST_F(FreeCardTest, ClockTexts) {
  struct Case {
    TimeSpan remaining;
    const char* text;
  } cases[] = {
      {TimeSpan::FromSeconds(5 * 3600 + 3 * 60 + 9), "05:03:09"},
      {TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59), "23:59:59"},
      {TimeSpan::FromSeconds(10 * 3600 + 10 * 60 + 10), "10:10:10"},
      {TimeSpan::FromSeconds(-75), "00:00:00"},
  };
  // Each part is padded to two digits, and a time already past shows zeros instead of a minus
  // sign.
  for (const Case& c : cases) EXPECT_EQ(CountdownClock::Format(c.remaining), c.text);
}

TEST_F(FreeCardTest, TheBonusRoomClock) {
  StartHub(At(2, 13));
  EXPECT_TRUE(OpenGamesDialog());
  EXPECT_EQ(main().m_BonusRoomTimer->text->text, IndicatorSystem::TEXT_BONUS_ROOM) << "an hour since the default date";
  EXPECT_TRUE(main().m_IndicatorSystem->indicatorBonusRoom->activeSelf());
  gamesManager().HideAllGames();

  // Counts as an entry at about 13:00, so at 13:20 there are 40 of the 60 minutes left.
  values().ResetDateTimeInBonusRoom();
  engine::Clock::SetFixed(At(2, 13, 20));
  EXPECT_TRUE(OpenGamesDialog());
  ExpectClockNear(main().m_BonusRoomTimer->text->text, 40 * 60);
  EXPECT_FALSE(main().m_IndicatorSystem->indicatorBonusRoom->activeSelf());
  engine::Clock::SetFixed(At(2, 14, 0));
  // The dialog stays open: the clock itself must notice the full hour and switch on the markers.
  rt().Advance(1.5);
  EXPECT_EQ(main().m_BonusRoomTimer->text->text, IndicatorSystem::TEXT_BONUS_ROOM);
  EXPECT_TRUE(main().m_IndicatorSystem->indicatorBonusRoom->activeSelf());
  EXPECT_TRUE(main().m_IndicatorSystem->indicatorGames->activeSelf());
}

}  // namespace
}  // namespace game::testing
