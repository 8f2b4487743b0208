// The multicolour bonus played through the turn loop: swapped with each kind it meets, and
// hit by another bonus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/item_multicolor.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// On NO_MOVE_4X4, colour B stands at (1, 0), (0, 1) and (3, 3).

// A new bonus is kept from destroys for under a second, as one just made by a match is.
ItemM3* Turn(TurnWorld& t, int col, int row, ItemsTypesM3 kind) {
  t.At(col, row)->SetNextType(kind);
  t.At(col, row)->ChangeType(nullptr, true, false);
  EXPECT_TRUE(t.world.rt.RunUntil([&] { return t.At(col, row) && t.At(col, row)->currentType == kind; }, 2));
  t.world.rt.Advance(1);
  return t.At(col, row);
}

std::vector<int> IdsOfColour(const TurnWorld& t, int colour) {
  std::vector<int> ids;
  for (ItemM3* item : t.board->GetItems())
    if (item->color() == colour && item->currentType != ItemsTypesM3::MULTICOLOR) ids.push_back(item->GetInstanceID());
  return ids;
}

// Off the board or on its way off. A pooled item may come back in the same frame under the
// same id, so leaving alone is not seen.
bool Going(const TurnWorld& t, int id) {
  const std::vector<ItemM3*> items = t.board->GetItems();
  return std::none_of(items.begin(), items.end(),
                      [id](ItemM3* item) { return item->GetInstanceID() == id && !item->destroying; });
}

// Items of a kind on the board, other than the one of instance `except`.
int CountOf(const TurnWorld& t, bool (*kind)(ItemsTypesM3), int except = 0) {
  const std::vector<ItemM3*> items = t.board->GetItems();
  return static_cast<int>(std::count_if(items.begin(), items.end(), [&](ItemM3* i) {
    return kind(i->currentType) && i->GetInstanceID() != except;
  }));
}

bool Marmalade(ItemsTypesM3 k) { return k == ItemsTypesM3::MARMALADE; }
bool Package(ItemsTypesM3 k) { return k == ItemsTypesM3::PACKAGE; }

TEST(Multicolor, SwappedWithEachKindItTakesThatColourAndLeavesTheBoard) {
  struct Case {
    ItemsTypesM3 partner;
    bool (*madeKind)(ItemsTypesM3);  // the kind the partner's colour turns into first; none for a plain sweep
    bool colourStays;                // the colour's items are still there once the turn has ended
    int itemsLeft;                   // -1: not checked
  };
  const Case cases[] = {
      {ItemsTypesM3::NONE, nullptr, false, 12},
      {ItemsTypesM3::TimeBomb, nullptr, false, 12},
      {ItemsTypesM3::VERTICAL_STRIPED, IsStriped, false, -1},
      {ItemsTypesM3::HORIZONTAL_STRIPED, IsStriped, false, -1},
      {ItemsTypesM3::PACKAGE, Package, false, -1},
      // The swapped marmalade fires too: its three pieces take three items.
      {ItemsTypesM3::MARMALADE, Marmalade, true, 11},
      // The whole board is swept; with nothing to refill it, items slide down into the
      // columns already swept and stay.
      {ItemsTypesM3::MULTICOLOR, nullptr, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.partner));
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    ItemM3* bonus = Turn(t, 0, 0, ItemsTypesM3::MULTICOLOR);
    ItemM3* partner = c.partner == ItemsTypesM3::NONE ? t.At(1, 0) : Turn(t, 1, 0, c.partner);
    const int colour = partner->color();
    const int multicolourId = bonus->GetInstanceID();
    const int partnerId = partner->GetInstanceID();
    const std::vector<int> plainIds = IdsOfColour(t, colour);
    t.world.rt.Drag(t.ScreenOf(bonus), t.ScreenOf(partner));
    ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
    if (c.madeKind) {
      // Both plain items of the colour turn into the partner's kind before anything goes.
      EXPECT_TRUE(t.world.rt.RunUntil([&] { return CountOf(t, c.madeKind, partnerId) == 2; }, 2));
    }
    ASSERT_TRUE(t.world.rt.RunUntil(
        [&] { return !OnBoard(t, multicolourId) && !t.manager()->findMatchesStarted && !t.manager()->dragBlocked; },
        10));
    EXPECT_FALSE(OnBoard(t, partnerId));
    for (ItemM3* item : t.board->GetItems()) EXPECT_NE(item->currentType, ItemsTypesM3::MULTICOLOR);
    if (!c.colourStays) {
      for (ItemM3* item : t.board->GetItems()) EXPECT_NE(item->color(), colour);
    }
    if (c.partner == ItemsTypesM3::NONE) {
      for (int id : plainIds) EXPECT_FALSE(OnBoard(t, id));
    }
    if (c.itemsLeft >= 0) {
      EXPECT_EQ(static_cast<int>(t.board->GetItems().size()), c.itemsLeft);
    }
    if (c.madeKind == Marmalade) {
      EXPECT_EQ(CountOf(t, Marmalade), 2);
    }
  }
}

