#pragma once
// What a board builds from one stored field, worked out from the data alone: each
// square's live layer stack with the passability our block templates give it, the
// walls between opposite flows, and each square's next and previous square. The
// level validator reads it to find boards that would hang or crash.
#include <optional>
#include <string>
#include <vector>

#include "game/match3_core/field_data.h"

enum class FlowDirection { None, Down, Up, Left, Right };

struct SquareShape {
  bool hole = false;
  FlowDirection flow = FlowDirection::None;
  // Layer kinds as the board stacks them: jelly at the bottom, the top last; no
  // EmptySquare, NONE or SpiralBlock entries.
  std::vector<SquareTypesM3> stack;
  bool spiral = false;
  SquareTypesM3 top = SquareTypesM3::EmptySquare;
  bool canMoveIn = true;
  bool canMoveOut = true;
  bool undestroyable = false;
  bool restricted[4] = {false, false, false, false};  // walls, indexed by FlowDirection - 1
  int next = -1;      // square an item goes to next (may be a hole); -1 for none
  int previous = -1;  // square whose flow enters this one; -1 for none
  int teleportOrigin = -1;
};

class FieldTopology {
 public:
  // The field must be in layered form (FieldData::ConvertToLayered).
  explicit FieldTopology(const FieldData& field);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int size() const { return rows_ * cols_; }
  const SquareShape& operator[](int index) const { return shapes_[static_cast<std::size_t>(index)]; }
  // The neighbour in a direction (walls ignored), or -1 off the grid.
  int Neighbour(int index, FlowDirection direction) const;
  // Whether a wall separates the square from its neighbour in that direction.
  bool Walled(int index, FlowDirection direction) const;
  std::string Cell(int index) const;  // "row,col"

 private:
  int rows_;
  int cols_;
  std::vector<SquareShape> shapes_;
};

FlowDirection FlowOf(const engine::Vector2& direction);
// Our block templates' flags for a layer kind.
bool KindLetsItemsIn(SquareTypesM3 kind);
bool KindLetsItemsOut(SquareTypesM3 kind);
bool KindIsUndestroyable(SquareTypesM3 kind);
