// The fall topology of small boards: next and previous squares, walls between opposite
// flows, holes, hidden enter points, teleports and flows that lead nowhere. Each case is
// checked on the topology worked out from the data and on a board built from it.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/match3_core/field_sequences.h"

namespace {

struct Teleport {
  glm::ivec2 from;  // column, row
  glm::ivec2 to;
};

struct Expect {
  const char* cell;  // "row,col"
  const char* next;
  const char* previous;
  const char* enter;
  int order;
  const char* walls;  // sides walled off: R, D, L, U
  int borders;        // wall pictures on the square
};

struct TopologyCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<Teleport> teleports;
  std::vector<Expect> expects;
};

const TopologyCase CASES[] = {
    {"StraightColumns",
     {"v* v*", "v v", "v v"},
     {},
     {{"0,0", "1,0", "-", "0,0", 2, "", 0},
      {"1,0", "2,0", "0,0", "0,0", 1, "", 0},
      {"2,1", "-", "1,1", "0,1", 0, "", 0}}},
    // Neighbours whose flows add up to nothing are walled apart, whatever way the pair
    // lies; the wall picture goes on the left square.
    {"OppositeFlowsAreWalled",
     {"> <", "v ^"},
     {},
     {{"0,0", "-", "-", "0,0", 0, "R", 1},
      {"0,1", "-", "1,1", "1,1", 0, "L", 0},
      {"1,0", "-", "-", "1,0", 0, "R", 1},
      {"1,1", "0,1", "-", "1,1", 1, "L", 0}}},
    {"VerticalOppositeFlows",
     {"v", "^"},
     {},
     {{"0,0", "-", "-", "0,0", 0, "D", 1}, {"1,0", "-", "-", "1,0", 0, "U", 0}}},
    // A hole ends the chain running into it; the squares after it head a chain of their own.
    {"HoleInAColumn",
     {"v*", "#", "v", "v"},
     {},
     {{"0,0", "1,0", "-", "0,0", 0, "", 0},
      {"1,0", "-", "0,0", "0,0", 0, "", 0},
      {"2,0", "3,0", "-", "2,0", 1, "", 0},
      {"3,0", "-", "2,0", "2,0", 0, "", 0}}},
    // Enter points on holes are walked through: without a visible one the hidden one
    // heads the chain; a visible one below it feeds the squares after it, and is itself
    // fed by the hidden one.
    {"HiddenEnterPoints",
     {"#v* #v*", "v v*", "v v"},
     {},
     {{"2,0", "-", "1,0", "0,0", 0, "", 0},
      {"2,1", "-", "1,1", "1,1", 0, "", 0},
      {"1,1", "2,1", "0,1", "0,1", 1, "", 0}}},
    // The entrance's next square is the exit wherever it lies; one chain runs through both.
    {"Teleport",
     {"v* v", "v v", "v v"},
     {{{0, 2}, {1, 0}}},
     {{"2,0", "0,1", "1,0", "0,0", 3, "", 0},
      {"0,1", "1,1", "2,0", "0,0", 2, "", 0},
      {"2,1", "-", "1,1", "0,0", 0, "", 0},
      {"0,0", "1,0", "-", "0,0", 5, "", 0}}},
    // A diagonal flow names no neighbour; two squares without a flow sum to nothing and
    // are walled like opposite flows.
    {"DiagonalAndNoFlow",
     {"/ o o"},
     {},
     {{"0,0", "-", "-", "0,0", 0, "", 0}, {"0,1", "-", "-", "0,1", 0, "R", 1}, {"0,2", "-", "-", "0,2", 0, "L", 0}}},
};

void PrintTo(const TopologyCase& c, std::ostream* os) { *os << c.name; }

std::string Walls(const std::function<bool(FlowDirection)>& walled) {
  std::string out;
  const std::pair<FlowDirection, char> sides[] = {
      {FlowDirection::Right, 'R'}, {FlowDirection::Down, 'D'}, {FlowDirection::Left, 'L'}, {FlowDirection::Up, 'U'}};
  for (auto [side, letter] : sides) {
    if (walled(side)) out += letter;
  }
  return out;
}

int IndexOf(const FieldData& field, const std::string& cell) {
  const int r = std::stoi(cell.substr(0, cell.find(',')));
  const int c = std::stoi(cell.substr(cell.find(',') + 1));
  return c + r * field.maxCols;
}

std::string CellOf(const FieldData& field, int index) {
  return index < 0 ? "-" : std::to_string(index / field.maxCols) + "," + std::to_string(index % field.maxCols);
}

FieldData CaseField(const TopologyCase& c) {
  FieldData field = FieldFromRows(c.rows);
  for (const Teleport& t : c.teleports) {
    field.levelSquares[static_cast<std::size_t>(t.from.x + t.from.y * field.maxCols)].teleportCoordinatesLinked = t.to;
  }
  return field;
}

