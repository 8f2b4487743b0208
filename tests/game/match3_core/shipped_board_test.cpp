// The scene "M3_Game" with a shipped level stored under "OpenLevel" shows that level:
// one board per field, each square as its file stores it (hole or square, top layer,
// flow, walls, enter point, teleport and its look), an item on every square that takes one, the
// level's presets in place, and the camera flown to the first board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/field_topology.h"
#include "game/match3_core/level_file_loader.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "tests/game/match3_core/shipped_level_groups.h"

namespace {

// Reads the level file afresh, apart from the scene's own loading. The load result is dereferenced
// unchecked, so n has to name a file that exists and loads.
LevelData StoredLevel(int n) {
  std::ifstream in(std::filesystem::path(BIMBLY_ASSETS_DIR) / "Levels" / ("Level_" + std::to_string(n) + ".json"));
  std::ostringstream text;
  text << in.rdbuf();
  LevelData level = LoadLevelContainer(n, text.str())->levelData;
  level.CheckLayers();
  return level;
}

// Whether one of the square's decorations shows that look.
bool Shows(SquareM3* square, std::string_view look) {
  // The look is resolved to a sprite once, then matched by identity against each child's sprite,
  // so an equal picture held in another sprite does not count.
  const auto sprite = BoardLooks::Get(std::string(look));
  for (int i = 0; i < square->gameObject()->childCount(); ++i)
    if (auto* r = square->gameObject()->GetChild(i)->GetComponent<engine::SpriteRenderer>(); r && r->sprite == sprite)
      return true;
  return false;
}

// The kinds left out here get no colour check in CheckSquare. A kind newly added to the enum
// counts as coloured until it is listed here.
bool ColouredKind(ItemsTypesM3 kind) {
  return kind != ItemsTypesM3::MULTICOLOR && kind != ItemsTypesM3::INGREDIENT && kind != ItemsTypesM3::SPIRAL;
}

// Compares one live square with what the file says about it. A failed ASSERT leaves only this
// helper, so the caller's loop still goes on to the next cell. The early returns matter: a hole
// has no layers, flow or item to ask about, and a square nothing can enter has no item to inspect.
void CheckSquare(const FieldTopology& topology, const SquareBlocks& stored, int i, SquareM3* square, int colorLimit) {
  const SquareShape& shape = topology[i];
  SCOPED_TRACE("cell " + topology.Cell(i));
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->IsNone(), shape.hole);
  if (shape.hole) {
    EXPECT_FALSE(square->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(square->Item(), nullptr);
    return;
  }
  EXPECT_EQ(square->GetSubSquare()->type, shape.top);
  // The layers are counted as distinct objects, so one that is listed twice in subSquares counts
  // once against the stack's size.
  std::set<SquareM3*> layers;
  for (const auto& layer : square->subSquares) layers.insert(layer.get());
  EXPECT_EQ(layers.size(), shape.stack.size());
  EXPECT_EQ(square->CanGoInto(), shape.canMoveIn);
  EXPECT_EQ(square->direction, stored.direction);
  EXPECT_EQ(square->isEnterPoint, stored.enterSquare);
  // The next square is turned into a row-major index to match the topology's, with -1 for none. On
  // a board 9 columns wide, column 2 of row 3 gives 2 + 3 * 9 = 29.
  EXPECT_EQ(square->nextSquare ? square->nextSquare->col + square->nextSquare->row * topology.cols() : -1, shape.next);
  const std::pair<FlowDirection, engine::Vector2> sides[] = {{FlowDirection::Right, DIRECTION_RIGHT},
                                                             {FlowDirection::Down, DIRECTION_DOWN},
                                                             {FlowDirection::Left, DIRECTION_LEFT},
                                                             {FlowDirection::Up, DIRECTION_UP}};
  // Equality is asked on all four sides, so a wall too many fails just as a missing one does.
  for (auto [side, vector] : sides) EXPECT_EQ(square->IsDirectionRestricted(vector), topology.Walled(i, side));
  if (stored.HasTeleport()) {
    ASSERT_NE(square->teleportDestination.get(), nullptr);
    EXPECT_EQ(glm::ivec2(square->teleportDestination->col, square->teleportDestination->row),
              stored.teleportCoordinatesLinked);
    // A square in the middle of a teleport chain has both an origin and a destination; it is
    // expected to show the exit look. The enter look belongs to squares that nothing leads to.
    EXPECT_TRUE(Shows(square, square->teleportOrigin ? BoardLooks::TELEPORT_EXIT_SPRITE
                                                     : BoardLooks::TELEPORT_ENTER_SPRITE));
    EXPECT_TRUE(Shows(square->teleportDestination.get(), BoardLooks::TELEPORT_EXIT_SPRITE));
  }
  ItemM3* item = square->Item();
  if (!shape.canMoveIn) {
    EXPECT_EQ(item, nullptr);
    return;
  }
  ASSERT_NE(item, nullptr);
  // The link must hold both ways: the square names the item and the item names the square.
  EXPECT_EQ(item->square.get(), square);
  EXPECT_TRUE(item->gameObject()->activeInHierarchy());
  const engine::Vector3 at = square->transform()->position();
  EXPECT_NEAR(item->transform()->position().x, at.x, 1e-4);
  EXPECT_NEAR(item->transform()->position().y, at.y, 1e-4);
  // A spiral is tested before the preset, so where the file has both on one square the spiral is
  // the item expected.
  if (shape.spiral) {
    EXPECT_EQ(item->currentType, ItemsTypesM3::SPIRAL);
  } else if (stored.item && stored.item->IsPlaced()) {
    EXPECT_TRUE(item->tutorialItem);
    EXPECT_EQ(item->currentType, stored.item->ItemType);
    // The stored colour is compared only for kinds that have one; for the others the file's colour
    // value is ignored.
    if (ColouredKind(stored.item->ItemType)) {
      EXPECT_EQ(item->color(), stored.item->Color);
    }
  } else if (ColouredKind(item->currentType)) {
    // The file does not place this item, so only the range of its colour is known: with a limit of
    // 4 it may be 0 to 3.
    EXPECT_GE(item->color(), 0);
    EXPECT_LT(item->color(), colorLimit);
  }
}

class ShippedBoards : public testing::TestWithParam<testing::ShippedLevelGroup> {};

TEST_P(ShippedBoards, EveryShippedLevelShowsItsFileOnTheBoards) {
  for (int n = GetParam().first; n <= GetParam().last; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    // The runtime is made inside the loop, so each level gets its own and the pointers taken from
    // it must not outlive the round.
    engine::TestRuntime rt;
    LevelManagerM3* manager = testing::OpenShippedLevel(rt, n);
    ASSERT_NE(manager, nullptr);
    // The boards are checked in this state because the camera has not yet flown: the check on its
    // starting place after the loop would fail once play has begun.
    ASSERT_TRUE(rt.RunUntil([&] { return manager->gameStatus() == GameStateM3::WaitForPopup; }, 5));
    EXPECT_EQ(manager->currentLevel, n);
    // The expected data comes from the file and not from the manager's levelData, so a change made
    // to the level while the scene builds shows up as a difference.
    const LevelData stored = StoredLevel(n);
    // This has to stop the test on a mismatch, since the loop indexes fieldBoards by the stored
    // count.
    ASSERT_EQ(manager->fieldBoards.size(), stored.fields.size());
    for (std::size_t k = 0; k < stored.fields.size(); ++k) {
      SCOPED_TRACE("field " + std::to_string(k));
      FieldBoardM3* board = manager->fieldBoards[k].get();
      ASSERT_NE(board, nullptr);
      // Boards stand 15 apart from -0.9 on: the first three are at -0.9, 14.1 and 29.1.
      EXPECT_NEAR(board->transform()->position().x, 15.0f * static_cast<float>(k) - 0.9f, 1e-4);
      EXPECT_NEAR(board->GetPosition().y, 0, 1e-4);
      const FieldData& field = stored.fields[k];
      const FieldTopology topology(field);
      for (int i = 0; i < topology.size(); ++i) {
        // Squares are stored row by row, while GetSquare takes column then row. With 9 columns,
        // index 20 is column 2 of row 2.
        CheckSquare(topology, field.levelSquares[static_cast<std::size_t>(i)], i,
                    board->GetSquare(i % field.maxCols, i / field.maxCols), stored.colorLimit);
      }
    }
    // The camera comes in from the right of the last board and ends on the first.
    EXPECT_GT(manager->transform()->position().x, manager->fieldBoards.back()->GetPosition().x);
    ASSERT_TRUE(rt.RunUntil([&] { return manager->gameStatus() == GameStateM3::Playing; }, 10));
    const engine::Vector3 camera = manager->transform()->position();
    EXPECT_NEAR(camera.x, manager->fieldBoards.front()->GetPosition().x, 1e-4);
    EXPECT_LT(camera.z, 0);
    // The log is read last so that errors from the build, the flight and the start of play all
    // count.
    for (const auto& line : rt.logs()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedBoards, testing::ValuesIn(testing::ShippedLevelGroups()),
                         testing::ShippedLevelGroupName);

// The shipped levels hold every kind of square the board check looks at, so it cannot pass
// on boards without them.
TEST(ShippedSquareKindsTest, EveryKindTheBoardCheckLooksAtIsShipped) {
  int holes = 0, layered = 0, shared = 0, teleports = 0, spirals = 0, presets = 0, caged = 0;
  for (int n = 1; testing::ShippedLevelExists(n); ++n) {
    // The loop binds directly to a member of the temporary level, which keeps that level alive
    // until the loop ends. Going through a function that returns a reference would not do so
    // before C++23.
    for (const FieldData& field : StoredLevel(n).fields) {
      const FieldTopology topology(field);
      for (int i = 0; i < topology.size(); ++i) {
        const SquareShape& shape = topology[i];
        const SquareBlocks& stored = field.levelSquares[static_cast<std::size_t>(i)];
        // Holes leave the count here, so the other counters speak of real squares only, as in
        // CheckSquare.
        if (shape.hole) {
          ++holes;
          continue;
        }
        layered += !shape.stack.empty();
        for (const SquareTypeLayer& layer : stored.blocks) shared += layer.anotherSquare;
        teleports += stored.HasTeleport();
        // The wire is looked for anywhere in the stack, not just on top.
        caged += std::find(shape.stack.begin(), shape.stack.end(), SquareTypesM3::WireBlock) != shape.stack.end();
        // The same order as in CheckSquare: no item where nothing may enter, then spiral before
        // preset. A count above zero therefore shows that the matching branch there is reached.
        if (!shape.canMoveIn) continue;
        spirals += shape.spiral;
        presets += !shape.spiral && stored.item && stored.item->IsPlaced();
      }
    }
  }
  EXPECT_GT(holes, 0);
  EXPECT_GT(layered, 0);
  EXPECT_GT(shared, 0);
  EXPECT_GT(teleports, 0);
  EXPECT_GT(spirals, 0);
  EXPECT_GT(presets, 0);
  EXPECT_GT(caged, 0);
}

TEST(ShippedBoardTest, AMissingLevelLeavesTheSceneWithoutABoard) {
  engine::TestRuntime rt;
  engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
  // The number has to be stored before the scene is loaded. It must also stay beyond the last
  // shipped level, or a board would be built.
  engine::Prefs::SetInt("OpenLevel", 999);
  rt.LoadScene(M3_GAME_BUILD_INDEX);
  rt.Step(3);
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->field(), nullptr);
  EXPECT_EQ(manager->levelData, nullptr);
  EXPECT_TRUE(rt.LogContains("Level 999: no stored level"));
}

// Unlike the test above, nothing is stored under OpenLevel here, and the scene must still end up
// on level 1 with a board.
TEST(ShippedBoardTest, OpenLevelZeroReadsAsLevelOne) {
  engine::TestRuntime rt;
  engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
  rt.LoadScene(M3_GAME_BUILD_INDEX);
  rt.Step(3);
  ASSERT_NE(LevelManagerM3::THIS.get(), nullptr);
  EXPECT_EQ(LevelManagerM3::THIS->currentLevel, 1);
  EXPECT_NE(LevelManagerM3::THIS->field(), nullptr);
}

}  // namespace
