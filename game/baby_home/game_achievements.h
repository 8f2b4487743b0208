#pragma once
// The platform's leaderboards, on "Class_Object": signs the player in when it is made,
// reports scores and opens a leaderboard's view while signed in; otherwise each call only
// logs why nothing happened.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace game {

class GameAchievements : public engine::Behaviour {
 public:
  static constexpr const char* LOG_NOT_AUTHENTICATED = "==iOS GC can't report score, not authenticated\n";
  static constexpr const char* LOG_CANNOT_SHOW_LEADERBOARD = "==iOS GC can't show leaderboard, not authenticated: ";

  // The app's leaderboard ids, deployer settings ("leaderboards.level" ...).
  static std::string LEADERBOARD_LEVEL_RANKING();
  static std::string LEADERBOARD_RACING_RANKING();
  static std::string LEADERBOARD_M3_CANDOREL_RANKING();

  void Awake() override { Login(); }
  void Login();
  void ReportScore(std::int32_t score, const std::string& id);
  void ShowLeaderboard(const std::string& id);
  void ReportScoreAndShowLeaderboard(std::int32_t score, const std::string& id) { ReportScore(score, id); }
  void ShowAchievements();
  void UpdateGooglePlayButton() {}
  void LoginOrSignOut() {}
};

}  // namespace game
