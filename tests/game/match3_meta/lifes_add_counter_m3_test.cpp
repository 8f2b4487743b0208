// The lives label counts the time away once, by the server date, and then runs with the
// frames; the exit stored on the way out is the date of leaving, not of the fetch.
#include "game/match3_meta/lifes_add_counter_m3.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "engine/resources/settings.h"
#include "engine/time/clock.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/server_time_m3.h"

namespace {

// Lives stored, an exit `awaySeconds` before the server date, then the economy and its label.
struct ClockWorld {
  ClockWorld(int lives, double awaySeconds) {
    // No server listens: the device's (test) clock is the date.
    engine::Settings::Set(ServerTimeM3::HOST_SETTING, "http://127.0.0.1:1");
    server = engine::GameObject::Create("ServerTime")->AddComponent<ServerTimeM3>();
    while (!server->dateReceived) {
      rt.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::Prefs::SetInt("Lauched", 1);
    engine::Prefs::SetInt("Lifes", lives);
    engine::Prefs::SetString("DateOfExit", server->Now().AddSeconds(-awaySeconds).ToString());
    economy = engine::GameObject::Create("InitScript")->AddComponent<InitScriptM3>();
    engine::Text* text = engine::GameObject::Create("Lifes")->AddComponent<engine::Text>();
    label = text->gameObject()->AddComponent<LIFESAddCounterM3>();
  }
  engine::TestRuntime rt;
  ServerTimeM3* server = nullptr;
  InitScriptM3* economy = nullptr;
  LIFESAddCounterM3* label = nullptr;
};

TEST(LifesAddCounterM3Test, TheTimeAwayCountsOnceAndTheClockRunsOn) {
  ClockWorld world(2, 2000);
  world.rt.Step();
  EXPECT_EQ(InitScriptM3::lifes, 4);
  EXPECT_EQ(engine::Prefs::GetInt("Lifes"), 4);
  EXPECT_TRUE(world.label->startTimer);
  EXPECT_NEAR(InitScriptM3::RestLifeTimer, 880, 1);
  EXPECT_EQ(world.label->text->text.substr(0, 3), "14:");
  // Shown again, the label looks at the absence again: nothing more is due.
  world.label->gameObject()->SetActive(false);
  world.label->gameObject()->SetActive(true);
  world.rt.Step();
  EXPECT_EQ(InitScriptM3::lifes, 4);
  world.rt.Advance(880);
  EXPECT_EQ(InitScriptM3::lifes, 5);
  world.rt.Step();
  EXPECT_EQ(world.label->text->text, "   Full");
}

TEST(LifesAddCounterM3Test, TheExitStoredIsTheMomentOfLeaving) {
  ClockWorld world(5, 0);
  world.rt.Advance(600);
  world.economy->gameObject()->SetActive(false);
  const auto stored = engine::DateTime::Parse(engine::Prefs::GetString("DateOfExit"));
  ASSERT_TRUE(stored);
  EXPECT_NEAR((*stored - engine::Clock::Now()).TotalSeconds(), 0, 2);
}

TEST(LifesAddCounterM3Test, AClockPutBackGivesNoLifeAndNoLongerWait) {
  ClockWorld world(3, -7200);
  InitScriptM3::RestLifeTimer = 100;
  world.rt.Step();
  EXPECT_EQ(InitScriptM3::lifes, 3);
  EXPECT_NEAR(InitScriptM3::RestLifeTimer, 100, 1);
}

}  // namespace
