// The multicolour bonus swapped with a plain item, played through the turn loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/match3_core/turn_fixture.h"

namespace {

const std::vector<std::string> FLOWS = {"v v v v", "v v v v", "v v v v", "v v v v"};
const std::vector<std::string> NO_MOVE = {"ABCD", "BCDE", "CDEA", "DEAB"};

TEST(Multicolor, SwappedWithAnItemItTakesEveryItemOfThatColourAndTheTurnEnds) {
  TurnWorld t(FLOWS, NO_MOVE);
  ItemM3* bonus = t.At(0, 0);
  bonus->SetNextType(ItemsTypesM3::MULTICOLOR);
  bonus->ChangeType(nullptr, true, false);
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.At(0, 0) && t.At(0, 0)->currentType == ItemsTypesM3::MULTICOLOR; }, 2));
  bonus = t.At(0, 0);
  const int multicolourId = bonus->GetInstanceID();
  ItemM3* partner = t.At(1, 0);  // colour B, three on the board
  const int colour = partner->color();
  std::vector<int> taken;
  for (ItemM3* item : t.board->GetItems())
    if (item->color() == colour && item != bonus) taken.push_back(item->GetInstanceID());
  ASSERT_EQ(taken.size(), 3u);
  t.world.rt.Drag(t.ScreenOf(bonus), t.ScreenOf(partner));
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
  // The turn ends and the board takes moves again (this board has no feed to refill).
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return !t.manager()->findMatchesStarted && !t.manager()->dragBlocked; }, 5));
  EXPECT_EQ(t.board->GetItems().size(), 12u);
  for (ItemM3* item : t.board->GetItems()) {
    EXPECT_NE(item->GetInstanceID(), multicolourId);
    for (int id : taken) EXPECT_NE(item->GetInstanceID(), id);
  }
}

}  // namespace
