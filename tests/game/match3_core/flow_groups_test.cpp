// Flow groups of a board, and the idle display that nudges the items group by group.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/match3_core/direction_cloud_effect_m3.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

TEST(FlowGroups, LinesAcrossTheFlowWithShortOnesRegrouped) {
  struct Case {
    const char* name;
    std::vector<std::string> flows;
    bool byRow;  // every group is a whole row (else a whole column)
  };
  const Case cases[] = {
      {"Down", {"v* v* v*", "v v v", "v v v"}, true},
      {"Right", {">* > >", ">* > >", ">* > >"}, false},
      // The hole keeps the down flow: its row is one group of eight, hole included.
      {"HoleInARow", {"v* v* v* v* v* v* v* v*", "v v v #v v v v v"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardWorld world;
    FieldBoardM3* board = world.Build(FieldFromRows(c.flows));
    const int cols = board->fieldData.maxCols;
    const int rows = board->fieldData.maxRows;
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        SquareM3* square = board->GetSquare(col, row);
        ASSERT_TRUE(square->squaresGroup);
        Cells got;
        for (const auto& s : *square->squaresGroup) got.insert({s->col, s->row});
        Cells want;
        for (int k = 0; k < (c.byRow ? cols : rows); ++k) want.insert(c.byRow ? std::pair{k, row} : std::pair{col, k});
        EXPECT_EQ(got, want) << "square " << col << "," << row;
      }
    }
  }
}

// The largest distance of the item's picture from where it rests over `seconds`.
float LargestNudge(TurnWorld& t, ItemM3* item, double seconds, engine::Vector2* along = nullptr) {
  engine::Transform* picture = item->itemAnimTransform->transform();
  const engine::Vector3 rest = picture->localPosition;
  float largest = 0;
  t.world.rt.RunUntil([&] {
    const engine::Vector3 d = picture->localPosition - rest;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > largest && along) *along = {d.x, d.y};
    largest = std::max(largest, length);
    return false;
  }, seconds);
  return largest;
}

TEST(IdleDirection, AnIdleBoardOfTwoFlowsNudgesItsItemsAlongTheirFlowAndAOneFlowBoardDoesNot) {
  {
    TurnWorld t({"v* v* ^", "v v ^*"}, {"ABC", "CAB"});
    engine::Vector2 down{0, 0};
    EXPECT_GT(LargestNudge(t, t.At(0, 0), LevelManagerM3::IDLE_DIRECTION_AFTER + 1, &down), 0.05f);
    EXPECT_LT(down.y, 0);
    engine::Vector2 up{0, 0};
    EXPECT_GT(LargestNudge(t, t.At(2, 1), LevelManagerM3::IDLE_DIRECTION_AFTER + 2, &up), 0.05f);
    EXPECT_GT(up.y, 0);
    // A block on the input puts every picture back and stops the nudge.
    t.manager()->SetDragBlocked(true);
    t.world.rt.Step(2);
    for (ItemM3* item : t.board->GetItems())
      EXPECT_NEAR(item->itemAnimTransform->transform()->localPosition.y, item->defaultTransformPosition.y, 1e-4);
  }
  TurnWorld t({"v v v", "v v v"}, {"ABC", "CAB"});
  EXPECT_EQ(LargestNudge(t, t.At(0, 0), LevelManagerM3::IDLE_DIRECTION_AFTER + 2), 0);
}

}  // namespace
