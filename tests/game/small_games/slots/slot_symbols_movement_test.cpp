// The slot machine opened from the hub's games dialog and spun by clicks, on a seeded
// random source: what each kind of spin pays, the reels' timing, and the machine kept
// across closing.
#include "game/small_games/slots/slot_symbols_movement.h"

#include <climits>
#include <string>

#include "../in_hub_game_fixture.h"
#include "engine/time/random.h"
#include "game/baby_home/events_manager.h"
#include "game/small_games/slots/pref_slots.h"

namespace game::testing {
namespace {

enum class Row { Forced, Natural, TwoOfThree };

class SlotsTest : public InHubGameTest {
 protected:
  SlotSymbolsMovement& Open() {
    StartHub();
    values().xpPercent = 0;
    Reopen();
    return machine();
  }
  void Reopen() { OpenFromGamesDialog(EventsManager::BUTTON_GAME_SLOTS, EventsManager::GAME_SLOTS); }
  SlotSymbolsMovement& machine() {
    return *switcher().games[EventsManager::GAME_SLOTS]->GetComponent<SlotSymbolsMovement>();
  }
  // One spin by the spin control, to its end.
  void SpinOnce() {
    ASSERT_TRUE(rt().Click(PrefSlots::BUTTON_SLOTS_SPIN));
    ASSERT_TRUE(rt().RunUntil([&] { return machine().isSpining; }, 1));
    ASSERT_TRUE(rt().RunUntil([&] { return !machine().isSpining; }, 3));
  }
  int EqualMiddleCells() {
    const SlotCells& c = machine().cells();
    if (c[1] == c[4] && c[4] == c[7]) return 3;
    return c[1] == c[4] || c[4] == c[7] || c[1] == c[7] ? 2 : 1;
  }
  bool SpinControlTakesTouches() { return machine().objSpinButton->GetComponent<engine::Image>()->raycastTarget; }
};

struct SpinCase {
  const char* name;
  int loseChanse;  // 1: every spin is forced; INT_MAX: practically none is
  Row wanted;
  int pay;
};

class SlotsSpinTest : public SlotsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SlotsSpinTest, EachSpinPaysTwoCoinsAndTwoPointsAtMostOnce) {
  const SpinCase& c = GetParam();
  Open();
  machine().loseChanse = c.loseChanse;
  engine::Random::InitState(2024);
  for (int spin = 0; spin < 600; ++spin) {
    const int coins = values().Coins;
    const int xp = values().xpPercent;
    const int reward = machine().rewardCount;
    SpinOnce();
    const bool row = EqualMiddleCells() == 3;
    // Every spin pays exactly when its middle row matches, and never twice.
    ASSERT_EQ(values().Coins - coins, row ? 2 : 0) << "spin " << spin;
    ASSERT_EQ(values().xpPercent - xp, row ? 2 : 0) << "spin " << spin;
    ASSERT_EQ(machine().rewardCount - reward, row ? 2 : 0);
    ASSERT_EQ(machine().objSlotsSelector->activeSelf(), row);
    ASSERT_EQ(machine().textReward->text, std::to_string(machine().rewardCount));
    values().xpPercent = 0;  // stays clear of a level-up
    const bool found = c.wanted == Row::TwoOfThree ? EqualMiddleCells() == 2 : row;
    if (!found) continue;
    EXPECT_EQ(values().Coins - coins, c.pay);
    return;
  }
  FAIL() << "no such spin in 600";
}

INSTANTIATE_TEST_SUITE_P(Seeded, SlotsSpinTest,
                         ::testing::Values(SpinCase{"ForcedWinPaysOnce", 1, Row::Forced, 2},
                                           SpinCase{"NaturalWinPaysOnce", INT_MAX, Row::Natural, 2},
                                           SpinCase{"TwoOfThreePaysNothing", INT_MAX, Row::TwoOfThree, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotsTest, OnlyAForcedWinShowsTheTenthSymbol) {
  Open();
  engine::Random::InitState(77);
  bool tenth = false;
  for (int spin = 0; spin < 400 && !tenth; ++spin) {
    SpinOnce();
    for (int cell = 0; cell < 9; ++cell) {
      const int symbol = machine().cells()[cell];
      if (symbol != 9) continue;
      EXPECT_EQ(EqualMiddleCells(), 3) << "the star comes only with a forced row";
      EXPECT_TRUE(cell == 1 || cell == 4 || cell == 7);
      tenth = true;
    }
    values().xpPercent = 0;
  }
  EXPECT_TRUE(tenth);
}

TEST_F(SlotsTest, ASpinStepsAboutEveryTenthOfASecondForTwoSecondsWithTheControlLocked) {
  Open();
  const SlotCells start = machine().cells();
  EXPECT_EQ(start, machine().firstSymbols) << "the scene's symbols show until the first step";
  ASSERT_TRUE(rt().Click(PrefSlots::BUTTON_SLOTS_SPIN));
  ASSERT_TRUE(rt().RunUntil([&] { return machine().isSpining; }, 1));
  EXPECT_FALSE(SpinControlTakesTouches());
  EXPECT_EQ(machine().objSpinButton->GetComponent<engine::Image>()->sprite,
            machine().buttonType[SlotSymbolsMovement::BUTTON_SPINNING]);

  int steps = 0;
  SlotCells last = machine().cells();
  while (machine().isSpining) {
    rt().Step();
    // A step moves the middle cells down: the previous entry cell's symbol is now in the middle.
    const SlotCells now = machine().cells();
    if (now[2] == last[1] && now[1] == last[0] && now[5] == last[4] && now != last) ++steps;
    last = now;
  }
  // 2 s at 60 frames a second, a step once more than 0.1 s has gathered: every 6th or 7th frame.
  EXPECT_GE(steps, 16);
  EXPECT_LE(steps, 20);
  EXPECT_TRUE(SpinControlTakesTouches());
  EXPECT_EQ(machine().objSpinButton->GetComponent<engine::Image>()->sprite,
            machine().buttonType[SlotSymbolsMovement::BUTTON_IDLE]);
  for (int cell = 0; cell < 9; ++cell) {
    const int symbol = machine().cells()[cell];
    EXPECT_EQ(machine().symbols[cell]->sprite, machine().symbolsTextures[symbol]) << "cell " << cell;
    EXPECT_EQ(machine().symbols[cell]->gameObject()->name, std::to_string(cell));
  }
}

TEST_F(SlotsTest, CloseAsksForAnInterstitialAtTheClickAndAPendingSpinIsDropped) {
  Open();
  const long clicks = Played("ui_click");
  ASSERT_TRUE(rt().Click(PrefSlots::BUTTON_SLOTS_SPIN));
  ASSERT_TRUE(rt().Click(PrefSlots::SLOTS_X));  // while the spin control's animation plays
  EXPECT_EQ(Played("ui_click"), clicks + 2);
  rt().Advance(0.6);
  EXPECT_FALSE(switcher().games[EventsManager::GAME_SLOTS]->activeSelf());
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_FALSE(machine().isSpining) << "only the last control pressed acts";
  EXPECT_EQ(InterstitialsShown(), 0);
  // A second from the click, not from the close after the click animation.
  rt().Advance(0.45);
  EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(SlotsTest, ASpinRunningAtTheCloseGoesOnWhenReopenedAndTheCounterKeepsGrowing) {
  Open();
  machine().loseChanse = 1;
  SpinOnce();
  ASSERT_EQ(machine().rewardCount, 2);
  ASSERT_TRUE(rt().Click(PrefSlots::BUTTON_SLOTS_SPIN));
  ASSERT_TRUE(rt().RunUntil([&] { return machine().isSpining; }, 1));
  rt().Advance(0.5);
  ClickAndWait(PrefSlots::SLOTS_X);
  ASSERT_FALSE(switcher().games[EventsManager::GAME_SLOTS]->activeSelf());
  const float timer = machine().spinTimer;
  rt().Advance(3);
  EXPECT_TRUE(machine().isSpining) << "updates stop while the tree is off";
  EXPECT_FLOAT_EQ(machine().spinTimer, timer);

  Reopen();
  ASSERT_TRUE(rt().RunUntil([&] { return !machine().isSpining; }, 2));
  EXPECT_EQ(machine().rewardCount, 4);
  EXPECT_EQ(machine().textReward->text, "4");
}

}  // namespace
}  // namespace game::testing
