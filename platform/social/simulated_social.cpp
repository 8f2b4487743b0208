/*
 * Plays a sign-in and leaderboard service locally: answers are posted through the dispatcher, and
 * scores are accepted only once a sign-in has succeeded. Authenticate sets the signed-in state
 * that ReportScore and ShowLeaderboard test, and an accepted score goes to best_, which is saved
 * and later handed to the view. Settings give the starting behaviour, and the setters can change
 * it for later calls.
 */
#include "platform/social/simulated_social.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/paths.h"
#include "engine/resources/settings.h"
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

using engine::Settings;
using nlohmann::json;

namespace {
constexpr int SCORES_FILE_VERSION = 1;
}

SimulatedSocial::SimulatedSocial(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      user_name_(Settings::GetString("platform.social.userName", "Player")),
      auth_succeeds_(Settings::GetBool("platform.social.authSucceeds", true)),
      answers_auth_(Settings::GetBool("platform.social.answersAuth", true)),
      report_succeeds_(Settings::GetBool("platform.social.reportSucceeds", true)),
      latency_(Settings::GetFloat("platform.social.latencySeconds", 0.2f)) {
  const auto folder = engine::Paths::persistentDataPath();
  if (!folder.empty()) file_.emplace(folder / FILE_NAME);
  Load();
}

SimulatedSocial& SimulatedSocial::Current() { return engine::Runtime::Current()->GetService<SimulatedSocial>(); }

void SimulatedSocial::Load() {
  if (!file_) return;
  const json document = file_->Load();
  if (document.empty()) return;
  try {
    if (document.at("version").get<int>() != SCORES_FILE_VERSION) throw std::runtime_error("unknown version");
    std::map<std::string, std::int64_t> best;
    // Collected in a local map, so a score that cannot be read leaves best_ untouched instead of
    // half filled.
    for (const auto& [id, score] : document.at("best").get_ref<const json::object_t&>())
      best[id] = score.get<std::int64_t>();
    best_ = std::move(best);
  } catch (const std::exception& e) {
    file_->KeepAside(std::string("not a leaderboard file: ") + e.what());
  }
}

void SimulatedSocial::Save() {
  if (file_) file_->Save({{"version", SCORES_FILE_VERSION}, {"best", best_}});
}

void SimulatedSocial::Authenticate(std::function<void(bool success)> done) {
  log_.Record("Authenticate");
  // done is dropped without a call, so a caller that waits for it waits for ever.
  if (!answers_auth_) return;
  // Fixed at the time of the call: a setter used during the delay does not alter this answer.
  const bool succeeds = auth_succeeds_;
  dispatcher_.Post(
      [this, succeeds, done = std::move(done)] {
        // Set before done runs, so done can report a score straight away.
        authenticated_ = succeeds;
        if (done) done(succeeds);
      },
      latency_);
}

void SimulatedSocial::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                  std::function<void(bool success)> done) {
  log_.Record("ReportScore", {std::to_string(score), leaderboardId});
  std::string refusal;
  if (!authenticated_)
    refusal = "the local player is not signed in";
  else if (leaderboardId.empty())
    refusal = "the leaderboard id is empty";
  if (!refusal.empty()) {
    engine::Log::Warning("social: score " + std::to_string(score) + " not reported: " + refusal);
    // A refusal goes through the dispatcher as well, but is not given the latency.
    if (done) dispatcher_.Post([done] { done(false); });
    return;
  }
  const bool succeeds = report_succeeds_;
  dispatcher_.Post(
      [this, score, leaderboardId, succeeds, done = std::move(done)] {
        if (succeeds) {
          // emplace stores a first score whatever its sign and leaves a present one alone. With
          // 120 stored, 90 keeps 120 and 150 replaces it.
          auto [it, added] = best_.emplace(leaderboardId, score);
          if (!added) it->second = std::max(it->second, score);
          Save();
        }
        if (done) done(succeeds);
      },
      latency_);
}

void SimulatedSocial::ShowLeaderboard(const std::string& leaderboardId) {
  log_.Record("ShowLeaderboard", {leaderboardId});
  if (!authenticated_) {
    engine::Log::Warning("social: leaderboard \"" + leaderboardId + "\" not shown: the local player is not signed in");
    return;
  }
  if (view_) view_(leaderboardId, best_);
}

void SimulatedSocial::ShowAchievements() { log_.Record("ShowAchievements"); }

std::optional<std::int64_t> SimulatedSocial::BestScore(const std::string& leaderboardId) const {
  auto it = best_.find(leaderboardId);
  // No value means no score was kept, so a best score of 0 can be told from none.
  if (it == best_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
