#pragma once
// The platform's social service: sign-in of the local player, leaderboards and
// achievements. Result callbacks arrive on the main thread on a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

class Social {
 public:
  // Draws a leaderboard where the platform has no view of its own (the desktop): told
  // the leaderboard to show and the best score of each leaderboard, by id.
  using LeaderboardView =
      std::function<void(const std::string& leaderboardId, const std::map<std::string, std::int64_t>& best)>;

  virtual ~Social() = default;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty until signed in.
  virtual std::string LocalUserName() const = 0;
  // Refused (done(false), logged) when not signed in.
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                           std::function<void(bool success)> done) = 0;
  // Opens the view of one leaderboard; refused (logged) when not signed in.
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  // A platform with its own views ignores it.
  virtual void SetLeaderboardView(LeaderboardView view) = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace platform
