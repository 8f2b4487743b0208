#pragma once
// The social service as the desktop build has it: sign-in answers as configured, and
// leaderboards are local, the best score per leaderboard id kept in "leaderboards.json"
// in the persistent data folder. A leaderboard is shown through the view the game sets;
// without one it is only recorded. Settings: platform.social.authSucceeds (true),
// .answersAuth (true; false: sign-in never answers), .reportSucceeds (true),
// .userName ("Player"), .latencySeconds (0.2).
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/runtime.h"
#include "platform/common/call_log.h"
#include "platform/common/json_file.h"
#include "platform/social/social.h"

namespace platform {

class MainThreadDispatcher;

class SimulatedSocial : public Social, public engine::Service {
 public:

  static constexpr const char* FILE_NAME = "leaderboards.json";

  explicit SimulatedSocial(engine::Runtime& runtime);

  static SimulatedSocial& Current();

  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalUserName() const override { return authenticated_ ? user_name_ : std::string(); }
  void ReportScore(std::int64_t score, const std::string& leaderboardId,
                   std::function<void(bool success)> done) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void SetLeaderboardView(LeaderboardView view) override { view_ = std::move(view); }
  void ShowAchievements() override;

  void SetAuthSucceeds(bool succeeds) { auth_succeeds_ = succeeds; }
  void SetAnswersAuth(bool answers) { answers_auth_ = answers; }
  void SetReportSucceeds(bool succeeds) { report_succeeds_ = succeeds; }
  void SetLatency(double seconds) { latency_ = seconds; }


  std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;
  CallLog& callLog() { return log_; }

 private:
  void Load();
  void Save();

  MainThreadDispatcher& dispatcher_;
  std::optional<JsonFile> file_;  // none without a data folder
  CallLog log_;
  std::map<std::string, std::int64_t> best_;
  LeaderboardView view_;
  std::string user_name_;
  bool authenticated_ = false;
  bool auth_succeeds_;
  bool answers_auth_;
  bool report_succeeds_;
  double latency_;
};

}  // namespace platform