class FallTopologyTest : public testing::TestWithParam<TopologyCase> {};

TEST_P(FallTopologyTest, FromTheDataAlone) {
  const FieldData field = CaseField(GetParam());
  const FieldTopology topology(field);
  const FieldSequences sequences(topology, field);
  EXPECT_FALSE(sequences.looped());
  for (const Expect& e : GetParam().expects) {
    SCOPED_TRACE(e.cell);
    const int i = IndexOf(field, e.cell);
    EXPECT_EQ(CellOf(field, topology[i].next), e.next);
    EXPECT_EQ(CellOf(field, topology[i].previous), e.previous);
    EXPECT_EQ(CellOf(field, sequences.EnterPointOf(i)), e.enter);
    EXPECT_EQ(sequences.OrderInSequence(i), e.order);
    EXPECT_EQ(Walls([&](FlowDirection side) { return topology.Walled(i, side); }), e.walls);
  }
}

TEST_P(FallTopologyTest, OnABuiltBoard) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(CaseField(GetParam()));
  for (const Expect& e : GetParam().expects) {
    SCOPED_TRACE(e.cell);
    const int r = std::stoi(std::string(e.cell).substr(0, 1));
    const int c = std::stoi(std::string(e.cell).substr(2));
    SquareM3* square = board->GetSquare(c, r);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(Cell(square->nextSquare.get()), e.next);
    EXPECT_EQ(Cell(square->GetPreviousSquare()), e.previous);
    EXPECT_EQ(Cell(square->enterSquare.get()), e.enter);
    EXPECT_EQ(square->orderInSequence, e.order);
    const std::pair<FlowDirection, engine::Vector2> sides[] = {{FlowDirection::Right, DIRECTION_RIGHT},
                                                               {FlowDirection::Down, DIRECTION_DOWN},
                                                               {FlowDirection::Left, DIRECTION_LEFT},
                                                               {FlowDirection::Up, DIRECTION_UP}};
    EXPECT_EQ(Walls([&](FlowDirection side) {
                for (auto& [s, v] : sides) {
                  if (s == side) return square->IsDirectionRestricted(v);
                }
                return false;
              }),
              e.walls);
    int borders = 0;
    for (engine::GameObject* child : square->gameObject()->children()) borders += child->name == "Border";
    EXPECT_EQ(borders, e.borders);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FallTopologyTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<TopologyCase>& info) { return std::string(info.param.name); });

TEST(FallTopologyDetailsTest, ReverseDirectionsAndRoundedLookups) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v ^ < > /", "v ^ < > o", "v ^ < > o"}));
  const std::pair<int, engine::Vector2> reverse[] = {
      {0, DIRECTION_UP}, {1, DIRECTION_DOWN}, {2, DIRECTION_RIGHT}, {3, DIRECTION_LEFT}, {4, DIRECTION_UP}};
  for (auto [col, expected] : reverse) {
    EXPECT_TRUE(SameDirection(board->GetSquare(col, 0)->GetReverseDirection(), expected)) << col;
  }
  EXPECT_TRUE(SameDirection(board->GetSquare(4, 1)->GetReverseDirection(), DIRECTION_UP));
  // Halves go to the even neighbour.
  EXPECT_EQ(Cell(board->GetSquare(engine::Vector2{2.5f, 0.5f})), "0,2");
  EXPECT_EQ(Cell(board->GetSquare(engine::Vector2{3.5f, 1.5f})), "2,4");
  EXPECT_EQ(board->GetSquare(engine::Vector2{5.0f, 0.0f}), nullptr);
  EXPECT_EQ(board->GetSquare(engine::Vector2{1e30f, 0.0f}), nullptr);
  EXPECT_EQ(Cell(board->GetSquare(-3, 9, true)), "2,0");
  EXPECT_EQ(board->GetSquare(-3, 9, false), nullptr);
}

TEST(FallTopologyDetailsTest, ChainsFeedAndFollowTheirSquares) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v*", "v v", "v v", "v v"}));
  SquareM3* head = board->GetSquare(0, 0);
  SquareM3* bottom = board->GetSquare(0, 3);
  EXPECT_TRUE(bottom->linkedEnterSquare);
  ASSERT_EQ(bottom->sequenceBeforeThisSquare.size(), 3u);
  EXPECT_EQ(Cell(bottom->sequenceBeforeThisSquare.front().get()), "2,0");  // nearest first
  EXPECT_TRUE(board->GetWaypoints(bottom, bottom, {}).empty());
  // A free straight chain: every square from the start to the destination.
  bottom->Item()->gameObject()->SetActive(false);
  const auto path = board->GetWaypoints(head, bottom, {});
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path.back().square.get(), bottom);
  EXPECT_EQ(path.back().destPosition, bottom->transform()->position());
}

}  // namespace
