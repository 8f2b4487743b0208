// The racing screens end to end: what each state shows, the baby's pay, pause and its
// way out, the first visit's tutorial and the settings faces.
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/baby_home/game_achievements.h"
#include "platform/social/simulated_social.h"
#include "game/small_games/racing/racing_pay.h"
#include "game/small_games/racing/sound_manager_racing.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

TEST(RacingPay, CoinsAndThePauseLineFollowTheScore) {
  struct Case {
    int score;
    int coins;
    const char* line;
  };
  // One coin for every full 12 points, the rest dropped: 35 / 12 gives 2 and 130 / 12 gives 10.
  // The pairs 11 and 12, 23 and 24 stand on both sides of a step, where the line also changes from
  // none to one coin and from one coin to several.
  for (const Case& c : {Case{0, 0, "You don't won any coins."}, Case{11, 0, "You don't won any coins."},
                        Case{12, 1, "You won 1 coin so far."}, Case{23, 1, "You won 1 coin so far."},
                        Case{24, 2, "You won 2 coins so far."}, Case{35, 2, "You won 2 coins so far."},
                        Case{130, 10, "You won 10 coins so far."}}) {
    EXPECT_EQ(racing_pay::CoinsForScore(c.score), c.coins) << c.score;
    EXPECT_EQ(racing_pay::CoinsTextForExit(c.score), c.line) << c.score;
  }
}

// Compares whole screens at once: Visible() and Expect() give maps over the same names, so a
// single EXPECT_EQ catches a part that is missing as well as one that should be hidden.
class RacingScreensTest : public RacingTest {
 protected:
  // Which of the screens' parts show, by object name.
  std::map<std::string, bool> Visible() {
    std::map<std::string, bool> shown;
    for (const char* name : {"Header", "Title", "Score_Board", "New_Best_Score", UIManagerRacing::BUTTON_PLAY,
                             UIManagerRacing::BUTTON_RESTART, "Menu_Buttons", UIManagerRacing::BUTTON_DAILY_REWARD,
                             "Velocity_Board", "Velocity_Note", UIManagerRacing::BUTTON_PAUSE,
                             UIManagerRacing::BUTTON_CLOSE_GAME, "Exit_UI", "Milk_Panel", "Press_Play"})
      shown[name] = Shown(name);
    return shown;
  }
  // A race that crashes at `score`; the baby's coins before it.
  int CrashAt(int score) {
    // The coins are read before the crash, so the difference the tests take is the pay of this
    // race alone. The score is set before EndGame because the pay follows from it.
    PressPlay();
    const int coins = values().Coins;
    SetScore(score);
    screens().EndGame();
    return coins;
  }
  // Visible() serves only for its keys here, and every value is then overwritten. A name in `on`
  // has an effect only if Visible() lists it too, so a new part must be added there first.
  std::map<std::string, bool> Expect(const Names& on) {
    std::map<std::string, bool> shown = Visible();
    for (auto& [name, value] : shown) value = std::find(on.begin(), on.end(), name) != on.end();
    return shown;
  }
};

