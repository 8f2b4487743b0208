// The economy: the first launch's defaults, balances read from the store when the scene
// starts and written through at every change, the exit stored on the way out; boost
// stock spent without a floor; delayed calls that end with their object.
#include "game/match3_meta/init_script_m3.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"

namespace {

// Balances load while the component is being added, so a key that a test wants read must be in the
// store before this call.
InitScriptM3* MakeEconomy() { return engine::GameObject::Create("InitScript")->AddComponent<InitScriptM3>(); }

// A store that has seen its first launch.
void Launched() { engine::Prefs::SetInt("Lauched", 1); }

TEST(InitScriptM3Test, TheFirstLaunchGivesItsDefaultsAndSavesThem) {
  engine::TestRuntime rt;
  // The 3 is there to be overwritten: with no "Lauched" key, start-up ignores the stored gems and
  // writes 20 over them.
  engine::Prefs::SetInt("Gems", 3);
  MakeEconomy();
  EXPECT_EQ(InitScriptM3::lifes, 5);
  EXPECT_EQ(InitScriptM3::Gems, 20);
  for (auto [key, value] : {std::pair{"Lifes", 5}, {"Gems", 20}, {"Music", 1}, {"Sound", 1}, {"Lauched", 1}})
    EXPECT_EQ(engine::Prefs::GetInt(key), value) << key;
  // A later start keeps what is stored.
  engine::Prefs::SetInt("Gems", 3);
  // "Lauched" is now 1, so this second start takes the branch that reads the store, and the 3
  // survives.
  MakeEconomy();
  EXPECT_EQ(InitScriptM3::Gems, 3);
}

TEST(InitScriptM3Test, ClampsAndKeys) {
  engine::TestRuntime rt;
  Launched();
  // Two above the cap of 5, so the load has to cut it, and the cut value must also reach the
  // store.
  engine::Prefs::SetInt("Lifes", 7);
  InitScriptM3* economy = MakeEconomy();
  EXPECT_EQ(economy->GetLife(), 5);
  EXPECT_EQ(engine::Prefs::GetInt("Lifes"), 5);
  // Lives stop at 0 when spent, unlike the boosts further down.
  InitScriptM3::lifes = 0;
  economy->SpendLife(1);
  EXPECT_EQ(InitScriptM3::lifes, 0);
  // The number is padded to three digits but never cut: 7 becomes 007, while 1234 keeps all four
  // digits and so its own key.
  EXPECT_EQ(InitScriptM3::GetLevelKey(7), "Level.007.StarsCount");
  EXPECT_EQ(InitScriptM3::GetLevelKey(123), "Level.123.StarsCount");
  EXPECT_EQ(InitScriptM3::GetLevelKey(1234), "Level.1234.StarsCount");
  EXPECT_FLOAT_EQ(economy->LifePeriod(), 960);
}

TEST(InitScriptM3Test, SwitchingOffStoresTheExitAndAPauseKeepsAStoppedTimer) {
  engine::TestRuntime rt;
  Launched();
  InitScriptM3* economy = MakeEconomy();
  // Written after start-up so that the store (300) and the static timer (0) differ; whichever
  // value is read back tells whether the pause wrote anything.
  engine::Prefs::SetFloat("RestLifeTimer", 300);
  InitScriptM3::RestLifeTimer = 0;
  economy->OnApplicationPause(true);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("RestLifeTimer"), 300) << "a timer of 0 is not stored on pause";
  InitScriptM3::lifes = 3;
  // Deactivating the object takes the exit path, which stores the timer even at 0, along with the
  // 3 lives that were only assigned to the static.
  economy->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("RestLifeTimer"), 0);
  EXPECT_EQ(engine::Prefs::GetInt("Lifes"), 3);
}

