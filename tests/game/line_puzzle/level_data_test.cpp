// Level files and the manifest: the id line (a CR belongs to it), files without a line
// feed or with bad JSON, paths that leave the content root, and files that are skipped.
#include "game/line_puzzle/level_data_zm.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/content_manifest_zm.h"
#include "tests/game/line_puzzle/board_fixture.h"

namespace game {
namespace {

// Checks the two steps that turn content files into playable levels. The first test builds
// LevelDataZM straight from text, an id line followed by JSON, and looks at what could be read and
// whether the level may be played. The second gives ReadLinePuzzleManifest a manifest and a reader
// backed by a map, then checks which packs and levels remain and which paths the reader was asked
// for.
TEST(LevelDataTest, ParsesTheIdLineAndTheGridAfterIt) {
  struct Case {
    std::string text;
    std::string id;
    int rows;
    std::size_t lines;
    // Separate from the counts above: a level can have its rows and lines read and still be
    // refused for play.
    bool playable;
  };
  // Line coordinates are flat pairs of row and column, so [0,0,0,1,0,2] is the cells (0,0), (0,1),
  // (0,2). The refused levels each break one rule: three numbers do not form pairs, a second row
  // has one cell where two columns are declared, and (0,0) to (0,2) skips a cell. An empty id line
  // does not stop the JSON after it from being read.
  const Case cases[] = {
      {BLOCK_3X3, "zm_easy_1_004", 3, 2, true},
      {std::string("zm_crlf\r\n") + R"({"rows":1,"cols":3,"cells":[[0,0,0]],"line_coords":[[0,0,0,1,0,2]]})", "zm_crlf\r",
       1, 1, true},
      {"no line feed", "", 0, 0, false},
      {"\n{\"rows\":1}", "", 1, 0, false},
      {"zm_bad\n{\"rows\":3,", "zm_bad", 0, 0, false},
      {"zm_odd\n{\"rows\":1,\"cols\":3,\"cells\":[[0,0,0]],\"line_coords\":[[0,0,0]]}", "zm_odd", 1, 1, false},
      {"zm_short_row\n{\"rows\":2,\"cols\":2,\"cells\":[[0,0],[0]],\"line_coords\":[[0,0,0,1]]}", "zm_short_row", 2, 1, false},
      {"zm_apart\n{\"rows\":1,\"cols\":3,\"cells\":[[0,0,0]],\"line_coords\":[[0,0,0,2]]}", "zm_apart", 1, 1, false},
  };
  for (const Case& c : cases) {
    LevelDataZM level(c.text, "pack", 3);
    EXPECT_EQ(level.Id(), c.id) << c.text;
    EXPECT_EQ(level.Rows(), c.rows) << c.text;
    EXPECT_EQ(level.LinePaths().size(), c.lines) << c.text;
    EXPECT_EQ(level.IsPlayable(), c.playable) << c.text;
    EXPECT_EQ(level.LevelIndex(), 3);
  }
  LevelDataZM level(BLOCK_3X3, "pack", 0);
  EXPECT_EQ(level.Kind({1, 1}), CellKind::Block);
  EXPECT_EQ(level.Kind({5, 5}), CellKind::Hole) << "off the grid reads as nothing to enter";
  EXPECT_EQ(level.LinePaths()[1], (LinePathZM{{1, 0}, {2, 0}, {2, 1}}));
}

TEST(LevelDataTest, TheManifestRefusesPathsOutOfItsRootAndSkipsBadFiles) {
  engine::TestRuntime rt;
  const std::map<std::string, std::string> files = {
      {"levels/a/1.txt", BLOCK_3X3},
      {"levels/a/2.txt", "zm_broken\n{"},
      {"levels/a/3.txt", std::string(BLOCK_3X3)},  // the same id again
      {"levels/b/1.txt", OPEN_4X4},
  };
  std::vector<std::string> asked;
  auto read = [&](const std::string& path) -> std::optional<std::string> {
    // Recorded before the lookup, so even a path with no file behind it leaves a trace for the
    // check on asked paths.
    asked.push_back(path);
    auto it = files.find(path);
    return it == files.end() ? std::nullopt : std::optional(it->second);
  };
  const std::string manifest = R"({"bundles":[
    {"name":"First","packs":[
      {"id":"a","name":"A","description":"d","unlock_type":0,"levels":
        ["levels/a/1.txt","../secret.txt","/etc/passwd","levels/../../x.txt","levels/a/2.txt","levels/a/3.txt","missing.txt"]},
      {"id":"empty","levels":["levels/a/2.txt"]}]},
    {"name":"Second","packs":[{"id":"b","name":"B","unlock_type":1,"unlock_stars":10,"levels":["levels/b/1.txt"]}]}]})";
  // Pack "a" lists seven files and keeps one: three paths leave the root, one file has broken
  // JSON, one repeats an id and one does not exist. Pack "empty" has only the broken file and so
  // disappears whole.
  const BundleListZM bundles = ReadLinePuzzleManifest(manifest, read);
  // Stops the test on a wrong count, because the lines below index into both bundles.
  ASSERT_EQ(bundles.size(), 2u);
  ASSERT_EQ(bundles[0]->packInfos.size(), 1u) << "a pack left without levels is skipped";
  EXPECT_EQ(bundles[0]->packInfos[0]->levelFiles.size(), 1u);
  EXPECT_EQ(bundles[1]->packInfos[0]->unlockType, PackInfoZM::UnlockType::Stars);
  EXPECT_EQ(bundles[1]->packInfos[0]->unlockStarsAmount, 10);
  for (const std::string& path : asked) EXPECT_TRUE(StaysInContentRoot(path)) << path << " was read";
  EXPECT_TRUE(rt.LogContains("Refused the level path '../secret.txt'"));
  EXPECT_TRUE(rt.LogContains("its id 'zm_easy_1_004' is already used"));
  EXPECT_TRUE(ReadLinePuzzleManifest("not json", read).empty());
}

}  // namespace
}  // namespace game
