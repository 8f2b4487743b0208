// The baby's state on the real hub: first run, time away, running decay, experience,
// coins, supplies, saving and restarting.
#include <cmath>

#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

// The date expectations in this file count from this instant, so a plain StartHub() has to start
// the clock at it. TryCreate gives an optional, which is dereferenced unchecked because the date
// is a valid constant.
const DateTime START = *DateTime::TryCreate(2026, 3, 2, 10, 0, 0);

// The order of the fields is the order used in every braced list below, so a reordering would
// silently change what the cases mean. DecayCase also points at these members.
struct Needs {
  int eat, bathroom, diaper, fun, sleep;
};

// Returns a copy, so a snapshot taken earlier keeps its numbers while the live values go on
// changing.
Needs NeedsOf(const CharacterValues& v) { return {v.EatPercent, v.BathroomPercent, v.DiaperPercent, v.FunPercent, v.SleepPercent}; }

void ExpectNeeds(const CharacterValues& v, const Needs& n) {
  EXPECT_EQ(v.EatPercent, n.eat);
  EXPECT_EQ(v.BathroomPercent, n.bathroom);
  EXPECT_EQ(v.DiaperPercent, n.diaper);
  EXPECT_EQ(v.FunPercent, n.fun);
  EXPECT_EQ(v.SleepPercent, n.sleep);
}

using CharacterValuesTest = HubTest;

// Nothing is saved before this start, so each number checked here is the default that loading
// falls back on.
TEST_F(CharacterValuesTest, FirstRunStartsFromTheDefaults) {
  StartHub();
  const CharacterValues& v = values();
  ExpectNeeds(v, {30, 40, 40, 30, 50});
  EXPECT_EQ(v.MilkCount, 4);
  EXPECT_EQ(v.Minus1MilkCount, 100);
  EXPECT_EQ(v.DiaperCount, 2);
  EXPECT_EQ(v.Coins, 30);
  EXPECT_EQ(v.level, 1);
  EXPECT_EQ(v.xpPercent, 0);
  EXPECT_EQ(v.characterName, "Bimbly");
  EXPECT_EQ(v.LastSelectedEyes, "tbabEyes_default");
  EXPECT_EQ(v.LastBuyedHatName, "Hat_Ribbon");
  EXPECT_EQ(v.LastBuyedShadesName, "");
  EXPECT_FALSE(v.SleepStatus);
  EXPECT_TRUE(v.AlreadyRun);
  EXPECT_TRUE(v.IsLoadPrefs);
  // The bonus room was last entered an hour before, the free card yesterday noon.
  EXPECT_EQ(v.lastEnteredInBonusRoom, START.AddHours(-1).ToString());
  // Date() drops the time of day: midnight of 2 March less 12 hours is noon of 1 March.
  EXPECT_EQ(v.lastOpenedCardDate, START.Date().AddHours(-12).ToString());
}

// One absence: the needs written before quitting and those expected after loading. A negative
// number of seconds means that the clock was set back.
struct AwayCase {
  const char* name;
  bool asleep;
  Needs before;
  double seconds;
  Needs after;
};

class AwayDecayTest : public HubTest, public ::testing::WithParamInterface<AwayCase> {};

// The needs are written straight into the fields and no save is called, so quitting has to store
// them. The second start sets the clock forward or back by the case's seconds, and loading applies
// the change. The sleep status must be set before the quit, as it decides which way sleep moves.
TEST_P(AwayDecayTest, NeedsFallForTheTimeAway) {
  const AwayCase& c = GetParam();
  StartHub();
  CharacterValues& v = values();
  v.EatPercent = c.before.eat;
  v.BathroomPercent = c.before.bathroom;
  v.DiaperPercent = c.before.diaper;
  v.FunPercent = c.before.fun;
  v.SleepPercent = c.before.sleep;
  v.SleepStatus = c.asleep;
  QuitHub();

  StartHub(START + TimeSpan::FromSeconds(c.seconds));
  ExpectNeeds(values(), c.after);
  EXPECT_EQ(values().SleepStatus, c.asleep);
}

