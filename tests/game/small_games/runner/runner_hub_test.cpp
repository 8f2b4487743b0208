// The runner with the hub: opened from the games dialog, paying the baby every 30 points,
// and the ways home, which always let time run again.
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "runner_fixture.h"

namespace game::testing {
namespace {

class RunnerHubTest : public RunnerTest {
 protected:
  // Waits for the runner's controller to exist instead of counting frames, then gives the new
  // scene two more frames before a test looks at it.
  void OpenRunnerFromHub() {
    StartHub();
    ASSERT_TRUE(OpenGamesDialog());
    ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_SNAKE, [] { return runner::GameController::Instance.get(); }));
    rt().Step(2);
  }
};

TEST_F(RunnerHubTest, OpenedFromTheHubItTakesTheLoadingScreenDownAndPaysEveryThirtyPoints) {
  OpenRunnerFromHub();
  EXPECT_FALSE(LoadingShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the opening holds time";
  // The hub has its own coins and experience, so payments are measured as differences from these
  // values.
  const int coins = values().Coins;
  const int xp = values().xpPercent;
  for (int i = 0; i < 29; ++i) score().AddScore(1);
  EXPECT_EQ(values().Coins, coins) << "29 points pay nothing";
  EXPECT_EQ(score().textMilk->text, "0");
  score().AddScore(1);
  EXPECT_EQ(values().Coins, coins + 4);
  EXPECT_EQ(values().xpPercent, xp + 4);
  EXPECT_EQ(score().textMilk->text, "4");
  EXPECT_EQ(score().textScore->text, "Score: 30");
  // Sixty more points take the score from 30 to 90 and pass two further thresholds: 4 + 4 + 4
  // makes the 12 coins expected below.
  for (int i = 0; i < 60; ++i) score().AddScore(1);
  EXPECT_EQ(values().Coins, coins + 12) << "and again at 60 and 90";
  EXPECT_EQ(score().textFormMilk->text, "12");
}

TEST_F(RunnerHubTest, HomeFromTheOpeningGoesBackAndLetsTimeRun) {
  OpenRunnerFromHub();
  // The wait ends when the hub no longer counts a small game as opened. The two frames stepped
  // below let the unloading finish before the scene is looked up.
  ASSERT_TRUE(ClickUntil(runner::EventManagerSnake::BUTTON_GAME_SNAKE_X, [this] { return !switcher().IsSmallGameOpened; }));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  rt().Step(2);
  EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(GameScenes::SCENE_SNAKE), nullptr);
  EXPECT_TRUE(OpenGamesDialog()) << "the hub runs and takes presses";
}

TEST_F(RunnerHubTest, ANewGameFromTheFormReloadsTheRunnerNextToTheHub) {
  OpenRunnerFromHub();
  // Goes straight to the game over form through the controller, since only the reload matters
  // here.
  runner::GameController::Instance->StartGame();
  runner::GameController::Instance->ShowGameOver(true);
  const int old = snake().GetInstanceID();
  ASSERT_TRUE(rt().Click(runner::EventManagerSnake::BUTTON_SNAKE_NEW_GAME));
  // The chain's instance may be empty while the scene is exchanged, so it is tested before its ID
  // is read. A different ID shows that the chain is a new object.
  ASSERT_TRUE(rt().RunUntil([&] { return runner::BallSnake::Instance && snake().GetInstanceID() != old; }, 3));
  // A reload that replaced all scenes would leave one, and a runner that was not unloaded would
  // make three.
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "one hub, one runner";
  EXPECT_TRUE(switcher().IsSmallGameOpened);
}

// Uses the plain runner fixture, so no hub is open to receive the payment, yet the runner's own
// count still goes from 0 to 4.
TEST_F(RunnerTest, AloneNothingIsPaidButItsOwnCoinCountRises) {
  LoadRunnerAlone();
  for (int i = 0; i < 30; ++i) score().AddScore(1);
  EXPECT_EQ(score().coin, 4);
  EXPECT_EQ(score().textMilk->text, "4");
  // Leaving out the first letter matches both "Error" and "error".
  EXPECT_FALSE(rt().LogContains("rror"));
}

TEST_F(RunnerTest, TimeRunsAgainHoweverTheSceneIsLeft) {
  // Unloaded from the opening by anything but its own home control, the scene used to
  // leave the whole app (the hub with it) frozen.
  StartRuntime();
  rt().LoadScene(GameScenes::SCENE_MAIN);
  engine::SceneManager::LoadScene(GameScenes::SCENE_SNAKE, engine::LoadSceneMode::Additive);
  rt().Step(2);
  // Time must be standing still at this point, or the final check would pass without the unload
  // having done anything.
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // Goes past the runner's own controls, so the time scale, which is global and outlives a scene,
  // has to be restored by the scene's teardown.
  engine::SceneManager::UnloadScene(GameScenes::SCENE_SNAKE);
  rt().Step(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace game::testing