TEST_F(RacingScreensTest, EachStateShowsItsOwnScreen) {
  OpenRacingFromHub();
  // PressPlay would close the tutorial by itself, but the start screen is compared before play is
  // pressed.
  DismissTutorial();
  EXPECT_EQ(Visible(), Expect({"Header", UIManagerRacing::BUTTON_PLAY, "Menu_Buttons",
                               UIManagerRacing::BUTTON_DAILY_REWARD, UIManagerRacing::BUTTON_CLOSE_GAME, "Press_Play"}))
      << "start screen";

  PressPlay();
  rt().Step();
  EXPECT_EQ(Visible(), Expect({"Header", "Score_Board", "Velocity_Board", UIManagerRacing::BUTTON_PAUSE}))
      << "race view";

  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_PAUSE));
  // The dialog comes on top of the race view: the parts of the race view stay on and only Exit_UI
  // is added.
  EXPECT_EQ(Visible(), Expect({"Header", "Score_Board", "Velocity_Board", UIManagerRacing::BUTTON_PAUSE, "Exit_UI"}))
      << "pause dialog";
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CONTINUE));
  EXPECT_EQ(race().gameState(), GameState::Playing);

  // One second of racing brings points, so the first race ends with a score above zero and the
  // new-best badge has a reason to show.
  rt().Advance(1);
  screens().EndGame();
  // Looked at before any time passes: the pause button has to go with the crash itself, while the
  // rest of the game-over screen gets 1.3 seconds to appear.
  EXPECT_FALSE(Shown(UIManagerRacing::BUTTON_PAUSE)) << "no pause after the crash";
  rt().Advance(1.3);
  EXPECT_EQ(Visible(), Expect({"Header", "Title", "Score_Board", "New_Best_Score", UIManagerRacing::BUTTON_RESTART,
                               "Menu_Buttons", UIManagerRacing::BUTTON_DAILY_REWARD, "Velocity_Board",
                               "Velocity_Note", UIManagerRacing::BUTTON_CLOSE_GAME, "Milk_Panel"}))
      << "game-over screen, a new best on the first race";
  // The shown speed is the whole part of playerSpeed, so the expected text is cut in the same way.
  EXPECT_EQ(screens().velocityText->text, std::to_string(static_cast<int>(race().playerSpeed))) << "top speed";
}

TEST_F(RacingScreensTest, AGameOverPaysTheBabyOnceAndHomeThenPaysNothingMore) {
  OpenRacingFromHub();
  const int xp = values().xpPercent;
  // 35 points make 2 coins, with 11 points left over that pay nothing. The experience is expected
  // to rise by 2 as well.
  const int coins = CrashAt(35);
  rt().Advance(1.3);
  EXPECT_EQ(screens().milkCountText->text, "2");
  EXPECT_EQ(values().Coins - coins, 2);
  EXPECT_EQ(values().xpPercent - xp, 2);

  // The home button also leads out of the race, like the pause dialog's leave button, which does
  // pay. After a game over that pay has already been made.
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CLOSE_GAME));
  rt().Step(2);
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_EQ(values().Coins - coins, 2) << "the home button pays nothing more";
}

TEST_F(RacingScreensTest, APauseTapJustAfterACrashNeitherPaysTwiceNorResumesTheWreck) {
  OpenRacingFromHub();
  const int coins = CrashAt(35);
  // A finger already on its way to the pause button.
  screens().ShowPauseUI();
  // ShowPauseUI is called directly because the button is hidden after the crash and could not be
  // clicked. The state must not change from GameOver to Paused.
  EXPECT_EQ(race().gameState(), GameState::GameOver);
  EXPECT_FALSE(Shown("Exit_UI"));
  // Closing the pause dialog normally sets the race going again; here it must not turn GameOver
  // into Playing.
  screens().HidePauseUI();
  EXPECT_EQ(race().gameState(), GameState::GameOver) << "the wrecked car stays wrecked";
  rt().Advance(1.3);
  // A way out taken after the game over has paid. A second pay for the same 35 points would make
  // the difference 4.
  screens().GoHomeFromExit();
  rt().Step(2);
  EXPECT_EQ(values().Coins - coins, 2) << "paid once";
}

TEST_F(RacingScreensTest, LeavingFromThePausePaysWhatTheDialogSaid) {
  OpenRacingFromHub();
  PressPlay();
  const int coins = values().Coins;
  // 12 is the lowest score that pays, so the dialog has to use the singular line.
  SetScore(12);
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_PAUSE));
  EXPECT_EQ(screens().milkCountTextExit->text, "You won 1 coin so far.");
  // No game-over screen comes up on this path, so the pay has to be made on leaving.
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_LEAVE));
  rt().Step(2);
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_EQ(values().Coins - coins, 1);
}

TEST_F(RacingScreensTest, PausingAndGoingOnWithinHalfASecondNeverSpeedsTheScore) {
  LoadRacingAlone();
  PressPlay();
  rt().Advance(1.01);
  // A round takes 0.2 seconds, less than the half second between two points, so a count from an
  // earlier round could still be waiting when the next one starts. The real buttons are used, so
  // this also covers what the dialog does on the way.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_PAUSE));
    rt().Advance(0.1);
    ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CONTINUE));
    rt().Advance(0.1);
  }
  const int before = Score();
  rt().Advance(3);
  // 3 / 0.5 gives 6 points. With a count left over from each of the five rounds it could be as
  // many as 36.
  EXPECT_EQ(Score() - before, 6) << "2 points a second";
}

