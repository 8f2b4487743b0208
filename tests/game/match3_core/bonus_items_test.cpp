#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/match3_core/item_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/square_m3.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// A 6 by 5 board in play whose items are recorded, so a test can tell which were
// destroyed. It has no enter points, so nothing refills it: the items left fall into the
// gaps, and a pooled item stays pooled.
class BonusItems : public testing::Test {
 public:
  static Cells Block(int col0, int col1, int row0, int row1) {
    Cells cells;
    for (int c = col0; c <= col1; ++c)
      for (int r = row0; r <= row1; ++r) cells.insert({c, r});
    return cells;
  }
  static Cells Rows(std::initializer_list<int> rows) {
    Cells cells;
    for (int r : rows) cells.merge(Block(0, 5, r, r));
    return cells;
  }
  static Cells Cols(std::initializer_list<int> cols) {
    Cells cells;
    for (int c : cols) cells.merge(Block(c, c, 0, 4));
    return cells;
  }
  static Cells Union(Cells a, Cells b) {
    a.merge(b);
    return a;
  }

 protected:
  void SetUp() override {
    board = world.Build(FieldFromRows(std::vector<std::string>(5, "v v v v v v")));
    world.rt.Step();
    world.manager->SetGameStatus(GameStateM3::Playing);
  }

  // Puts an item of `kind` on a square in place of the one there.
  ItemM3* Place(int col, int row, ItemsTypesM3 kind) {
    SquareM3* square = board->GetSquare(col, row);
    if (ItemM3* old = square->Item()) {
      square->SetItem(nullptr);
      old->gameObject()->SetActive(false);
    }
    ItemM3* item = square->GenItem(false, kind, 0, nullptr);
    square->SetItem(item);
    return item;
  }

  void Record() {
    before.clear();
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 6; ++col) before.emplace_back(board->GetSquare(col, row)->Item());
  }

  // The squares whose recorded item has been destroyed (back in the pool).
  Cells Cleared() {
    Cells cells;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 6; ++col) {
        const engine::WeakRef<ItemM3>& item = before[static_cast<size_t>(row * 6 + col)];
        if (!item || !item->gameObject()->activeInHierarchy()) cells.insert({col, row});
      }
    return cells;
  }

  // The squares cleared once all of `expected` are. Items that fall into the gaps later
  // may land in new lines of their own, which are not the bonus's doing.
  Cells ClearedWhenDone(const Cells& expected, double timeout) {
    if (expected.empty()) {
      world.rt.Advance(timeout);
      return Cleared();
    }
    world.rt.RunUntil(
        [&] {
          const Cells now = Cleared();
          return std::includes(now.begin(), now.end(), expected.begin(), expected.end());
        },
        timeout);
    return Cleared();
  }

  BoardWorld world;
  FieldBoardM3* board = nullptr;
  std::vector<engine::WeakRef<ItemM3>> before;
};

struct LineCase {
  ItemsTypesM3 kind;
  Cells cleared;
};

class StripedItemLine : public BonusItems, public testing::WithParamInterface<LineCase> {};

TEST_P(StripedItemLine, ClearsItsLineAndEveryItemScores) {
  ItemM3* striped = Place(3, 2, GetParam().kind);
  Record();
  striped->DestroyItem(true, true, nullptr, false);
  EXPECT_EQ(ClearedWhenDone(GetParam().cleared, 1.5), GetParam().cleared);
  EXPECT_EQ(LevelManagerM3::Score, static_cast<int>(GetParam().cleared.size()) * striped->scoreForItem);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StripedItemLine,
                         testing::Values(LineCase{ItemsTypesM3::HORIZONTAL_STRIPED, BonusItems::Rows({2})},
                                         LineCase{ItemsTypesM3::VERTICAL_STRIPED, BonusItems::Cols({3})}));

TEST_F(BonusItems, LinesAndBlocksChainThroughTheBonusesTheyHit) {
  ItemM3* row = Place(3, 2, ItemsTypesM3::HORIZONTAL_STRIPED);
  Place(1, 2, ItemsTypesM3::VERTICAL_STRIPED);
  Place(5, 2, ItemsTypesM3::PACKAGE);
  Record();
  row->DestroyItem(true, true, nullptr, false);
  world.rt.Advance(2);
  // Column 4 falls into the row's gap before the package explodes, so the block also
  // takes the item that stood at (4, 0).
  EXPECT_EQ(Cleared(), Union(Union(Rows({2}), Cols({1})), Union(Block(4, 5, 1, 3), {{4, 0}})));
}

