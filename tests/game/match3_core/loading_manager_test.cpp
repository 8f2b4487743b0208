// Loading levels from the resource store: the shipped levels for play, which stored form
// wins, and what a missing, damaged or inconsistent level gives.
#include "game/match3_core/loading_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/resources/resources.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/level_file_loader.h"
#include "game/match3_core/scriptable_level_manager.h"

namespace {

namespace fs = std::filesystem;

// Reads a file of the shipped assets byte for byte. A file that can't be opened gives an empty
// string and no error, so a wrong path shows up later, when the text is parsed.
std::string ShippedText(const std::string& relative) {
  std::ifstream in(fs::path(BIMBLY_ASSETS_DIR) / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Checks what the loader adds or fills in beyond the stored text: number, name, layers and the
// target's prefabs.
TEST(LoadingManagerTest, AShippedLevelIsPreparedForPlay) {
  engine::TestRuntime rt;
  auto level = LoadingManager::LoadForPlay(12);
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(rt.LogContains("Loaded 12"));
  EXPECT_EQ(level->levelNum, 12);
  EXPECT_EQ(level->Name, "Level 12");
  ASSERT_FALSE(level->fields.empty());
  for (const FieldData& field : level->fields) {
    EXPECT_GT(field.layers, 0);
    for (const SquareBlocks& square : field.levelSquares) {
      // Holes are left out, since front() needs at least one layer. On the other squares the
      // bottom layer must be the empty square.
      if (square.block == SquareTypesM3::NONE) continue;
      EXPECT_EQ(square.blocks.front().squareType, SquareTypesM3::EmptySquare);
    }
  }
  ASSERT_TRUE(level->target.has_value());
  const TargetContainer* shared = SharedTargetList()->GetTargetbyName(level->target->name);
  ASSERT_NE(shared, nullptr);
  // The level names its target kind, and the prefabs must match those of the shared entry with
  // that name.
  EXPECT_EQ(level->target->prefabs, shared->prefabs);
  EXPECT_FALSE(level->targetEditorArray.empty());
  EXPECT_GE(LoadingManager::GetLastLevelNum(), 100);
}

TEST(LoadingManagerTest, TwoLoadsAreIndependent) {
  engine::TestRuntime rt;
  auto a = LoadingManager::LoadForPlay(3);
  auto b = LoadingManager::LoadForPlay(3);
  ASSERT_TRUE(a && b);
  // Changes the first copy at three depths, the level, a field and a square, so that data shared
  // at any of them would show in the second copy.
  a->limit = 1;
  a->fields[0].maxRows = 1;
  a->fields[0].levelSquares[0].block = SquareTypesM3::NONE;
  EXPECT_NE(b->limit, 1);
  EXPECT_NE(b->fields[0].maxRows, 1);
  EXPECT_NE(b->fields[0].levelSquares[0].block, SquareTypesM3::NONE);
  // Two loads of the same level number still get different hash codes.
  EXPECT_NE(a->hashCode.value(), b->hashCode.value());
}

// A level store of our own: a few files written into a fresh assets folder.
class LevelStoreTest : public testing::Test {
 protected:
  // Relies on rt_ being declared before assets_, because members are built in that order and the
  // folder comes from rt_.
  LevelStoreTest() : assets_(rt_.dataDir() / "assets") {
    fs::create_directories(assets_ / "Levels");
    Write("Levels/TargetEditorScriptable.json", ShippedText("Levels/TargetEditorScriptable.json"));
    // Every level of the store is played for the goals of shipped level 1.
    fs::create_directories(assets_ / "Levels/Targets");
    for (int level = 1; level <= 9; ++level)
      Write("Levels/Targets/TargetLevel" + std::to_string(level) + ".json", ShippedText("Levels/Targets/TargetLevel1.json"));
  }

  // Replaces the file if it exists. The folder must be there already, as a stream creates none.
  // The temporary stream closes at the end of the statement, so the text is complete on disk
  // before anything loads it.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(assets_ / relative) << text; }

  // Shipped level 1 with another limit, as the text of a single-level file.
  static std::string LevelWithLimit(int limit, const std::string& targetName = "CollectItems") {
    // Goes through the real reader and writer, so the result has the stored format and differs
    // from shipped level 1 only in the limit and the target name.
    auto container = LoadLevelContainer(1, ShippedText("Levels/Level_1.json"));
    container->levelData.limit = limit;
    container->levelData.target->name = targetName;
    return WriteLevelContainer(container.value());
  }

  // The position in the list decides the level: {21, 22, 23} gives level 3 the limit 23. Every
  // entry is made from level 1, so the right number and name must come from the loader.
  static std::string ListOfLimits(const std::vector<int>& limits) {
    LevelScriptable list;
    for (int limit : limits) {
      list.levels.push_back(LoadLevelContainer(1, LevelWithLimit(limit))->levelData);
    }
    return WriteLevelScriptable(list);
  }

  // The runtime whose resources are read from our folder.
  engine::Runtime& Store() {
    // Created on the first call, so tests write or remove their files first and call this
    // afterwards.
    if (!store_) {
      engine::RuntimeOptions options;
      options.assetsDir = assets_;
      store_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    return *store_;
  }

  std::string LastError() const {
    // Walks the log of rt_ from the end, so the newest error is returned even when earlier loads
    // in the same test failed too.
    for (auto it = rt_.logs().rbegin(); it != rt_.logs().rend(); ++it) {
      if (it->level == engine::LogLevel::Error) return it->text;
    }
    return "";
  }

  // The order of these members matters: assets_ is derived from rt_, and store_, declared last, is
  // destroyed first.
  engine::TestRuntime rt_;
  fs::path assets_;
  std::unique_ptr<engine::Runtime> store_;
};

TEST_F(LevelStoreTest, TheSingleLevelFileWinsAndTheListServesTheRest) {
  // Level 2 exists twice, with limit 11 in its own file and 22 in the list, so the loaded limit
  // tells which form was used.
  Write("Levels/Level_2.json", LevelWithLimit(11));
  Write("Levels/LevelScriptable.json", ListOfLimits({21, 22, 23}));
  Store();
  auto own = LoadingManager::LoadForPlay(2);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->limit, 11);
  auto listed = LoadingManager::LoadForPlay(3);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->limit, 23);
  EXPECT_EQ(listed->levelNum, 3);
  EXPECT_EQ(listed->Name, "Level 3");
  // Only single-level files count as levels.
  EXPECT_EQ(LoadingManager::GetLastLevelNum(), 1);
}

TEST_F(LevelStoreTest, MissingAndDamagedLevelsLoadNothing) {
  // The JSON breaks off in the middle of an object. The list written next holds five entries, so a
  // valid level 5 is available there.
  Write("Levels/Level_5.json", "{\"levelData\": {\"limit\": ");
  Write("Levels/LevelScriptable.json", ListOfLimits({21, 22, 23, 24, 25}));
  Write("Levels/Level_notes.json", "{}");
  Store();
  // Level 9 has a goal list but neither a file of its own nor an entry in the list of five.
  EXPECT_FALSE(LoadingManager::LoadForPlay(9).has_value());
  EXPECT_EQ(LastError(), "Level 9: no stored level");
  // A damaged file is refused, not replaced by the list's entry of that number.
  EXPECT_FALSE(LoadingManager::LoadForPlay(5).has_value());
  EXPECT_NE(LastError().find("Level 5: not valid JSON"), std::string::npos);
  EXPECT_FALSE(ScriptableLevelManager::LoadLevel(0).has_value());
  EXPECT_FALSE(ScriptableLevelManager::LoadLevel(-3).has_value());
  // Two files begin with Level_, but only one counts as a level.
  EXPECT_EQ(LoadingManager::GetLastLevelNum(), 1);
}

TEST_F(LevelStoreTest, ALevelWithoutItsGoalsIsNotPlayed) {
  Write("Levels/Level_1.json", LevelWithLimit(30));
  Write("Levels/Level_2.json", LevelWithLimit(30));
  // Both level files are sound, so the refusals below come from the goals: level 1 has no goal
  // file and that of level 2 breaks off.
  fs::remove(assets_ / "Levels/Targets/TargetLevel1.json");
  Write("Levels/Targets/TargetLevel2.json", "{\"targets\": [");
  Store();
  // Without goals every turn would end in a win.
  EXPECT_FALSE(LoadingManager::LoadForPlay(1).has_value());
  EXPECT_EQ(LastError(), "Level 1: no goal list Levels/Targets/TargetLevel1");
  EXPECT_FALSE(LoadingManager::LoadForPlay(2).has_value());
  // The map still reads the level as stored.
  EXPECT_TRUE(LoadingManager::LoadlLevel(1).has_value());
}

TEST_F(LevelStoreTest, ATargetKindMissingFromTheSharedListKeepsTheStoredKind) {
  // "Collect" matches no entry of the shared list. The level must still load, with its stored
  // target and a line in the log.
  Write("Levels/Level_1.json", LevelWithLimit(30, "Collect"));
  Store();
  auto level = LoadingManager::LoadForPlay(1);
  ASSERT_TRUE(level);
  ASSERT_TRUE(level->target);
  EXPECT_EQ(level->target->name, "Collect");
  EXPECT_TRUE(rt_.LogContains("target kind \"Collect\" is not in the shared target list"));
}

TEST_F(LevelStoreTest, WithoutTheSharedListTheStoredKindStays) {
  // Removed before Store, so the new runtime never sees the shared list. The array taken from it
  // stays empty, yet the level is playable.
  fs::remove(assets_ / "Levels/TargetEditorScriptable.json");
  Write("Levels/Level_1.json", LevelWithLimit(30));
  Store();
  auto level = LoadingManager::LoadForPlay(1);
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->targetEditorArray.empty());
  EXPECT_EQ(level->target->name, "CollectItems");
}

}  // namespace
