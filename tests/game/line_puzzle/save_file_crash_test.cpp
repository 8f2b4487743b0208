// The puzzle's save file survives the app being killed at any moment: what is on disk is
// always a whole file, never older than the last write that finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/runtime.h"
#include "tests/game/line_puzzle/saveable_fixture.h"

namespace game {
namespace {

class SaveFileCrashTest : public ::testing::Test, public SaveFolder {};

constexpr int ROUNDS = 40;
constexpr int MAX_SLEEP_US = 20000;

// Runs in the forked child until it is killed: every write stores the next number. After
// the first write it tells the parent through `ready`.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int ready) {
  engine::RuntimeOptions options;
  options.dataDir = folder;
  engine::Runtime runtime(std::move(options));
  auto* saves = engine::GameObject::Create("SaveManagerZM")->AddComponent<SaveManagerZM>();
  auto* game = engine::GameObject::Create("GameManagerZM")->AddComponent<FakeGameSection>();
  for (game->hints += 1;; ++game->hints) {
    if (!saves->Save()) _exit(2);
    if (ready >= 0) {
      const char byte = 1;
      if (write(ready, &byte, 1) != 1) _exit(3);
      close(ready);
      ready = -1;
    }
  }
}

TEST_F(SaveFileCrashTest, KillAtAnyMomentLeavesTheLastWrittenFileWhole) {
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
      WriteForever(DataFolder(), pipe_ends[1]);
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

    const nlohmann::json saved = ReadSave();
    ASSERT_TRUE(saved.is_object()) << "round " << round << ": " << ReadText(SavePath());
    const int hints = saved["game"]["hint_amount"];
    ASSERT_GT(hints, last) << "round " << round << ": a finished write was lost";
    last = hints;
    ASSERT_TRUE(BrokenCopies().empty()) << "round " << round;
  }
}

}  // namespace
}  // namespace game
