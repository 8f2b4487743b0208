// The economy's least form: lives read from the store when the scene starts, written
// through at every change; boost stock spent without a floor; delayed calls that end
// with their object.
#include "game/match3_meta/init_script_m3.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"

namespace {

InitScriptM3* MakeEconomy() { return engine::GameObject::Create("InitScript")->AddComponent<InitScriptM3>(); }

TEST(InitScriptM3Test, LivesComeFromTheStoreAndStayWithinTheCap) {
  engine::TestRuntime rt;
  engine::Prefs::SetInt("Lifes", 4);
  engine::Prefs::SetString("DateOfExit", "2026-03-01 09:00:00");
  InitScriptM3* economy = MakeEconomy();
  EXPECT_EQ(InitScriptM3::Instance.get(), economy);
  EXPECT_EQ(InitScriptM3::lifes, 4);
  EXPECT_EQ(InitScriptM3::DateOfExit.value(), "2026-03-01 09:00:00");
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
  options.dataDir = std::filesystem::temp_directory_path() / ("m3-economy-" + std::to_string(::getpid()));
  {
    engine::TestRuntime rt(options);
    MakeEconomy()->AddLife(2);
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
  economy->delayedCall(0.2f, nullptr);
  rt.Advance(0.1);
  EXPECT_EQ(calls, 0);
  rt.Advance(0.15);
  EXPECT_EQ(calls, 1);
  economy->delayedCall(0.2f, [&calls] { ++calls; });
  economy->gameObject()->SetActive(false);
  rt.Advance(0.5);
  economy->gameObject()->SetActive(true);
  rt.Advance(0.5);
  EXPECT_EQ(calls, 1);
}

TEST(InitScriptM3Test, AVideosGemRewardIsAddedToTheStoredBalance) {
  engine::TestRuntime rt;
  engine::Prefs::SetInt("Gems", 7);
  InitScriptM3* economy = MakeEconomy();
  game::Match3EconomyRewardTarget* target = economy;
  target->ShowGemsReward(target->RewardedGems());
  EXPECT_EQ(InitScriptM3::Gems, 12);
  EXPECT_EQ(engine::Prefs::GetInt("Gems"), 12);
}

}  // namespace