TEST_F(BonusItems, PackageExplodesItsBlockAfterAPause) {
  ItemM3* package = Place(2, 2, ItemsTypesM3::PACKAGE);
  // Diagonal colour stripes: the columns that fall while the package still explodes make
  // no new line, so every clear is the package's.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 6; ++col)
      if (ItemM3* item = board->GetSquare(col, row)->Item(); item != package) item->SetColor((col + row) % 3);
  Record();
  package->DestroyItem(true, true, nullptr, false);
  world.rt.Advance(0.2);
  EXPECT_EQ(Cleared(), Cells{});
  world.rt.Advance(0.4);
  Cells block = Block(1, 3, 1, 3);
  block.erase({2, 2});  // the package itself stays until the end of its explosion
  EXPECT_EQ(Cleared(), block);
  // Hit again while exploding: no second explosion.
  package->DestroyItem(true, true, nullptr, false);
  EXPECT_EQ(ClearedWhenDone(Block(1, 3, 1, 3), 1.0), Block(1, 3, 1, 3));
  EXPECT_FALSE(package->gameObject()->activeSelf());
}

TEST_F(BonusItems, PackageInACornerExplodesWhatLiesOnTheBoard) {
  ItemM3* package = Place(0, 0, ItemsTypesM3::PACKAGE);
  Record();
  package->DestroyItem(true, true, nullptr, false);
  world.rt.Advance(1.5);
  EXPECT_EQ(Cleared(), Block(0, 1, 0, 1));
}

struct PairCase {
  const char* name;
  ItemsTypesM3 dragged;  // stands on (2, 2) after the swap
  ItemsTypesM3 other;    // stands on (3, 2)
  Cells cleared;
};

class SwappedPair : public BonusItems, public testing::WithParamInterface<PairCase> {};

TEST_P(SwappedPair, SetsOffItsEffect) {
  ItemM3* dragged = Place(2, 2, GetParam().dragged);
  ItemM3* other = Place(3, 2, GetParam().other);
  // Diagonal colour stripes: what falls into the gaps makes no line of its own.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 6; ++col)
      if (ItemM3* item = board->GetSquare(col, row)->Item(); item != dragged && item != other)
        item->SetColor((col + row) % 3);
  Record();
  dragged->BonusesAnimation(dragged, other);
  dragged->Check(dragged, other);
  EXPECT_EQ(ClearedWhenDone(GetParam().cleared, 1.5), GetParam().cleared);
  // Falls held for the pair's effect go on once it is over, also when it did nothing.
  world.rt.Advance(1.5);
  EXPECT_FALSE(FallStoppedInPlay());
}

using K = ItemsTypesM3;
using B = BonusItems;
const PairCase PAIRS[] = {
    {"TwoStripedClearTheDraggedItemsRowAndColumn", K::HORIZONTAL_STRIPED, K::VERTICAL_STRIPED,
     B::Union(B::Rows({2}), B::Cols({2}))},
    {"TwoStripedOfOneDirectionTheSameCross", K::VERTICAL_STRIPED, K::VERTICAL_STRIPED,
     B::Union(B::Rows({2}), B::Cols({2}))},
    {"StripedAndPackageThreeRowsAndThreeColumns", K::HORIZONTAL_STRIPED, K::PACKAGE,
     B::Union(B::Rows({1, 2, 3}), B::Cols({2, 3, 4}))},
    {"PackageAndStripedCentredOnThePackage", K::PACKAGE, K::VERTICAL_STRIPED,
     B::Union(B::Rows({1, 2, 3}), B::Cols({1, 2, 3}))},
    {"TwoPackagesTwoBlocks", K::PACKAGE, K::PACKAGE, B::Block(1, 4, 1, 3)},
    {"PlainAndStripedNothingByItself", K::NONE, K::HORIZONTAL_STRIPED, {}},
    {"PackageAndPlainNothingByItself", K::PACKAGE, K::NONE, {}},
    {"StripedAndTimeBombNothingByItself", K::HORIZONTAL_STRIPED, K::TimeBomb, {}},
};

INSTANTIATE_TEST_SUITE_P(Pairs, SwappedPair, testing::ValuesIn(PAIRS),
                         [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

}  // namespace