TEST_F(RacingScreensTest, ARaceThatStartsAtOnceIsNeverCoveredByTheStartScreen) {
  StartRuntime();
  // Set before the scene loads, because the race chooses between waiting and starting at once
  // while it starts up. LoadRacingAlone loads the scene itself and leaves no place for this.
  GameManagerRacing::isRestart = true;
  rt().LoadScene(GameScenes::SCENE_RACING);
  rt().Step();
  ASSERT_EQ(race().gameState(), GameState::Playing);
  EXPECT_FALSE(Shown(UIManagerRacing::BUTTON_PLAY));
  EXPECT_TRUE(Shown("Velocity_Board"));
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_PAUSE));
}

TEST_F(RacingScreensTest, TheSwipeTutorialShowsOnTheFirstVisitOnly) {
  LoadRacingAlone();
  EXPECT_TRUE(Shown("Swipe_LR"));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_TUTORIAL_NEXT));
  EXPECT_TRUE(Shown("Swipe_Up"));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_TUTORIAL_DONE));
  EXPECT_FALSE(Shown("Tutorial"));

  // A new runtime stands for the next app run. The note that the tutorial was seen has to outlive
  // the first one, or the tutorial would come back.
  StartRuntime();
  rt().LoadScene(GameScenes::SCENE_RACING);
  rt().Step();
  EXPECT_FALSE(Shown("Tutorial"));
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_PLAY));
}

TEST_F(RacingScreensTest, TheRewardButtonShowsOnTheStartScreenOnlyBeforeTheRunsFirstGameOver) {
  StartRuntime();
  // The count is raised before the scene loads, so the start screen already finds it above that of
  // a fresh run.
  GameManagerRacing::SetGameCount(1);
  rt().LoadScene(GameScenes::SCENE_RACING);
  rt().Step();
  DismissTutorial();
  EXPECT_FALSE(Shown(UIManagerRacing::BUTTON_DAILY_REWARD));
  PressPlay();
  screens().EndGame();
  rt().Advance(1.3);
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_DAILY_REWARD)) << "every game-over screen";
}

TEST_F(RacingScreensTest, TheSettingsShowTheSwitchesAsTheyAreAndFlipThemOnATap) {
  LoadRacingAlone();
  DismissTutorial();
  // Sound is switched off before the panel opens, so the panel must show the real state and not a
  // default.
  Kestrum::SoundManagerRacing::Instance->SetSoundOn(false);
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_SETTINGS));
  rt().Step();
  // The visible button names the present state, not what a tap will do: BUTTON_SOUND_OFF shows
  // while sound is off, and tapping it turns sound on.
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_SOUND_OFF));
  EXPECT_FALSE(Shown(UIManagerRacing::BUTTON_SOUND_ON));
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_MUSIC_ON));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_SOUND_OFF));
  rt().Step();
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_SOUND_ON));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_MUSIC_ON));
  rt().Step();
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_MUSIC_OFF));
  // The switch is stored as a number as soon as it is tapped, with 0 for off.
  EXPECT_EQ(engine::Prefs::GetInt(Kestrum::SoundManagerRacing::MUSIC_PREF_KEY), 0);
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_SETTINGS_CLOSE));
  EXPECT_FALSE(Shown("Settings_UI"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(RacingTest, TheLeaderboardControlReportsTheBestScoreThroughTheHub) {
  OpenRacingFromHub();
  rt().Advance(0.5);  // signed in at launch
  Kestrum::ScoreManagerRacing::Instance->HighScore = 77;
  screens().ShowLeaderboardUI();
  // Opening the leaderboard also has to send the best score; this half second gives the simulated
  // service time to receive it.
  rt().Advance(0.5);
  EXPECT_EQ(platform::SimulatedSocial::Current().BestScore(GameAchievements::LEADERBOARD_RACING_RANKING()), 77);
}

}  // namespace
}  // namespace game::testing
