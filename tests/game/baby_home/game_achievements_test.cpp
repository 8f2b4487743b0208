/*
 * Checks that scores and leaderboard calls from the hub reach the platform's social service, here
 * a simulated one that keeps scores and records calls. Loading the hub starts the sign-in, and its
 * answer comes some frames later, so the tests run half a second before they rely on it. After
 * that a reported score is stored, or refused with a log line when sign-in failed. The last test
 * follows the player's way through the about dialog to the overlay that lists the scores.
 */
#include "game/baby_home/game_achievements.h"

#include "engine/core/transform.h"
#include "game/baby_home/leaderboard_overlay.h"
#include "hub_fixture.h"
#include "platform/social/simulated_social.h"

namespace game::testing {
namespace {

class GameAchievementsTest : public HubTest {
 protected:
  GameAchievements& achievements() { return *main().m_GameAchievements; }
};

TEST_F(GameAchievementsTest, SignedInAtLaunchScoresReachTheLeaderboard) {
  StartHub();
  const std::string racing = GameAchievements::LEADERBOARD_RACING_RANKING();
  rt().Advance(0.5);
  EXPECT_TRUE(rt().LogContains("==iOS GC authenticate OK"));
  achievements().ReportScore(42, racing);
  rt().Advance(0.5);
  EXPECT_EQ(platform::SimulatedSocial::Current().BestScore(racing), 42);
  // The line break ends the match, so an id that merely begins with the same text would not pass.
  EXPECT_TRUE(rt().LogContains("==iOS GC report score OK: " + racing + "\n"));
  rt().ClearLogs();
  achievements().ShowLeaderboard(racing);
  // With a signed-in player showing the leaderboard logs neither an error nor a report.
  EXPECT_FALSE(rt().LogContains("==iOS GC"));
}

TEST_F(GameAchievementsTest, WithoutSignInNothingIsReportedAndBothCallsSayWhy) {
  StartRuntime();
  // Must come after the runtime exists and before the hub loads, because the hub signs in on
  // loading.
  platform::SimulatedSocial::Current().SetAuthSucceeds(false);
  LoadHub();
  const std::string racing = GameAchievements::LEADERBOARD_RACING_RANKING();
  rt().Advance(0.5);
  EXPECT_TRUE(rt().LogContains("==iOS GC authenticate Failed"));
  rt().ClearLogs();
  achievements().ReportScore(42, racing);
  rt().Advance(0.5);
  // No value at all is expected, which is different from a best score of 0.
  EXPECT_FALSE(platform::SimulatedSocial::Current().BestScore(racing).has_value());
  EXPECT_TRUE(rt().LogContains(GameAchievements::LOG_NOT_AUTHENTICATED));
  rt().ClearLogs();
  achievements().ShowLeaderboard(racing);
  EXPECT_TRUE(rt().LogContains(GameAchievements::LOG_CANNOT_SHOW_LEADERBOARD + racing + "\n"));
  EXPECT_FALSE(rt().LogContains(GameAchievements::LOG_NOT_AUTHENTICATED)) << "it reports nothing";
  EXPECT_FALSE(rt().Find(LeaderboardOverlay::CANVAS_LEADERBOARD));
}

// The scores a player reported, listed by the hub's profile control (in the about dialog).
TEST_F(GameAchievementsTest, TheProfileControlListsTheBestScoresAndClosesAgain) {
  StartHub();
  rt().Advance(0.5);
  achievements().ReportScore(42, GameAchievements::LEADERBOARD_RACING_RANKING());
  // A lower score after 42: the list must still show 42.
  achievements().ReportScore(17, GameAchievements::LEADERBOARD_RACING_RANKING());
  achievements().ReportScore(9, GameAchievements::LEADERBOARD_M3_CANDOREL_RANKING());
  rt().Advance(0.5);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_ABOUT, [this] { return FormShown(Forms::FORM_ABOUT); }));
  rt().Advance(0.3);
  // The overlay is found by its canvas, which exists only while it is shown; after closing, the
  // same search must find nothing.
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_PROFILE_PICTURE,
                         [this] { return rt().Find(LeaderboardOverlay::CANVAS_LEADERBOARD) != nullptr; }));
  EXPECT_EQ(platform::SimulatedSocial::Current().callLog().Last("ShowLeaderboard")->args,
            (std::vector<std::string>{GameAchievements::LEADERBOARD_LEVEL_RANKING()}));
  std::vector<std::pair<std::string, std::string>> rows;
  for (engine::GameObject* row : rt().Find(LeaderboardOverlay::PANEL_ROWS)->children())
    rows.emplace_back(row->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text,
                      row->transform()->Find("Score")->gameObject()->GetComponent<engine::Text>()->text);
  // Only boards with a score get a row, and the rows do not follow the order of reporting: Racing
  // was reported first but stands second.
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Match 3", "9"}, {"Racing", "42"}}));
  ASSERT_TRUE(rt().Click(LeaderboardOverlay::BUTTON_CLOSE));
  EXPECT_FALSE(rt().Find(LeaderboardOverlay::CANVAS_LEADERBOARD));
  EXPECT_TRUE(FormShown(Forms::FORM_ABOUT)) << "back where the player was";
}

}  // namespace
}  // namespace game::testing
