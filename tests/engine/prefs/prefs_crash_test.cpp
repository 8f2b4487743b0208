#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_folder.h"

namespace engine {
namespace {

using PrefsCrashTest = PrefsTestFolder;

constexpr int KEYS = 40;
constexpr int ROUNDS = 100;
constexpr int MAX_SLEEP_US = 20000;

std::string IntKey(int k) { return "count_" + std::to_string(k); }
std::string TextKey(int k) { return "text_" + std::to_string(k); }
// Long enough that one state spans several pages of the file.
std::string Text(int i) { return std::string(100, 't') + std::to_string(i); }

// Runs in the forked child until it is killed: every Save moves all keys to the next number.
[[noreturn]] void WriteForever(const std::filesystem::path& path) {
  PrefsStore store(path);
  for (int i = store.GetInt(IntKey(0), 0) + 1;; ++i) {
    for (int k = 0; k < KEYS; ++k) {
      store.SetInt(IntKey(k), i);
      store.SetString(TextKey(k), Text(i));
    }
    if (!store.Save()) _exit(2);
  }
}

TEST_F(PrefsCrashTest, KillAtAnyMomentLeavesTheLastCommittedStateWhole) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> sleep_us(0, MAX_SLEEP_US);

  int last = 0;
  int rounds_with_progress = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(PrefsPath());
    std::this_thread::sleep_for(std::chrono::microseconds(sleep_us(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself, status " << status;

    PrefsStore store(PrefsPath());
    const int value = store.GetInt(IntKey(0), 0);
    for (int k = 0; k < KEYS; ++k) {
      ASSERT_EQ(store.GetInt(IntKey(k), 0), value) << "round " << round << ", key " << k;
      ASSERT_EQ(store.GetString(TextKey(k)), value == 0 ? "" : Text(value)) << "round " << round << ", key " << k;
    }
    ASSERT_GE(value, last) << "round " << round;
    if (value > last) ++rounds_with_progress;
    last = value;
  }
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
  // Kills that never land during a Save would prove nothing.
  EXPECT_GE(rounds_with_progress, ROUNDS / 4);
  RecordProperty("saves", last);
  RecordProperty("rounds_with_progress", rounds_with_progress);
}

}  // namespace
}  // namespace engine
