/*
 * Tests the simulated social service: signing in, reporting scores, keeping the best one per
 * leaderboard, and presenting a leaderboard through a view callback. Signing in comes first, since
 * reports and leaderboards are refused without it. SignIn() and Report() wrap the asynchronous
 * calls by stepping one frame and returning the answer. Most tests use a fresh data folder, while
 * those about saved scores pass the fixture's own to Start().
 */
#include "platform/social/simulated_social.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SimulatedSocialTest : public ::testing::Test {
 protected:
  SimulatedSocialTest() : folder(fs::temp_directory_path() / ("bimbly-social-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    Start();
  }
  ~SimulatedSocialTest() override {
    rt.reset();
    fs::remove_all(folder);
  }
  // Without a folder: a fresh one for this run only.
  void Start(const fs::path& dataDir = {}) {
    rt.reset();
    engine::TestRuntime::Options options;
    options.dataDir = dataDir;
    rt = std::make_unique<engine::TestRuntime>(options);
    // Set again on every start, so that the single step in SignIn() and Report() is enough for an
    // answer to arrive.
    Social().SetLatency(0);
  }
  SimulatedSocial& Social() { return SimulatedSocial::Current(); }
  bool SignIn() {
    std::optional<bool> answer;
    Social().Authenticate([&](bool ok) { answer = ok; });
    rt->Step();
    // A refusal and a missing answer both come out as false, so a test that must tell them apart
    // calls Authenticate() itself.
    return answer.value_or(false);
  }
  // The report's answer, or nothing when none came.
  std::optional<bool> Report(std::int64_t score, const std::string& id) {
    std::optional<bool> answer;
    Social().ReportScore(score, id, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer) << "answered inside the call";
    rt->Step();
    return answer;
  }

  // A device's data folder that outlives one run.
  fs::path folder;
  std::unique_ptr<engine::TestRuntime> rt;
};

TEST_F(SimulatedSocialTest, SignInAnswersAsConfigured) {
  EXPECT_EQ(&Services::Social(), &Social());
  EXPECT_EQ(Social().LocalUserName(), "");
  Social().SetAuthSucceeds(false);
  EXPECT_FALSE(SignIn());
  EXPECT_FALSE(Social().IsAuthenticated());
  Social().SetAuthSucceeds(true);
  EXPECT_TRUE(SignIn());
  EXPECT_TRUE(Social().IsAuthenticated());
  EXPECT_EQ(Social().LocalUserName(), "Player");

  Start();
  // Differs from a failed sign-in: the callback is never called, even after 5 s.
  Social().SetAnswersAuth(false);
  bool answered = false;
  Social().Authenticate([&](bool) { answered = true; });
  rt->Advance(5);
  EXPECT_FALSE(answered);
}

TEST_F(SimulatedSocialTest, ReportIsRefusedWhenNotSignedIn) {
  // An empty optional does not equal false, so this also proves that an answer came.
  EXPECT_EQ(Report(100, "racing"), false);
  EXPECT_FALSE(Social().BestScore("racing"));
  EXPECT_TRUE(rt->LogContains("not signed in"));
}

TEST_F(SimulatedSocialTest, LeaderboardKeepsTheBestScorePerIdAcrossRestarts) {
  Start(folder);
  ASSERT_TRUE(SignIn());
  EXPECT_EQ(Report(120, "racing"), true);
  // A score below the best is still reported successfully; it just leaves 120 in place.
  EXPECT_EQ(Report(80, "racing"), true);
  EXPECT_EQ(Report(7, "level"), true);
  Social().SetReportSucceeds(false);
  // The 999 would beat 7, so finding 7 afterwards shows that a failed report stores nothing.
  EXPECT_EQ(Report(999, "level"), false);
  EXPECT_EQ(Social().BestScore("racing"), 120);
  EXPECT_EQ(Social().BestScore("level"), 7);

  Start(folder);
  // Read without signing in again: saved scores are available as soon as the run starts.
  EXPECT_EQ(Social().BestScore("racing"), 120);
  EXPECT_EQ(Social().BestScore("level"), 7);
}

TEST_F(SimulatedSocialTest, BrokenLeaderboardFileIsKeptAside) {
  fs::create_directories(folder / "data");
  // Valid JSON of the right version, but with text where a score belongs. It has to be written
  // before Start(), which loads it.
  std::ofstream(folder / "data" / SimulatedSocial::FILE_NAME) << R"({"version": 1, "best": {"racing": "high"}})";
  Start(folder);
  EXPECT_FALSE(Social().BestScore("racing"));
  EXPECT_TRUE(rt->LogContains("kept as"));
  EXPECT_TRUE(fs::exists(folder / "data" / (std::string(SimulatedSocial::FILE_NAME) + ".broken-1")));
}

TEST_F(SimulatedSocialTest, ALeaderboardIsPresentedOnlyToASignedInPlayer) {
  std::vector<std::string> presented;
  std::map<std::string, std::int64_t> scores;
  // The view stands in for the screen and receives the leaderboard id together with the best
  // scores.
  Social().SetLeaderboardView([&](const std::string& id, const std::map<std::string, std::int64_t>& best) {
    presented.push_back(id);
    scores = best;
  });
  Social().ShowLeaderboard("racing");
  EXPECT_TRUE(presented.empty());
  EXPECT_TRUE(rt->LogContains("leaderboard \"racing\" not shown: the local player is not signed in"));
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(Report(9, "racing"), true);
  Social().ShowLeaderboard("racing");
  Social().ShowAchievements();
  // Only the second ShowLeaderboard reached the view: the first came before sign-in, and
  // ShowAchievements does not use it. The call log below still lists all of them, the refused one
  // included.
  EXPECT_EQ(presented, (std::vector<std::string>{"racing"}));
  EXPECT_EQ(scores, (std::map<std::string, std::int64_t>{{"racing", 9}}));
  EXPECT_EQ(Social().callLog().Names(), (std::vector<std::string>{"ShowLeaderboard", "Authenticate", "ReportScore",
                                                                   "ShowLeaderboard", "ShowAchievements"}));
}

}  // namespace
}  // namespace platform
