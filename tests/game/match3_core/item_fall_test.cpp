#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/time/random.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/destroying_pipeline_m3.h"
#include "game/match3_core/game_blocker.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_wait_conditions.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/square_m3.h"
#include "tests/game/match3_core/board_fixture.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// Every playable square holds a resting item standing on it, and no item moves.
bool Settled(const FieldBoardM3* board) {
  for (const auto& s : board->squaresArray) {
    if (!s || s->IsNone()) continue;
    ItemM3* item = s->Item();
    if (!item || item->falling || item->needFall || item->fallingID != 0 || item->destroying) return false;
    const engine::Vector3 rest = InFront(s->transform()->position());
    const engine::Vector3 at = item->transform()->position();
    if (std::abs(at.x - rest.x) > 1e-3f || std::abs(at.y - rest.y) > 1e-3f) return false;
  }
  return true;
}

// A swap on a board that refills from its top row: the line goes, the columns collapse,
// new items come in, and any cascade runs out before the board rests.
TEST(ItemFall, SwapCollapsesAndRefillsToARestingBoard) {
  engine::Random::InitState(42);
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v* v* v*", "v v v v", "v v v v"}));
  world.rt.Step();
  auto at = [&](int col, int row) { return board->GetSquare(col, row)->Item(); };
  const std::vector<std::string> colours = {"ABAC", "CADB", "DCBD"};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) at(col, row)->SetColor(colours[row][col] - 'A');
  AddDestroyingPipeline();
  world.manager->SetGameStatus(GameStateM3::Playing);
  const int each = at(0, 0)->scoreForItem;

  at(1, 1)->SwitchDirection({0, -0.5f, 0});  // pointer moved up: swap with the item above
  // The top row's line of three goes first, before anything refilled can match.
  ASSERT_TRUE(world.rt.RunUntil([&] { return LevelManagerM3::Score >= 3 * each; }, 3));
  EXPECT_EQ(LevelManagerM3::Score, 3 * each);
  ASSERT_TRUE(world.rt.RunUntil([&] {
    return Settled(board) && !WaitWhileFall(board).KeepWaiting() && !WaitWhileDestroying(board).KeepWaiting() &&
           DestroyingPipelineM3::THIS()->pipeline.empty() && CombineManager().GetCombines(*board).empty();
  }, 15)) << "an item was left moving or a line was left standing";

  EXPECT_EQ(LevelManagerM3::Score % each, 0);
  EXPECT_GE(LevelManagerM3::Score, 3 * each);
  EXPECT_EQ(world.manager->moveID, 1);
}

// A blocker freezes a running fall where it is and holds new ones; the fall resumes from
// there once the blocker goes, its pause cut out of the timing.
TEST(ItemFall, BlockerPausesAFallThatResumesWhereItStopped) {
  engine::Random::InitState(3);
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v", "v", "v", "v"}));
  world.rt.Step();
  SquareM3* bottom = board->GetSquare(0, 3);
  ItemM3* taken = bottom->Item();
  ItemM3* faller = board->GetSquare(0, 2)->Item();
  ItemM3* top = board->GetSquare(0, 0)->Item();
  bottom->SetItem(nullptr);
  taken->DestroyBehaviour();
  world.rt.Step(2);
  ASSERT_TRUE(faller->falling);

  for (int pause = 0; pause < 2; ++pause) {
    ASSERT_TRUE(faller->falling) << "pause " << pause;
    auto* blocker = engine::GameObject::Create("Blocker")->AddComponent<GameBlocker>();
    world.rt.Step();
    ASSERT_TRUE(world.manager->StopFall());
    const engine::Vector3 frozen = faller->transform()->position();
    const engine::Vector3 topFrozen = top->transform()->position();
    const bool topWasResting = !top->falling;
    world.rt.Advance(0.5);
    EXPECT_EQ(faller->transform()->position(), frozen) << "pause " << pause;
    EXPECT_EQ(top->transform()->position(), topFrozen) << "pause " << pause;
    if (topWasResting) {
      EXPECT_FALSE(top->falling) << "a new fall started under a blocker";
    }
    blocker->SetEnabled(false);  // a disabled blocker removes itself
    world.rt.Step();
    EXPECT_FALSE(world.manager->StopFall());
    world.rt.Step(2);
    EXPECT_LT(faller->transform()->position().y, frozen.y) << "the fall goes on from where it stopped";
    // Had the pause counted as fall time, the item would be at the end already.
    EXPECT_GT(faller->transform()->position().y, bottom->transform()->position().y + 0.01f) << "pause " << pause;
  }
  ASSERT_TRUE(world.rt.RunUntil([&] { return !WaitWhileFall(board).KeepWaiting() && faller->fallingID == 0; }, 5));
  EXPECT_EQ(bottom->Item(), faller);
  EXPECT_NEAR(faller->transform()->position().y, bottom->transform()->position().y, 1e-3);
}

struct Move {
  const char* from;
  const char* to;
};

struct FallCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::pair<glm::ivec2, glm::ivec2>> teleports;  // entrance, exit as (column, row)
  glm::ivec2 emptied;                                         // the square whose item is taken
  std::vector<Move> moves;                                    // where items that were there end
  std::vector<const char*> emptyAfter;
};

