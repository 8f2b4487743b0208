// Every shipped level file loads and passes the validator, and together the levels
// use every square kind, flow, limit, colour count and goal kind the game offers.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "game/match3_core/field_topology.h"
#include "game/match3_core/level_file_loader.h"
#include "game/match3_core/level_validator.h"

namespace {

const std::filesystem::path LEVELS = std::filesystem::path(BIMBLY_ASSETS_DIR) / "Levels";

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison with the
// written text relies on. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string LevelFile(int n) { return (LEVELS / ("Level_" + std::to_string(n) + ".json")).string(); }
std::string GoalFile(int n) { return (LEVELS / "Targets" / ("TargetLevel" + std::to_string(n) + ".json")).string(); }

struct ShippedLevel {
  int number;
  LevelData level;
  TargetLevel goals;
};

// The files are loaded once for the whole suite and shared through static pointers. The tests get
// const references, so none of them can change what the next one reads.
class ShippedLevelsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto shared = LoadTargetEditorScriptable(ReadText(LEVELS / "TargetEditorScriptable.json"));
    ASSERT_TRUE(shared) << shared.error();
    shared_ = new TargetEditorScriptable(shared.value());
    levels_ = new std::vector<ShippedLevel>();
    // Loading ends at the first number without a file, so levels_ holds 1, 2, 3 and so on without
    // gaps. Each level also needs its goal file to load, or the setup stops there.
    for (int n = 1; std::filesystem::exists(LevelFile(n)); ++n) {
      auto level = LoadLevelContainer(n, ReadText(LevelFile(n)));
      ASSERT_TRUE(level) << level.error();
      auto goals = LoadTargetLevel(n, ReadText(GoalFile(n)));
      ASSERT_TRUE(goals) << goals.error();
      // The level and its goals are moved out of their load results, which must not be read after
      // this.
      levels_->push_back({n, std::move(level->levelData), std::move(goals.value())});
    }
  }
  static void TearDownTestSuite() {
    // Deleting is harmless even if the setup stopped before its allocations, because both pointers
    // start as null.
    delete levels_;
    delete shared_;
  }

  static const std::vector<ShippedLevel>& Levels() { return *levels_; }
  static const TargetEditorScriptable& Shared() { return *shared_; }

 private:
  static inline std::vector<ShippedLevel>* levels_ = nullptr;
  static inline TargetEditorScriptable* shared_ = nullptr;
};

TEST_F(ShippedLevelsTest, AtLeastAHundredLevelsNumberedWithoutGaps) {
  ASSERT_GE(Levels().size(), 100u);
  // The level count is the number of level files, so a file past a gap is never reached.
  int files = 0;
  // Counts the names on disk regardless of their numbers. With files 1 to 100 and 102, this finds
  // 101 while only 100 were loaded, and the test fails. The Targets folder and the shared goal
  // file do not have the prefix and stay out.
  for (const auto& entry : std::filesystem::directory_iterator(LEVELS)) {
    files += entry.path().filename().string().starts_with("Level_");
  }
  EXPECT_EQ(files, static_cast<int>(Levels().size()));
}

TEST_F(ShippedLevelsTest, EveryLevelPassesTheValidator) {
  for (const auto& shipped : Levels()) {
    const auto problems = ValidateLevel(shipped.number, shipped.level, shipped.goals, Shared());
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

TEST_F(ShippedLevelsTest, WritingALoadedLevelGivesBackItsFile) {
  for (const auto& shipped : Levels()) {
    // The comparison is on the whole text, so a change of key order, spacing or number format in
    // the writer fails here even if the data is the same.
    EXPECT_EQ(WriteLevelContainer(LevelContainer{shipped.level}), ReadText(LevelFile(shipped.number)))
        << "level " << shipped.number;
    EXPECT_EQ(WriteTargetLevel(shipped.goals), ReadText(GoalFile(shipped.number))) << "level " << shipped.number;
  }
}

TEST_F(ShippedLevelsTest, TogetherTheLevelsCoverEveryKind) {
  std::set<SquareTypesM3> kinds;
  std::set<FlowDirection> flows;
  std::set<LIMIT> limits;
  std::set<int> colours;
  std::set<std::string> goalKinds;
  bool multiBoard = false, teleport = false, enterPoint = false, preset = false;
  for (const auto& shipped : Levels()) {
    limits.insert(shipped.level.limitType);
    colours.insert(shipped.level.colorLimit);
    multiBoard = multiBoard || shipped.level.fields.size() > 1;
    for (const auto& goal : shipped.goals.targets) goalKinds.insert(goal.targetType.GetTarget(Shared())->name);
    // Taken by value because ConvertToLayered changes the field, and the loaded levels are shared
    // with the other tests.
    for (FieldData field : shipped.level.fields) {
      field.ConvertToLayered();
      for (const auto& square : field.levelSquares) {
        kinds.insert(square.block);
        for (const auto& layer : square.blocks) kinds.insert(layer.squareType);
        // A hole's stored direction is left out, so a flow counts only if a real square uses it.
        if (!square.IsHole()) flows.insert(FlowOf(square.direction));
        teleport = teleport || square.HasTeleport();
        enterPoint = enterPoint || square.enterSquare;
        preset = preset || square.item.has_value();
      }
    }
  }
  // The set holds distinct kinds, so reaching the enum's count means none is missing. A kind added
  // to the enum fails here until a shipped level uses it.
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(EnumCount<SquareTypesM3>()));
  EXPECT_EQ(flows, (std::set<FlowDirection>{FlowDirection::Down, FlowDirection::Up, FlowDirection::Left,
                                            FlowDirection::Right}));
  EXPECT_EQ(limits.size(), 2u);
  // The exact set is required: a level with 7 colours would fail this as surely as the loss of the
  // last level with 3.
  EXPECT_EQ(colours, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(goalKinds.size(), TARGET_KIND_NAMES.size());
  EXPECT_TRUE(multiBoard);
  EXPECT_TRUE(teleport);
  EXPECT_TRUE(enterPoint);
  EXPECT_TRUE(preset);
}

}  // namespace
