// The puzzle's save file survives the app being killed at any moment: what is on disk is
// always a whole file, never older than the last write that finished.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "engine/core/runtime.h"
#include "engine/testing/kill_at_random.h"
#include "tests/game/line_puzzle/saveable_fixture.h"

namespace game {
namespace {

class SaveFileCrashTest : public ::testing::Test, public SaveFolder {};

constexpr int ROUNDS = 40;
constexpr int MAX_SLEEP_US = 20000;

// Every write stores the next number, from a runtime of the writer's own.
std::function<bool()> SaveNextNumbers(const std::filesystem::path& folder) {
  engine::RuntimeOptions options;
  options.dataDir = folder;
  auto runtime = std::make_shared<engine::Runtime>(std::move(options));
  auto* saves = engine::GameObject::Create("SaveManagerZM")->AddComponent<SaveManagerZM>();
  auto* game = engine::GameObject::Create("GameManagerZM")->AddComponent<FakeGameSection>();
  return [runtime, saves, game] {
    ++game->hints;
    return saves->Save();
  };
}

TEST_F(SaveFileCrashTest, KillAtAnyMomentLeavesTheLastWrittenFileWhole) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  int last = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const auto failure = engine::KillWriterAtRandom([this] { return SaveNextNumbers(DataFolder()); }, random, MAX_SLEEP_US);
    ASSERT_FALSE(failure) << "round " << round << ": " << *failure;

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