// Asleep for an hour, sleep goes 20 + 120 = 140 and is cut to 100. With the clock an hour back it
// goes 50 - 120 and stops at 0, while cleanliness goes 50 + 13 = 63. Eating loses 60 in 3600 s,
// one point a minute, so 59 s is still short of its first step.
INSTANTIATE_TEST_SUITE_P(
    Hub, AwayDecayTest,
    ::testing::Values(
        // One hour: eat -60, cleanliness -13, diaper -36, fun -42, sleep -30 awake or +120 asleep.
        AwayCase{"OneHourAwake", false, {100, 100, 100, 100, 100}, 3600, {40, 87, 64, 58, 70}},
        AwayCase{"OneHourAsleep", true, {100, 100, 100, 100, 20}, 3600, {40, 87, 64, 58, 100}},
        AwayCase{"OneHourClampsAtZero", false, {30, 10, 20, 30, 20}, 3600, {0, 0, 0, 0, 0}},
        // Less than a whole step of any need changes nothing.
        AwayCase{"JustUnderOneMinute", false, {50, 50, 50, 50, 50}, 59, {50, 50, 50, 50, 50}},
        // A clock set back raises the needs, clamped at 100; a sleeping baby's sleep falls.
        AwayCase{"ClockBackOneHourAwake", false, {50, 50, 50, 50, 50}, -3601, {100, 63, 86, 92, 80}},
        AwayCase{"ClockBackOneHourAsleep", true, {50, 50, 50, 50, 50}, -3601, {100, 63, 86, 92, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecayCase {
  const char* name;
  double period;
  // A pointer to a member of Needs: the test applies it to each snapshot, so one test body serves
  // all the needs.
  int Needs::*need;
  int delta;
  bool asleep;
};

class RunningDecayTest : public HubTest, public ::testing::WithParamInterface<DecayCase> {};

// For eating the checks fall at about 49.9, 50.1 and 99.9 s of running time: unchanged, down by
// one, and still down by only one.
TEST_P(RunningDecayTest, ANeedChangesByOneAfterItsPeriod) {
  const DecayCase& c = GetParam();
  StartHub();
  CharacterValues& v = values();
  // 60 is far from both 0 and 100, so no clamp can hide a step in either direction.
  v.EatPercent = v.BathroomPercent = v.DiaperPercent = v.FunPercent = v.SleepPercent = 60;
  v.SleepStatus = c.asleep;
  const Needs before = NeedsOf(v);
  rt().Advance(c.period - 0.1);
  EXPECT_EQ(NeedsOf(v).*c.need, before.*c.need) << "changed before its period";
  rt().Advance(0.2);
  EXPECT_EQ(NeedsOf(v).*c.need, before.*c.need + c.delta);
  rt().Advance(c.period - 0.2);
  EXPECT_EQ(NeedsOf(v).*c.need, before.*c.need + c.delta) << "the overshoot is dropped, not carried";
}

// These periods apply while the hub runs and differ from the rates for time away: eating falls
// every 50 s here but once a minute when away, and a sleeping baby gains a point every 16 s here
// against 30 s away.
INSTANTIATE_TEST_SUITE_P(Hub, RunningDecayTest,
                         ::testing::Values(DecayCase{"Eat", 50, &Needs::eat, -1, false},
                                           DecayCase{"Cleanliness", 120, &Needs::bathroom, -1, false},
                                           DecayCase{"Diaper", 100, &Needs::diaper, -1, false},
                                           DecayCase{"Fun", 125, &Needs::fun, -1, false},
                                           DecayCase{"Sleep", 127, &Needs::sleep, -1, false},
                                           DecayCase{"SleepRisesWhileAsleep", 16, &Needs::sleep, +1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterValuesTest, ExperienceRaisesTheLevelAndOpensItsDialog) {
  struct Case {
    // 99 + 1 lands exactly on 100 and 95 + 10 goes past it to 105. Both must give one level, and
    // the 5 points over are not kept.
    int xp, add;
  } cases[] = {{99, 1}, {95, 10}};
  StartHub();
  for (const Case& c : cases) {
    CharacterValues& v = values();
    // The dialog opened by the case before must be gone, or the check at the end of this one would
    // pass on the old dialog.
    forms().HideFormFast();
    const int level = v.level;
    v.xpPercent = c.xp;
    v.UpdateXP(c.add);
    EXPECT_EQ(v.level, level + 1) << c.xp << "+" << c.add;
    EXPECT_EQ(v.xpPercent, 1) << "experience restarts at 1, the rest is lost";
    EXPECT_TRUE(FormShown(Forms::FORM_LEVEL_UP));
  }
}

TEST_F(CharacterValuesTest, NeedStepsGiveExperienceOnTheirMultiples) {
  StartHub();
  CharacterValues& v = values();
  // The step from 9 to 10 pays one point. Experience is 0 on a first run, so the totals below are
  // exact.
  v.EatPercent = 9;
  v.UpdateEatPercent(1, true);
  EXPECT_EQ(v.xpPercent, 1);
  v.FunPercent = 0;
  // A hundred single steps visit each value from 1 to 100, so the multiples of 24 are all met, and
  // 100 / 24 gives four of them.
  for (int i = 0; i < 100; ++i) v.UpdateFunPercent(1, true);
  EXPECT_EQ(v.xpPercent, 1 + 4) << "fun gives one point at 24, 48, 72 and 96";
  v.UpdateEatPercent(5, false);
  EXPECT_EQ(v.xpPercent, 5) << "falling needs give nothing";
}

TEST_F(CharacterValuesTest, CoinCounterRollsToTheExactPurse) {
  StartHub();
  CharacterValues& v = values();
  // The purse drops at once, 30 - 25 = 5, while the shown number stays at 30 and follows over the
  // next frames.
  v.UpdateCoins(25, false);
  EXPECT_EQ(v.Coins, 5);
  EXPECT_FLOAT_EQ(v.tempCoins.x, 30);
  EXPECT_TRUE(v.isCoinsProcessing);
  float last = v.tempCoins.x;
  rt().Step();
  // A frame lasts 1/60 s, so it covers a tenth of the gap: 30 - 25 * 0.1 = 27.5. The next one
  // takes a tenth of the 22.5 that remain, so the roll slows down as it nears 5.
  EXPECT_NEAR(v.tempCoins.x, 30 - 25 * (6.0f / 60), 1e-3) << "shown += (target - shown) * dt * 6";
  while (v.isCoinsProcessing) {
    rt().Step();
    EXPECT_LE(v.tempCoins.x, last);
    last = v.tempCoins.x;
  }
  EXPECT_NEAR(v.tempCoins.x, 5, 0.01);
}

TEST_F(CharacterValuesTest, SubtractingFromNothingOnlyLogs) {
  // Each row ties a counter to its own update method through member pointers, so the same steps
  // run for coins, milk and diapers.
  struct Case {
    const char* log;
    int CharacterValues::*field;
    void (CharacterValues::*update)(int, bool);
  } cases[] = {{"Sorry! No money", &CharacterValues::Coins, &CharacterValues::UpdateCoins},
               {"Sorry! No milk", &CharacterValues::MilkCount, &CharacterValues::UpdateMilkCount},
               {"Sorry! No diapers", &CharacterValues::DiaperCount, &CharacterValues::UpdateDiaperCount}};
  StartHub();
  for (const Case& c : cases) {
    CharacterValues& v = values();
    v.*c.field = 0;
    // Cleared for every case, so the message found below must come from this call.
    rt().ClearLogs();
    (v.*c.update)(3, false);
    EXPECT_EQ(v.*c.field, 0);
    EXPECT_TRUE(rt().LogContains(c.log)) << c.log;
  }
}

TEST_F(CharacterValuesTest, SaveIsRefusedWhileTheStoredLevelIsHigher) {
  StartHub();
  CharacterValues& v = values();
  // The stored level is now 5 while the running hub is still at level 1. The 777 coins mark the
  // stored data, so an overwrite would be seen.
  Prefs::SetInt(MainPrefs::PREF_LEVEL, 5);
  Prefs::SetInt(MainPrefs::PREF_COINS, 777);
  v.Coins = 12;
  v.SavePrefs();
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_COINS), 777);
  EXPECT_FALSE(Prefs::HasKey(MainPrefs::PREF_EAT_PERCENT)) << "nothing at all is written";
  // An equal level is enough to save: only a stored level above the current one blocks it.
  v.level = 5;
  v.SavePrefs();
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_COINS), 12);
}

TEST_F(CharacterValuesTest, StateSurvivesARestart) {
  StartHub();
  CharacterValues& v = values();
  v.UpdateCoins(70, true);
  v.UpdateMilkCount(2, true);
  v.level = 3;
  v.xpPercent = 42;
  v.SleepStatus = true;
  v.LastBuyedShadesName = "Shades_Star";
  // Quitting is what saves here; the test never calls SavePrefs itself.
  QuitHub();

  StartHub(START);
  // v referred to the hub that has been quit, so the restored state is read through a new
  // reference. The sums are 30 + 70 = 100 coins and 4 + 2 = 6 bottles.
  const CharacterValues& w = values();
  EXPECT_EQ(w.Coins, 100);
  EXPECT_EQ(w.MilkCount, 6);
  EXPECT_EQ(w.level, 3);
  EXPECT_EQ(w.xpPercent, 42);
  EXPECT_TRUE(w.SleepStatus);
  EXPECT_EQ(w.LastBuyedShadesName, "Shades_Star");
  EXPECT_TRUE(main().m_CharacterController->IsSleeping) << "a sleeping baby is put back to sleep at load";
}

TEST_F(CharacterValuesTest, FocusLossSavesAndRegainReloadsWithTheTimeAway) {
  StartHub();
  values().EatPercent = 90;
  rt().runtime().SetApplicationFocus(false);
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_EAT_PERCENT), 90);
  // Only the clock moves and no frame runs, so running decay has no part in the result: 600 s away
  // at one point a minute takes 90 to 80.
  engine::Clock::Advance(TimeSpan::FromMinutes(10));
  rt().runtime().SetApplicationFocus(true);
  EXPECT_EQ(values().EatPercent, 80);
}

