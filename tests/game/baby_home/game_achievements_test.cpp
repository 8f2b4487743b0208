#include "game/baby_home/game_achievements.h"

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
  EXPECT_TRUE(rt().LogContains("==iOS GC report score OK: " + racing + "\n"));
  rt().ClearLogs();
  achievements().ShowLeaderboard(racing);
  EXPECT_FALSE(rt().LogContains("==iOS GC"));
}

TEST_F(GameAchievementsTest, WithoutSignInNothingIsReportedAndBothCallsSayWhy) {
  StartRuntime();
  platform::SimulatedSocial::Current().SetAuthSucceeds(false);
  LoadHub();
  const std::string racing = GameAchievements::LEADERBOARD_RACING_RANKING();
  rt().Advance(0.5);
  EXPECT_TRUE(rt().LogContains("==iOS GC authenticate Failed"));
  rt().ClearLogs();
  achievements().ReportScore(42, racing);
  rt().Advance(0.5);
  EXPECT_FALSE(platform::SimulatedSocial::Current().BestScore(racing).has_value());
  EXPECT_TRUE(rt().LogContains(GameAchievements::LOG_NOT_AUTHENTICATED));
  rt().ClearLogs();
  achievements().ShowLeaderboard(racing);
  EXPECT_TRUE(rt().LogContains(GameAchievements::LOG_NOT_AUTHENTICATED));
}

}  // namespace
}  // namespace game::testing
