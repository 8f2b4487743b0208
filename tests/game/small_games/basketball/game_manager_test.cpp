// The basketball game played through its controls: the menu, the time and score modes,
// levels, game over with the best score, pause, and the pay to the baby.
#include "basketball_fixture.h"
#include "engine/prefs/prefs.h"
#include "platform/device/simulated_device.h"

namespace game::testing {
namespace {

using basketball::GameManager;

class BasketballGameTest : public BasketballTest {
 protected:
  // The game's flow alone: launched balls neither score nor miss; the tests say when.
  void QuietCourt() {
    // The floor carries the trigger that reports misses, so switching it off keeps falling balls
    // from ending a game. Moving the basket far to the side keeps launched balls from scoring.
    rt().Find("Floor")->SetActive(false);
    basket().transform()->SetPosition({20, 3, 0});
  }
  // Raising the event directly skips the hoop's streak and ring rules, so the manager receives
  // exactly the points given here.
  void Score(int points) { basketball::Hoop::OnScore->Raise(points); }
  void Miss() { basketball::TriggerGameOver::OnBallMissed->Raise(); }
  std::string TextOf(const engine::WeakRef<engine::Text>& text) { return text->text; }
};

TEST_F(BasketballGameTest, TheTimeModeCountsDownFromSixtyAndItsFormFollowsThreeSecondsAfterTheEnd) {
  StartRuntime();
  // The best score is stored before the scene loads because the menu already shows it on the first
  // step.
  engine::Prefs::SetInt(Names::PREF_BASKETBALL_HIGH_SCORE, 7);
  rt().LoadScene(GameScenes::SCENE_BASKETBALL);
  rt().Step();
  QuietCourt();
  EXPECT_TRUE(Shown(game().StartMenu));
  EXPECT_FALSE(Shown(game().HUDCanvas));
  EXPECT_EQ(TextOf(game().BestScore), "BEST:7");

  ASSERT_TRUE(rt().Click(Names::BUTTON_TIME_MODE));
  EXPECT_TRUE(Shown(game().HUDCanvas));
  EXPECT_TRUE(Shown(game().timePanel));
  EXPECT_FALSE(Shown(game().MAINCanvas));
  rt().Step();
  EXPECT_EQ(TextOf(game().timeObject), "60.0");
  rt().Advance(10);
  EXPECT_EQ(TextOf(game().timeObject).substr(0, 3), "50.");
  // Two sixes make 12, past the ten points that bring the first level in the score mode, so the
  // level check below means something.
  Score(6);
  Score(6);
  Miss();
  EXPECT_FALSE(game().GameOver()) << "misses do not matter in the time mode";
  EXPECT_EQ(game().difficultyLevel, 0) << "no levels in the time mode";

  rt().Advance(45.5);  // 4.5 s left
  EXPECT_TRUE(Shown(game().pauseButton));
  // This leaves about 3.9 s on the clock, just under the four-second limit for pausing.
  rt().Advance(0.6);
  EXPECT_FALSE(Shown(game().pauseButton)) << "no pause in the last 4 seconds";
  // The remaining 3.9 s run out about 0.1 s before this advance ends, and the three-second wait
  // for the form starts there.
  rt().Advance(4);
  ASSERT_TRUE(game().GameOver());
  EXPECT_EQ(TextOf(game().timeObject), "");
  EXPECT_FALSE(launcher().startShooting);
  // The form must read the score when it opens, not when the clock stops: 6 + 6 + 2 is 14, and a
  // fifth of that, 2.8, rounds to 3 coins.
  Score(2);  // a ball still in flight during the wait
  rt().Advance(2.5);
  EXPECT_FALSE(Shown(game().GameOverForm));
  // About 3.2 s have now passed since the end; the check before stood at about 2.6 s.
  rt().Advance(0.6);
  ASSERT_TRUE(Shown(game().GameOverForm));
  EXPECT_EQ(TextOf(game().textFormScore), "Score: 14");
  EXPECT_EQ(TextOf(game().textFormBestScore), "Best Score: 14");
  EXPECT_EQ(TextOf(game().textFormMilkCount), "3");
  EXPECT_EQ(Played("basketball_buzzer"), 1);

  ASSERT_TRUE(rt().Click(Names::BUTTON_AGAIN));
  EXPECT_TRUE(Shown(game().StartMenu));
  EXPECT_EQ(TextOf(game().BestScore), "BEST:14");
}

TEST_F(BasketballGameTest, ScoreModeLevelsComeAtTenThirtyNinetyAndOnByOnePerBallAndSpeedUpTheLauncher) {
  LoadAlone();
  QuietCourt();
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  EXPECT_FLOAT_EQ(launcher().intervall, 3);
  const struct {
    // The points add up to 9, 10, 29, 30, 90, 1090, 1091 and 6091. One score raises the level by
    // one at most, however large it is: the 1000 points give level 4, and the single point after
    // them gives level 5. The interval loses a second at each of the first two levels and then
    // stays at its minimum of 1, while the last score leaves the level at 5.
    int points, level;
    float interval;
  } steps[] = {{9, 0, 3}, {1, 1, 2}, {19, 1, 2}, {1, 2, 1}, {60, 3, 1}, {1000, 4, 1}, {1, 5, 1}, {5000, 5, 1}};
  for (const auto& s : steps) {
    Score(s.points);
    EXPECT_EQ(game().difficultyLevel, s.level) << "score " << GameManager::score.value();
    EXPECT_FLOAT_EQ(launcher().intervall, s.interval) << "score " << GameManager::score.value();
  }
  EXPECT_TRUE(rt().LogContains("Min Shooting Intervall reached: "));
  EXPECT_EQ(TextOf(game().timeObject), "") << "no clock in the score mode";
  EXPECT_FALSE(Shown(game().timePanel));

  // A new game starts again from the first level.
  Miss();
  // The form follows a miss after two seconds here, against three in the time mode, and the button
  // for another game is on that form.
  rt().Advance(2.2);
  ASSERT_TRUE(rt().Click(Names::BUTTON_AGAIN));
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  EXPECT_EQ(game().difficultyLevel, 0);
  EXPECT_EQ(GameManager::score.value(), 0);
  EXPECT_EQ(hoop().scoreToGive, 1);
  EXPECT_FLOAT_EQ(launcher().intervall, 3);
}

TEST_F(BasketballGameTest, TheLaunchIntervalNeverFallsBelowItsMinimum) {
  LoadAlone();
  QuietCourt();
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  // An interval that is not a whole number of steps above the minimum makes the clamp visible: 1.5
  // less a step of 1 would be 0.5.
  launcher().intervall = 1.5f;
  Score(10);
  EXPECT_FLOAT_EQ(launcher().intervall, 1) << "not half a second";
  // The total is now 30, so the second level arrives with the interval already at its minimum,
  // which logs the message instead of shortening it.
  Score(20);
  EXPECT_FLOAT_EQ(launcher().intervall, 1);
  EXPECT_TRUE(rt().LogContains("Min Shooting Intervall reached: "));
}

TEST_F(BasketballGameTest, AMissEndsTheScoreModeAndTheGameOverPaysTheBabyOnce) {
  OpenFromHub();
  QuietCourt();
  EXPECT_FALSE(LoadingShown());
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  // Taken before the game so that the checks measure only what this game pays, whatever the baby
  // already owned.
  const int coins = values().Coins, xp = values().xpPercent;
  Score(13);
  Miss();
  EXPECT_TRUE(Shown(game().IconBallMissed));
  EXPECT_EQ(platform::SimulatedDevice::Current().vibrations(), 1);
  EXPECT_FALSE(launcher().startShooting);
  EXPECT_FALSE(Shown(game().pauseButton)) << "no pause once the game has ended";
  Miss();
  EXPECT_EQ(platform::SimulatedDevice::Current().vibrations(), 1) << "one end per game";
  // The checks at 1.9 s and 2.1 s close in on the two-second wait before the form.
  rt().Advance(1.9);
  EXPECT_FALSE(Shown(game().GameOverForm));
  rt().Advance(0.2);
  ASSERT_TRUE(Shown(game().GameOverForm));
  EXPECT_FALSE(Shown(game().IconBallMissed));
  // A fifth of 13 is 2.6, rounded to 3, and the same amount goes to coins and experience.
  EXPECT_EQ(values().Coins, coins + 3);
  EXPECT_EQ(values().xpPercent, xp + 3);
  EXPECT_EQ(engine::Prefs::GetInt(Names::PREF_BASKETBALL_HIGH_SCORE), 13);

  // A game under 10 points pays nothing and leaves the best score.
  ASSERT_TRUE(rt().Click(Names::BUTTON_AGAIN));
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  Score(9);
  Miss();
  rt().Advance(2.1);
  EXPECT_EQ(TextOf(game().textFormMilkCount), "0");
  EXPECT_EQ(values().Coins, coins + 3);
  EXPECT_EQ(TextOf(game().textFormBestScore), "Best Score: 13");

  // Home from the form pays nothing more.
  ASSERT_TRUE(rt().Click(Names::BUTTON_CLOSE_GAME));
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_EQ(values().Coins, coins + 3);
}

TEST_F(BasketballGameTest, QuittingFromPausePaysForTheScoreSoFarEvenDuringTheEndingWaitAndOnlyOnce) {
  OpenFromHub();
  QuietCourt();
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  const int coins = values().Coins;
  Score(20);
  rt().PressKey(engine::KeyCode::Escape);  // the back key pauses too
  ASSERT_TRUE(Shown(game().PauseForm));
  EXPECT_EQ(TextOf(game().textFormMilkCountPause), "4");
  // The miss starts the ending wait while the pause form is still open, so two ways to be paid are
  // now pending: quitting, and the form at the end of the wait.
  Miss();  // a ball missed while paused still ends the game
  EXPECT_TRUE(game().GameOver());
  ASSERT_TRUE(rt().Click(Names::BUTTON_CLOSE_GAME));
  EXPECT_EQ(values().Coins, coins + 4);
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  // Three seconds is longer than the two-second wait, so a payment left pending by the miss would
  // show up here.
  rt().Advance(3);
  EXPECT_EQ(values().Coins, coins + 4) << "the form's pay does not come on top";
}

TEST_F(BasketballGameTest, AGameEndedWhilePausedLeavesTheNextGamePlayable) {
  LoadAlone();
  QuietCourt();
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  ASSERT_TRUE(rt().Click(Names::BUTTON_PAUSE));
  // Pausing locks the basket. This game ends without a normal resume, so the next start has to
  // unlock it, which is checked further down.
  EXPECT_FALSE(game().mouseDrag->CanDragTheBasket);
  Miss();
  // Play pressed during the ending wait closes the form but launches nothing.
  ASSERT_TRUE(rt().Click(Names::BUTTON_CONTINUE));
  EXPECT_FALSE(launcher().startShooting);
  rt().Advance(2.1);
  ASSERT_TRUE(Shown(game().GameOverForm));
  ASSERT_TRUE(rt().Click(Names::BUTTON_AGAIN));
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  EXPECT_FALSE(Shown(game().PauseForm));
  EXPECT_TRUE(game().mouseDrag->CanDragTheBasket);
  EXPECT_TRUE(Shown(game().pauseButton));
  const long before = Launches();
  // Launches come at about 0, 3 and 6 s, and the next is due at 9 s. A launcher left running from
  // the ended game would add its own and raise the count.
  rt().Advance(8.9);
  EXPECT_EQ(Launches() - before, 3) << "one launch every 3 s, from one launcher";
}

TEST_F(BasketballGameTest, PausingAndResumingQuicklyNeverDoublesTheLaunchRate) {
  LoadAlone();
  QuietCourt();
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  rt().Step(2);
  const long first = Launches();
  EXPECT_EQ(first, 1);
  // Each round takes 0.4 s, far less than the launch interval, so five rounds add 2 s in which no
  // launch is due. A resume that launched at once or started a second launch loop would push the
  // final count above four.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(rt().Click(Names::BUTTON_PAUSE));
    EXPECT_TRUE(Shown(game().PauseForm));
    rt().Advance(0.2);
    ASSERT_TRUE(rt().Click(Names::BUTTON_CONTINUE));
    rt().Advance(0.2);
  }
  rt().Advance(12);
  // 14 s since the first launch, one every 3 s.
  EXPECT_EQ(Launches() - first, 4);
}

TEST_F(BasketballGameTest, TheBasketFollowsTheFingerSidewaysExceptWhilePaused) {
  LoadAlone();
  // Only the floor goes, not the basket as in QuietCourt, because the basket is what gets dragged.
  // Without the floor no miss can end the game during the drags.
  rt().Find("Floor")->SetActive(false);
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  const engine::Vector3 start = basket().transform()->position();
  rt().Drag({360, 500}, {620, 500}, 30);
  const engine::Vector3 moved = basket().transform()->position();
  EXPECT_GT(moved.x, start.x + 0.5f);
  EXPECT_FLOAT_EQ(moved.y, start.y);
  EXPECT_FLOAT_EQ(moved.z, start.z);

  ASSERT_TRUE(rt().Click(Names::BUTTON_PAUSE));
  const float paused = basket().transform()->position().x;
  // A drag twice as long the other way would clearly move the basket if the pause did not hold it.
  rt().Drag({620, 500}, {100, 500}, 30);
  EXPECT_FLOAT_EQ(basket().transform()->position().x, paused);
}

}  // namespace
}  // namespace game::testing
