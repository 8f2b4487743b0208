/*
 * Wraps the platform's social service: signing in, sending scores and opening its views. Login
 * only starts the sign-in, and its result arrives in a callback that just logs it; the score and
 * leaderboard calls ask the service itself whether the player is signed in, so no flag is kept
 * here.
 */
#include "game/baby_home/game_achievements.h"

#include "engine/log/log.h"
#include "engine/resources/settings.h"
#include "platform/services.h"

namespace game {

std::string GameAchievements::LEADERBOARD_LEVEL_RANKING() {
  return engine::Settings::GetString("leaderboards.level", "leaderboard_level_ranking");
}
std::string GameAchievements::LEADERBOARD_RACING_RANKING() {
  return engine::Settings::GetString("leaderboards.racing", "leaderboard_racing_ranking");
}
std::string GameAchievements::LEADERBOARD_M3_CANDOREL_RANKING() {
  return engine::Settings::GetString("leaderboards.match3", "leaderboard_m3_candorel_ranking");
}

void GameAchievements::Login() {
  platform::Services::Social().Authenticate([](bool success) {
    engine::Log::Info(success ? "==iOS GC authenticate OK" : "==iOS GC authenticate Failed");
  });
}

void GameAchievements::ReportScore(std::int32_t score, const std::string& id) {
  platform::Social& social = platform::Services::Social();
  // A score that arrives before sign-in is dropped, not queued for later.
  if (!social.IsAuthenticated()) {
    engine::Log::Info(LOG_NOT_AUTHENTICATED);
    return;
  }
  // The id is captured by value because the callback may run after the caller's string is gone.
  social.ReportScore(score, id, [id](bool success) {
    engine::Log::Info((success ? "==iOS GC report score OK: " : "==iOS GC report score Failed: ") + id + "\n");
  });
}

void GameAchievements::ShowLeaderboard(const std::string& id) {
  platform::Social& social = platform::Services::Social();
  if (!social.IsAuthenticated()) {
    engine::Log::Info(LOG_CANNOT_SHOW_LEADERBOARD + id + "\n");
    return;
  }
  social.ShowLeaderboard(id);
}

void GameAchievements::ShowAchievements() { platform::Services::Social().ShowAchievements(); }

}  // namespace game
