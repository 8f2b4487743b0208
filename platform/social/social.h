#pragma once
// The platform's social service: sign-in of the local player, leaderboards and
// achievements. Result callbacks arrive on the main thread on a later frame.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Social {
 public:
  virtual ~Social() = default;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty until signed in.
  virtual std::string LocalUserName() const = 0;
  // Refused (done(false), logged) when not signed in.
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                           std::function<void(bool success)> done) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace platform