TEST(InitScriptM3Test, LivesComeFromTheStoreAndStayWithinTheCap) {
  engine::TestRuntime rt;
  Launched();
  engine::Prefs::SetInt("Lifes", 4);
  engine::Prefs::SetString("DateOfExit", "2026-03-01 09:00:00");
  InitScriptM3* economy = MakeEconomy();
  EXPECT_EQ(InitScriptM3::Instance.get(), economy);
  EXPECT_EQ(InitScriptM3::lifes, 4);
  EXPECT_EQ(InitScriptM3::DateOfExit.value(), "2026-03-01 09:00:00");
  // 4 + 3 would be 7; both the static and the store end at 5.
  economy->AddLife(3);
  EXPECT_EQ(InitScriptM3::lifes, 5);
  EXPECT_EQ(engine::Prefs::GetInt("Lifes"), 5);
  InitScriptM3::lifes = 1;
  economy->RestoreLifes();
  EXPECT_EQ(InitScriptM3::lifes, economy->CapOfLife);
  EXPECT_EQ(engine::Prefs::GetInt("Lifes"), economy->CapOfLife);
}

TEST(InitScriptM3Test, LivesSurviveARestartOnTheSameData) {
  engine::TestRuntime::Options options;
  // The process id keeps test processes running side by side out of each other's data.
  options.dataDir = std::filesystem::temp_directory_path() / ("m3-economy-" + std::to_string(::getpid()));
  {
    // The inner scope destroys this runtime before the second one opens the same directory.
    engine::TestRuntime rt(options);
    Launched();
    InitScriptM3::lifes = 0;
    MakeEconomy();
    // Zeroed again after start-up, so that AddLife(2) ends at exactly 2 whatever was loaded.
    InitScriptM3::lifes = 0;
    InitScriptM3::Instance->AddLife(2);
  }
  {
    engine::TestRuntime rt(options);
    MakeEconomy();
    EXPECT_EQ(InitScriptM3::lifes, 2);
  }
  std::filesystem::remove_all(options.dataDir);
}

TEST(InitScriptM3Test, SpendingABoostHasNoFloor) {
  engine::TestRuntime rt;
  InitScriptM3* economy = MakeEconomy();
  // Set after start-up; two spends take it from 1 through 0 to -1, and the other boost's key is
  // untouched.
  engine::Prefs::SetInt("Stripes", 1);
  economy->SpendBoost(BoostType::Stripes);
  economy->SpendBoost(BoostType::Stripes);
  EXPECT_EQ(engine::Prefs::GetInt("Stripes"), -1);
  EXPECT_EQ(engine::Prefs::GetInt("Packages"), 0);
}

TEST(InitScriptM3Test, ADelayedCallWaitsGameTimeAndEndsWithItsObject) {
  engine::TestRuntime rt;
  InitScriptM3* economy = MakeEconomy();
  int calls = 0;
  economy->delayedCall(0.2f, [&calls] { ++calls; });
  // An empty callback is accepted and must pass its due time without a crash.
  economy->delayedCall(0.2f, nullptr);
  rt.Advance(0.1);
  EXPECT_EQ(calls, 0);
  // 0.1 + 0.15 = 0.25 s, just past the delay of 0.2 s.
  rt.Advance(0.15);
  EXPECT_EQ(calls, 1);
  economy->delayedCall(0.2f, [&calls] { ++calls; });
  // Deactivation drops the waiting call for good: reactivating the object and waiting past the
  // delay does not bring it back, so the count stays at 1.
  economy->gameObject()->SetActive(false);
  rt.Advance(0.5);
  economy->gameObject()->SetActive(true);
  rt.Advance(0.5);
  EXPECT_EQ(calls, 1);
}

TEST(InitScriptM3Test, AVideosGemRewardIsAddedToTheStoredBalance) {
  engine::TestRuntime rt;
  Launched();
  engine::Prefs::SetInt("Gems", 7);
  InitScriptM3* economy = MakeEconomy();
  game::Match3EconomyRewardTarget* target = economy;
  target->ShowGemsReward(target->RewardedGems());
  // The stored 7 plus a reward of 5, in the static and in the store alike.
  EXPECT_EQ(InitScriptM3::Gems, 12);
  EXPECT_EQ(engine::Prefs::GetInt("Gems"), 12);
}

}  // namespace