TEST(Multicolor, HitByABonusItTakesThatBonusColour) {
  struct Case {
    ItemsTypesM3 hitter;
    int col, row;  // in reach of the multicolour at (0, 0)
  };
  // A stripe of colour C down the multicolour's column; a package of colour B whose block
  // holds the multicolour but not the B at (3, 3).
  for (const Case& c : {Case{ItemsTypesM3::VERTICAL_STRIPED, 0, 2}, Case{ItemsTypesM3::PACKAGE, 1, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.hitter));
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    ItemM3* bonus = Turn(t, 0, 0, ItemsTypesM3::MULTICOLOR);
    ItemM3* hitter = Turn(t, c.col, c.row, c.hitter);
    const std::vector<int> taken = IdsOfColour(t, hitter->color());
    ASSERT_EQ(taken.size(), 3u);
    const int multicolourId = bonus->GetInstanceID();
    t.manager()->SetDragBlocked(true);
    hitter->DestroyItem(true, true, nullptr, false);
    ASSERT_TRUE(t.world.rt.RunUntil([&] { return !OnBoard(t, multicolourId); }, 5));
    for (int id : taken) EXPECT_FALSE(OnBoard(t, id));
    EXPECT_TRUE(t.RunTurn());
  }
}

TEST(Multicolor, ASweepLongerThanTheStalledDestroyRetryFiresOnce) {
  // Ten items of one colour take more than a second to go two at a time: the turn loop's
  // retry of a stalled destroy must not start a second sweep of some other colour.
  TurnWorld t(std::vector<std::string>(4, "v v v v v"), {"ABCBD", "BDBEB", "CBEBC", "BDBCB"});
  ItemM3* bonus = Turn(t, 0, 0, ItemsTypesM3::MULTICOLOR);
  const int multicolourId = bonus->GetInstanceID();
  t.world.rt.Drag(t.ScreenOf(bonus), t.ScreenOf(t.At(1, 0)));
  ASSERT_TRUE(t.world.rt.RunUntil(
      [&] { return !OnBoard(t, multicolourId) && !t.manager()->findMatchesStarted && !t.manager()->dragBlocked; },
      10));
  // The ten B go with the multicolour; the nine others stay, in no line once fallen.
  EXPECT_EQ(t.board->GetItems().size(), 9u);
  for (ItemM3* item : t.board->GetItems()) EXPECT_NE(item->color(), 1);
}

TEST(Multicolor, TwoSweepTheBoardColumnByColumnFromTheLeft) {
  // Fed from the top row, the board refills as the sweep goes and nothing slides across.
  TurnWorld t({"v* v* v* v*", "v v v v", "v v v v", "v v v v"}, NO_MOVE_4X4);
  ItemM3* dragged = Turn(t, 0, 0, ItemsTypesM3::MULTICOLOR);
  ItemM3* other = Turn(t, 1, 0, ItemsTypesM3::MULTICOLOR);
  const int draggedId = dragged->GetInstanceID();
  const int otherId = other->GetInstanceID();
  struct Swept {
    int id;
    int col;
    double goneAt = -1;
  };
  std::vector<Swept> swept;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      if (ItemM3* item = t.At(col, row); item != dragged && item != other) swept.push_back({item->GetInstanceID(), col});
  t.world.rt.Drag(t.ScreenOf(dragged), t.ScreenOf(other));
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
  ASSERT_TRUE(t.world.rt.RunUntil(
      [&] {
        for (Swept& s : swept)
          if (s.goneAt < 0 && Going(t, s.id)) s.goneAt = engine::Time::time();
        return !OnBoard(t, draggedId) && !OnBoard(t, otherId) && !t.manager()->findMatchesStarted &&
               !t.manager()->dragBlocked;
      },
      15))
      << "the turn never ended";
  for (const Swept& s : swept) EXPECT_GE(s.goneAt, 0) << "column " << s.col << " kept an item";
  for (const Swept& a : swept)
    for (const Swept& b : swept)
      if (a.col < b.col) {
        EXPECT_LE(a.goneAt, b.goneAt) << "column " << b.col << " went before column " << a.col;
      }
  EXPECT_EQ(t.board->GetItems().size(), 16u);
  for (ItemM3* item : t.board->GetItems()) EXPECT_NE(item->currentType, ItemsTypesM3::MULTICOLOR);
}

// A multicolour's partner is not carried across by the swap. A bonus just made refuses to
// go, so it stays: on its new square, not left beside it where nothing could fall past it.
TEST(Multicolor, APartnerThatStaysRestsOnItsNewSquare) {
  TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
  ItemM3* bonus = Turn(t, 0, 0, ItemsTypesM3::MULTICOLOR);
  ItemM3* partner = Turn(t, 1, 0, ItemsTypesM3::VERTICAL_STRIPED);
  const int partnerId = partner->GetInstanceID();
  partner->dontDestroyForThisCombine = true;
  t.world.rt.Drag(t.ScreenOf(bonus), t.ScreenOf(partner));
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
  ASSERT_TRUE(t.RunTurn(10)) << "the turn never ended";
  ASSERT_TRUE(OnBoard(t, partnerId));
  for (ItemM3* item : t.board->GetItems()) {
    const engine::Vector3 rest = InFront(item->square->transform()->position());
    EXPECT_NEAR(item->transform()->position().x, rest.x, 1e-3) << item->GetInstanceID();
    EXPECT_NEAR(item->transform()->position().y, rest.y, 1e-3) << item->GetInstanceID();
  }
}

}  // namespace
