// The real game, played by its random player and killed at random moments over a few data
// folders, as the system may kill the app at any time while a child plays: after every
// kill the preference store and every save file open whole, and the game starts again on
// what it left.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs_file.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_folder.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 40;
// Data folders played side by side, each through its share of the rounds.
constexpr int LANES = 4;
// Long enough for the random player to reach the games from the hub and save in them.
constexpr int MAX_FRAMES = 6000;

using BimblyKillTest = PrefsTestFolder;

// The game's output goes to `log`, kept for a failing round.
pid_t StartBimbly(const fs::path& dataDir, int frames, unsigned seed, const fs::path& log) {
  std::vector<std::string> args = {BIMBLY_EXE,      "--headless",       "--frames",          std::to_string(frames),
                                   "--data-dir",    dataDir.string(),   "--random-input",    std::to_string(seed)};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t output;
  posix_spawn_file_actions_init(&output);
  posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, BIMBLY_EXE, &output, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&output);
  return failed ? -1 : pid;
}

// Waits up to `limit` for the child; true once it has ended, with its status.
bool WaitFor(pid_t pid, Clock::duration limit, int& status) {
  const auto until = Clock::now() + limit;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (Clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// What is wrong with the folder the game left, or empty: a store or save that had to be
// kept aside, a store that does not open cleanly, a save that is not one whole JSON object.
std::string CheckData(const fs::path& dataDir, const std::vector<std::string>& errors) {
  for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".broken-") != std::string::npos) return "kept aside: " + name;
    if (entry.path().extension() != ".json") continue;
    const auto save = nlohmann::json::parse(ReadBytes(entry.path()), nullptr, false);
    if (!save.is_object()) return "not a whole save: " + entry.path().string();
  }
  // Opening is the check: a store that is not whole is logged and kept aside.
  if (fs::exists(dataDir / "prefs.sqlite")) PrefsStore store(dataDir / "prefs.sqlite");
  if (!errors.empty()) return "opening the store: " + errors.front();
  return "";
}

// Each file of the folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Files(const fs::path& dataDir) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(dataDir, ec))
    if (entry.is_regular_file(ec))
      files[fs::relative(entry.path(), dataDir).string()] = {entry.file_size(ec), entry.last_write_time(ec)};
  return files;
}

// The store's values as the game left them.
PrefsValues StoreValues(const fs::path& dataDir) {
  PrefsValues values;
  if (fs::exists(dataDir / "prefs.sqlite")) PrefsFile::Open(dataDir / "prefs.sqlite", values);
  return values;
}

// Runs the game for `frames` to its end; empty when it quit cleanly.
std::string RunWhole(const fs::path& dataDir, int frames, unsigned seed, const fs::path& log) {
  const pid_t pid = StartBimbly(dataDir, frames, seed, log);
  if (pid <= 0) return "could not start " BIMBLY_EXE;
  int status = 0;
  if (!WaitFor(pid, std::chrono::minutes(2), status)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return "did not quit within two minutes";
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  return "ended with status " + std::to_string(status) + ":\n" + ReadBytes(log);
}

// One data folder played and killed round after round; the lanes run side by side.
struct Lane {
  unsigned index = 0;
  fs::path dataDir;
  fs::path log;
  std::mt19937 random;
  int round = 0;
  pid_t pid = -1;
  Clock::time_point killAt;
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> before;
  PrefsValues stored;
};

TEST_F(BimblyKillTest, KilledAtRandomMomentsLeavesWholeSavesAndStartsAgain) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::uniform_int_distribution<int> frames(1, MAX_FRAMES);

  // A whole run of the longest kind shows how long a run lasts on this machine.
  const fs::path wholeDir = folder_ / "whole";
  const auto start = Clock::now();
  ASSERT_EQ(RunWhole(wholeDir, MAX_FRAMES, seed, folder_ / "whole.log"), "");
  const auto wholeRun = Clock::now() - start;
  ASSERT_EQ(CheckData(wholeDir, Errors()), "");
  ASSERT_TRUE(fs::exists(wholeDir / "prefs.sqlite"));

  std::uniform_int_distribution<long> killAfter(
      0, std::chrono::duration_cast<std::chrono::microseconds>(wholeRun).count());
  std::vector<Lane> lanes(LANES);
  for (int i = 0; i < LANES; ++i) {
    lanes[i].index = static_cast<unsigned>(i);
    lanes[i].dataDir = folder_ / ("data" + std::to_string(i));
    lanes[i].log = folder_ / ("bimbly" + std::to_string(i) + ".log");
    lanes[i].random.seed(seed + 1000u * lanes[i].index);
    // Each lane starts on a folder the game has already filled.
    fs::copy(wholeDir, lanes[i].dataDir, fs::copy_options::recursive);
  }
  const auto startRound = [&](Lane& lane) {
    lane.before = Files(lane.dataDir);
    lane.stored = StoreValues(lane.dataDir);
    const unsigned runSeed = seed + 1 + 1000u * lane.index + static_cast<unsigned>(lane.round);
    lane.pid = StartBimbly(lane.dataDir, frames(lane.random), runSeed, lane.log);
    lane.killAt = Clock::now() + std::chrono::microseconds(killAfter(lane.random));
  };
  for (Lane& lane : lanes) startRound(lane);

  int kills = 0;
  // Per file and per store key, the killed rounds that had written it: the kills that
  // landed while the games, not only the hub, were saving.
  std::map<std::string, int> killedWriting;
  std::map<std::string, int> killedStoring;
  for (int running = LANES; running > 0;) {
    for (Lane& lane : lanes) {
      if (lane.pid == 0) continue;
      ASSERT_GT(lane.pid, 0);
      int status = 0;
      if (waitpid(lane.pid, &status, WNOHANG) != lane.pid) {
        if (Clock::now() < lane.killAt) continue;
        kill(lane.pid, SIGKILL);
        ASSERT_EQ(waitpid(lane.pid, &status, 0), lane.pid);
      }
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        ++kills;
        for (const auto& [name, state] : Files(lane.dataDir)) {
          auto was = lane.before.find(name);
          if (was == lane.before.end() || was->second != state) ++killedWriting[name];
        }
        for (const auto& [key, value] : StoreValues(lane.dataDir)) {
          auto was = lane.stored.find(key);
          if (was == lane.stored.end() || was->second != value) ++killedStoring[key];
        }
      } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << lane.dataDir << " round " << lane.round << ": status " << status << ":\n" << ReadBytes(lane.log);
      }
      ASSERT_EQ(CheckData(lane.dataDir, Errors()), "") << lane.dataDir << " round " << lane.round;
      if (++lane.round < ROUNDS / LANES) {
        startRound(lane);
      } else {
        lane.pid = 0;
        --running;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  for (const Lane& lane : lanes) {
    EXPECT_EQ(RunWhole(lane.dataDir, 10, seed, lane.log), "");
    EXPECT_EQ(CheckData(lane.dataDir, Errors()), "");
  }
  EXPECT_GT(kills, ROUNDS / 4) << "too few rounds were killed to test anything";
  RecordProperty("kills", kills);
  std::printf("bimbly kills: %d of %d rounds (seed %u); killed rounds that wrote each file:\n", kills, ROUNDS, seed);
  for (const auto& [name, count] : killedWriting) std::printf("  %-28s %d\n", name.c_str(), count);
  std::printf("and each store key:");
  for (const auto& [key, count] : killedStoring) std::printf(" %s %d", key.c_str(), count);
  std::printf("\n");
}

}  // namespace
}  // namespace engine