TEST_F(CharacterValuesTest, BackKeyOpensTheExitDialogOnlyWhenNothingElseIsOpen) {
  StartHub();
  rt().PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(FormShown(Forms::FORM_EXIT));

  // The exit dialog counts as an open dialog too, so it is closed at once before the next case.
  forms().HideFormFast();
  forms().ShowForm(Forms::FORM_SHOP);
  rt().PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(FormShown(Forms::FORM_EXIT)) << "refused while a dialog is shown";

  forms().HideFormFast();
  switcher().OpenTheGame(GameSwitcher::GAME_TIC_TAC_TOE, false);
  // The switch to the game is completed in this frame; the key must come after it.
  rt().Step();
  rt().PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(FormShown(Forms::FORM_EXIT)) << "refused while a game is open";
}

TEST_F(CharacterValuesTest, FeedingUsesSipsThenABottle) {
  StartHub();
  CharacterValues& v = values();
  v.EatPercent = 0;
  // One bottle and a single sip left in the open one, so two sips are enough to reach the change
  // of bottle.
  v.MilkCount = 1;
  v.Minus1MilkCount = 1;
  for (int sip = 0; sip < 2; ++sip) {
    // Setting the timer by hand makes a sip due in the very next call, without running frames.
    // After two sips eating is at 2, the last bottle is used up and the sip counter stands at 100
    // again.
    v.timerIncreaseEat = 1;
    v.UpdateEatEvent();
  }
  EXPECT_EQ(v.EatPercent, 2);
  EXPECT_EQ(v.MilkCount, 0);
  EXPECT_EQ(v.Minus1MilkCount, 100);
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_MILK_BOTTLE_EMPTY);
}

}  // namespace
}  // namespace game::testing
