// The +5 seconds marker of time-limited levels: how many a board carries, and what
// destroying a marked item gives.
#include <gtest/gtest.h>

#include "engine/time/random.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/plus_five_bonus.h"
#include "game/match3_core/square_m3.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

// Fills a board of sixteen squares with new items again and again and counts those that carry a
// PlusFiveBonus child, under a time limit and under a moves limit. Start sets the limit before it
// builds the board, and has to run before Renew and Marked, which both use board. The last test
// destroys a marked item and follows its marker and the level's limit.
class PlusFive : public testing::Test {
 protected:
  void Start(LIMIT limit) {
    engine::Random::InitState(7);
    world.manager->levelData->limitType = limit;
    world.manager->levelData->limit = 60;
    board = world.Build(FieldFromRows(std::vector<std::string>(4, "v v v v")));
    world.rt.Step();
    world.manager->SetGameStatus(GameStateM3::Playing);
  }

  // New items on every square, as a long game makes them.
  void Renew(int rounds) {
    for (int i = 0; i < rounds; ++i) {
      for (SquareM3* square : board->GetSquares()) {
        if (ItemM3* old = square->Item()) {
          // The old item is unlinked and switched off, not destroyed, before GenItem makes its
          // successor for the same square.
          square->SetItem(nullptr);
          old->gameObject()->SetActive(false);
        }
        square->SetItem(square->GenItem(false, ItemsTypesM3::NONE, 0, nullptr));
      }
      // Checked after each round, since a surplus could be gone again by the next one.
      EXPECT_LE(Marked(), PLUS_FIVE_AT_ONCE);
    }
  }

  int Marked() const {
    int n = 0;
    for (ItemM3* item : board->GetItems()) n += item->GetComponentInChildren<PlusFiveBonus>() != nullptr;
    return n;
  }

  BoardWorld world;
  FieldBoardM3* board = nullptr;
};

TEST_F(PlusFive, ATimeLevelCarriesAFewMarkers) {
  Start(LIMIT::TIME);
  // Forty rounds make 640 items, but only the markers of the last sixteen are counted below.
  Renew(40);
  EXPECT_GE(Marked(), 1);
}

TEST_F(PlusFive, AMovesLevelCarriesNone) {
  Start(LIMIT::MOVES);
  Renew(40);
  EXPECT_EQ(Marked(), 0);
}

TEST_F(PlusFive, DestroyingAMarkedItemGivesFiveSecondsAndTheMarkerRisesAway) {
  Start(LIMIT::TIME);
  ItemM3* marked = nullptr;
  while (!marked) {
    Renew(1);
    for (ItemM3* item : board->GetItems())
      if (item->plusTimeObj) marked = item;
  }
  // A weak reference, so the checks below can tell when the marker is destroyed.
  const engine::WeakRef<engine::GameObject> marker = marked->plusTimeObj;
  marked->DestroyItem(true, true, nullptr, false);
  world.rt.Advance(0.5);
  // The 60 set in Start plus five.
  EXPECT_EQ(world.manager->levelData->limit, 65);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->transform()->parent(), nullptr) << "it stays where the item was";
  world.rt.Advance(1);
  EXPECT_FALSE(marker);
}

}  // namespace