const FallCase FALL_CASES[] = {
    // The entrance flows into a hole; its item goes through to the exit two squares down,
    // reappears just behind it and falls in.
    {"ThroughTeleport", {"v", "#", "v", "v"}, {{{0, 0}, {0, 2}}}, {0, 3}, {{"0,0", "2,0"}, {"2,0", "3,0"}}, {"0,0"}},
    // Nothing can come down into the square under the hole, so the item beside it slides in.
    {"DiagonalPastAHole", {"v v", "v #", "v v"}, {}, {1, 2}, {{"1,0", "2,1"}, {"0,0", "1,0"}}, {"0,0"}},
};

class ItemFallCase : public testing::TestWithParam<FallCase> {};

TEST_P(ItemFallCase, ItemsEndOnTheirSquares) {
  const FallCase& c = GetParam();
  engine::Random::InitState(7);
  BoardWorld world;
  FieldData field = FieldFromRows(c.rows);
  for (const auto& [from, to] : c.teleports)
    field.levelSquares[static_cast<std::size_t>(from.x + from.y * field.maxCols)].teleportCoordinatesLinked = to;
  FieldBoardM3* board = world.Build(field, 5);
  world.rt.Step();
  auto cell = [&](const char* rc) { return board->GetSquare(rc[2] - '0', rc[0] - '0'); };
  std::vector<ItemM3*> movers;
  for (const Move& m : c.moves) {
    movers.push_back(cell(m.from)->Item());
    ASSERT_NE(movers.back(), nullptr) << m.from;
  }
  SquareM3* emptied = board->GetSquare(c.emptied.x, c.emptied.y);
  ItemM3* taken = emptied->Item();
  ASSERT_NE(taken, nullptr);
  emptied->SetItem(nullptr);
  taken->DestroyBehaviour();

  // A fall takes time: a frame later the first item is on its way, not yet there.
  world.rt.Step(2);
  EXPECT_TRUE(std::any_of(movers.begin(), movers.end(), [&](ItemM3* m) {
    const engine::Vector3 home = m->square->transform()->position();
    return m->falling && std::abs(m->transform()->position().y - home.y) > 0.05f;
  })) << c.name;

  ASSERT_TRUE(world.rt.RunUntil([&] {
    for (std::size_t i = 0; i < movers.size(); ++i)
      if (movers[i]->square.get() != cell(c.moves[i].to) || movers[i]->falling || movers[i]->needFall) return false;
    return !WaitWhileFall(board).KeepWaiting();
  }, 5)) << c.name;
  world.rt.Advance(0.5);
  for (std::size_t i = 0; i < movers.size(); ++i) {
    SquareM3* to = cell(c.moves[i].to);
    EXPECT_EQ(to->Item(), movers[i]) << c.moves[i].to;
    EXPECT_NEAR(movers[i]->transform()->position().x, to->transform()->position().x, 1e-3);
    EXPECT_NEAR(movers[i]->transform()->position().y, to->transform()->position().y, 1e-3);
    EXPECT_EQ(movers[i]->fallingID, 0);
  }
  for (const char* rc : c.emptyAfter) EXPECT_EQ(cell(rc)->Item(), nullptr) << rc;
}

