/*
 * Checks that a save is all or nothing when the writing process is killed at a random moment. Each
 * round runs a writer that saves rising numbers under all keys, kills it, then reopens the file
 * and expects every key to hold the same number, higher than in the round before. The file is kept
 * between rounds, so each writer continues from the last committed state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "engine/testing/kill_at_random.h"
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

// Every Save moves all keys to the next number.
std::function<bool()> SaveNextNumbers(const std::filesystem::path& path) {
  auto store = std::make_shared<PrefsStore>(path);
  // Counting resumes from the file, so numbers keep rising across writers. The shared pointers let
  // std::function copy the closure while all copies use one store and one counter.
  auto next = std::make_shared<int>(store->GetInt(IntKey(0), 0) + 1);
  return [store, next] {
    const int i = (*next)++;
    for (int k = 0; k < KEYS; ++k) {
      store->SetInt(IntKey(k), i);
      store->SetString(TextKey(k), Text(i));
    }
    return store->Save();
  };
}

TEST_F(PrefsCrashTest, KillAtAnyMomentLeavesTheLastCommittedStateWhole) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  int last = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const auto failure = KillWriterAtRandom([this] { return SaveNextNumbers(PrefsPath()); }, random, MAX_SLEEP_US);
    ASSERT_FALSE(failure) << "round " << round << ": " << *failure;

    PrefsStore store(PrefsPath());
    const int value = store.GetInt(IntKey(0), 0);
    for (int k = 0; k < KEYS; ++k) {
      // A half-written save would show as keys with different numbers.
      ASSERT_EQ(store.GetInt(IntKey(k), 0), value) << "round " << round << ", key " << k;
      ASSERT_EQ(store.GetString(TextKey(k)), value == 0 ? "" : Text(value)) << "round " << round << ", key " << k;
    }
    ASSERT_GT(value, last) << "round " << round << ": a save the writer finished was lost";
    last = value;
  }
  // A file that was set aside as broken would leave an error here. The message is evaluated only
  // on failure, so an empty list is never indexed.
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
  RecordProperty("saves", last);
}

}  // namespace
}  // namespace engine
