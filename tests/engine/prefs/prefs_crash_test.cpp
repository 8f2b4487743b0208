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
// After the first Save it tells the parent through `ready`, so every round makes progress
// however loaded the machine is, and the kill then lands among the saves that follow.
[[noreturn]] void WriteForever(const std::filesystem::path& path, int ready) {
  PrefsStore store(path);
  for (int i = store.GetInt(IntKey(0), 0) + 1;; ++i) {
    for (int k = 0; k < KEYS; ++k) {
      store.SetInt(IntKey(k), i);
      store.SetString(TextKey(k), Text(i));
    }
    if (!store.Save()) _exit(2);
    if (ready >= 0) {
      const char byte = 1;
      if (write(ready, &byte, 1) != 1) _exit(3);
      close(ready);
      ready = -1;
    }
  }
}

TEST_F(PrefsCrashTest, KillAtAnyMomentLeavesTheLastCommittedStateWhole) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> sleep_us(0, MAX_SLEEP_US);

  int last = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      WriteForever(PrefsPath(), pipe_ends[1]);
    }
    close(pipe_ends[1]);
    char byte = 0;
    const bool saved_once = read(pipe_ends[0], &byte, 1) == 1;
    close(pipe_ends[0]);
    ASSERT_TRUE(saved_once) << "round " << round << ": the writer never saved";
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
    ASSERT_GT(value, last) << "round " << round << ": a save the writer finished was lost";
    last = value;
  }
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
  RecordProperty("saves", last);
}

}  // namespace
}  // namespace engine