INSTANTIATE_TEST_SUITE_P(Falls, ItemFallCase, testing::ValuesIn(FALL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Items falling down one column into two freed squares keep their distance: each waits
// behind the falling item ahead instead of running into it.
TEST(ItemFall, AnItemWaitsBehindTheFallingItemAhead) {
  engine::Random::InitState(11);
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v*", "v", "v", "v", "v"}), 5);
  world.rt.Step();
  for (int row : {3, 4}) {
    SquareM3* freed = board->GetSquare(0, row);
    ItemM3* taken = freed->Item();
    freed->SetItem(nullptr);
    taken->DestroyBehaviour();
  }
  float closest = 1e9f;
  bool moved = false;
  ASSERT_TRUE(world.rt.RunUntil([&] {
    std::vector<float> ys;
    for (ItemM3* item : board->GetItems()) {
      if (!item->gameObject()->activeInHierarchy()) continue;
      ys.push_back(item->transform()->position().y);
      moved = moved || item->falling;
    }
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 1; i < ys.size(); ++i) closest = std::min(closest, ys[i] - ys[i - 1]);
    return moved && Settled(board) && !WaitWhileFall(board).KeepWaiting();
  }, 8));
  EXPECT_GT(closest, 0.25f);
}

// An item that catches up with a slower falling one stops behind it and goes on from
// where it stood once the one ahead has moved on. The item ahead is held in mid-fall.
TEST(ItemFall, AnItemCatchingUpWaitsBehindASlowerOneAndResumes) {
  engine::Random::InitState(11);
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v*", "v", "v", "v", "v"}), 5);
  world.rt.Step();
  SquareM3* landing = board->GetSquare(0, 3);
  SquareM3* bottom = board->GetSquare(0, 4);
  const float pitch = landing->transform()->position().y - bottom->transform()->position().y;
  ItemM3* ahead = bottom->Item();
  ahead->falling = true;
  ahead->transform()->SetPosition(InFront(landing->transform()->position()) - engine::Vector3{0, 0.3f * pitch, 0});
  ItemM3* follower = board->GetSquare(0, 2)->Item();
  ItemM3* freed = landing->Item();
  landing->SetItem(nullptr);
  freed->DestroyBehaviour();

  float closest = 1e9f;
  world.rt.StepSeconds(1.5f);
  for (int frame = 0; frame < 30; ++frame, world.rt.Step())
    closest = std::min(closest, follower->transform()->position().y - ahead->transform()->position().y);
  EXPECT_GT(closest, 0.4f * pitch) << "the follower ran into the item ahead";
  EXPECT_TRUE(follower->falling);

  ahead->transform()->SetPosition(InFront(bottom->transform()->position()));
  ahead->falling = false;
  ASSERT_TRUE(world.rt.RunUntil([&] { return Settled(board) && !WaitWhileFall(board).KeepWaiting(); }, 5))
      << "the follower never went on after the item ahead moved away";
  EXPECT_EQ(landing->Item(), follower);
}

// Column 1 swept and nothing to refill it: the items left on the bottom row have no square
// diagonally below, so they stay where they are and the turn ends. (They once slid sideways
// into the empty column and back for good.)
TEST(ItemFall, ItemsOnTheBottomRowBesideASweptColumnStayPut) {
  TurnWorld t({"v v v", "v v v"}, {"ABC", "CAB"});
  for (const auto& [col, row] : {std::pair{0, 0}, {1, 0}, {2, 0}, {1, 1}}) {
    ItemM3* taken = t.At(col, row);
    t.board->GetSquare(col, row)->SetItem(nullptr);
    taken->DestroyBehaviour();
  }
  ItemM3* left = t.At(0, 1);
  ItemM3* right = t.At(2, 1);
  t.manager()->FindMatches();
  bool moved = false;
  ASSERT_TRUE(t.world.rt.RunUntil(
      [&] {
        moved = moved || left->falling || right->falling;
        return !t.manager()->findMatchesStarted;
      },
      5))
      << "the turn never ended";
  EXPECT_FALSE(moved);
  EXPECT_EQ(t.At(0, 1), left);
  EXPECT_EQ(t.At(2, 1), right);
  EXPECT_EQ(t.At(1, 1), nullptr);
}

// An item that a cut-short swap left lying beside its square still falls into the empty
// square below once the turn has settled. (It once lay there for good and the turn with it.)
TEST(ItemFall, AnItemLeftBesideItsSquareFallsOnWhenTheTurnSettles) {
  TurnWorld t({"v v v", "v v v"}, {"ABC", "CAB"});
  ItemM3* stray = t.At(1, 0);
  stray->transform()->SetPosition(stray->transform()->position() + engine::Vector3{1.2f, 0, 0});
  ItemM3* taken = t.At(1, 1);
  t.board->GetSquare(1, 1)->SetItem(nullptr);
  taken->DestroyBehaviour();
  t.manager()->FindMatches();
  ASSERT_TRUE(t.RunTurn(5)) << "the turn never ended";
  EXPECT_EQ(t.At(1, 1), stray);
  const engine::Vector3 at = stray->transform()->position();
  const engine::Vector3 home = t.board->GetSquare(1, 1)->transform()->position();
  EXPECT_NEAR(at.x, home.x, 1e-3f);
  EXPECT_NEAR(at.y, home.y, 1e-3f);
}

// A line going down a column from the top row makes its bonus at the top; the bonus falls
// to the bottom at once and the column refills behind it. (The square it was made on kept
// it as well, so nothing came down past that square and the turn never ended.)
TEST(ItemFall, ABonusMadeAboveFreedSquaresFallsAndTheColumnRefills) {
  TurnWorld t({"v*", "v", "v", "v"}, {"A", "B", "C", "D"});
  // The line's lower items are gone first, so the squares below the bonus are free when it
  // is made.
  for (int row = 1; row <= 3; ++row) {
    ItemM3* taken = t.At(0, row);
    t.board->GetSquare(0, row)->SetItem(nullptr);
    taken->DestroyBehaviour();
  }
  t.At(0, 0)->SetNextType(ItemsTypesM3::VERTICAL_STRIPED);
  t.At(0, 0)->DestroyItem(false, true, nullptr, false);
  ASSERT_TRUE(t.RunTurn()) << "the turn never ended";
  int bonuses = 0;
  for (int row = 0; row < 4; ++row) {
    ItemM3* item = t.At(0, row);
    ASSERT_NE(item, nullptr) << "row " << row << " was not refilled";
    EXPECT_EQ(item->square.get(), t.board->GetSquare(0, row)) << "row " << row;
    bonuses += item->currentType == ItemsTypesM3::VERTICAL_STRIPED;
  }
  EXPECT_EQ(bonuses, 1);
  EXPECT_EQ(t.At(0, 3)->currentType, ItemsTypesM3::VERTICAL_STRIPED);
}

}  // namespace
