/*
 * Turns a stored field into one shape per square, in passes over a shared vector whose order
 * matters. The first fills holes, flows, layer stacks and passability; the next puts walls between
 * squares with cancelling flows; the third links teleports; the last fills the remaining next and
 * previous links from the flows, walls and teleports set before it. Squares are numbered row by
 * row, so index = column + row * cols.
 */
#include "game/match3_core/field_topology.h"

namespace {

// The engine's vector equality.
bool Same(const engine::Vector2& a, const engine::Vector2& b) {
  // The squared distance is compared, so the limit 1e-10 means the vectors lie within 1e-5 of each
  // other.
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

// None has the value 0 and would give slot -1, so it must be ruled out before the call.
int Slot(FlowDirection direction) { return static_cast<int>(direction) - 1; }

}  // namespace

// Stored directions have y pointing up while row numbers grow downward: {0, -1} is Down, which
// Neighbour turns into row + 1. A zero, diagonal or longer vector such as {0, -2} gives None.
FlowDirection FlowOf(const engine::Vector2& direction) {
  if (Same(direction, {0, -1})) return FlowDirection::Down;
  if (Same(direction, {0, 1})) return FlowDirection::Up;
  if (Same(direction, {-1, 0})) return FlowDirection::Left;
  if (Same(direction, {1, 0})) return FlowDirection::Right;
  return FlowDirection::None;
}

bool KindLetsItemsIn(SquareTypesM3 kind) {
  switch (kind) {
    case SquareTypesM3::SolidBlock:
    case SquareTypesM3::ThrivingBlock:
    case SquareTypesM3::UndestrBlock:
    case SquareTypesM3::BigBlock:
    case SquareTypesM3::NONE:
      return false;
    default:
      return true;
  }
}

// A wire block is the one kind that admits items yet holds them.
bool KindLetsItemsOut(SquareTypesM3 kind) { return KindLetsItemsIn(kind) && kind != SquareTypesM3::WireBlock; }

bool KindIsUndestroyable(SquareTypesM3 kind) { return kind == SquareTypesM3::UndestrBlock; }

FieldTopology::FieldTopology(const FieldData& field) : rows_(field.maxRows), cols_(field.maxCols) {
  shapes_.resize(static_cast<std::size_t>(size()));
  for (int i = 0; i < size(); ++i) {
    const SquareBlocks& stored = field.levelSquares[static_cast<std::size_t>(i)];
    SquareShape& shape = shapes_[static_cast<std::size_t>(i)];
    shape.hole = stored.IsHole();
    shape.flow = FlowOf(stored.direction);
    if (shape.hole) {
      shape.top = SquareTypesM3::NONE;
      shape.canMoveIn = shape.canMoveOut = false;
      continue;
    }
    for (const auto& layer : stored.blocks) {
      const SquareTypesM3 kind = layer.squareType;
      if (kind == SquareTypesM3::SpiralBlock) shape.spiral = true;
      if (kind == SquareTypesM3::NONE || kind == SquareTypesM3::EmptySquare || kind == SquareTypesM3::SpiralBlock) {
        continue;
      }
      if (kind == SquareTypesM3::JellyBlock) {
        // Jelly goes to the front so that it never hides the layer that decides passability:
        // stored layers solid, jelly become jelly, solid, and the top is the solid block.
        shape.stack.insert(shape.stack.begin(), kind);
      } else {
        shape.stack.push_back(kind);
      }
    }
    shape.top = shape.stack.empty() ? SquareTypesM3::EmptySquare : shape.stack.back();
    shape.canMoveIn = KindLetsItemsIn(shape.top);
    shape.canMoveOut = KindLetsItemsOut(shape.top);
    // A square takes the flag of each layer it creates, so any undestroyable layer marks it.
    for (SquareTypesM3 kind : shape.stack) shape.undestroyable = shape.undestroyable || KindIsUndestroyable(kind);
  }

  // Walls between playable neighbours whose flows add up to nothing.
  for (int i = 0; i < size(); ++i) {
    if (shapes_[static_cast<std::size_t>(i)].hole) continue;
    const engine::Vector2 own = field.levelSquares[static_cast<std::size_t>(i)].direction;
    // Looking only right and down visits each pair of neighbours once; the wall is then written to
    // both squares.
    for (FlowDirection side : {FlowDirection::Right, FlowDirection::Down}) {
      const int other = Neighbour(i, side);
      if (other < 0 || shapes_[static_cast<std::size_t>(other)].hole) continue;
      // Flows need not face each other: {0, 1} beside {0, -1} also adds up to zero, and so do two
      // zero directions.
      if (!Same(own + field.levelSquares[static_cast<std::size_t>(other)].direction, {0, 0})) continue;
      shapes_[static_cast<std::size_t>(i)].restricted[Slot(side)] = true;
      const FlowDirection back = side == FlowDirection::Right ? FlowDirection::Left : FlowDirection::Up;
      shapes_[static_cast<std::size_t>(other)].restricted[Slot(back)] = true;
    }
  }

  for (int i = 0; i < size(); ++i) {
    const SquareBlocks& stored = field.levelSquares[static_cast<std::size_t>(i)];
    if (!stored.HasTeleport()) continue;
    const glm::ivec2 exit = stored.teleportCoordinatesLinked;
    // A square whose exit lies off the grid gets no link here, so the last pass lets it follow its
    // flow.
    if (exit.x < 0 || exit.y < 0 || exit.x >= cols_ || exit.y >= rows_) continue;
    const int target = exit.x + exit.y * cols_;
    shapes_[static_cast<std::size_t>(i)].next = target;
    // When two entrances share an exit, both keep it as next, but the later index remains as its
    // origin.
    shapes_[static_cast<std::size_t>(target)].teleportOrigin = i;
  }

  for (int i = 0; i < size(); ++i) {
    SquareShape& shape = shapes_[static_cast<std::size_t>(i)];
    const bool entrance = shape.next >= 0;
    // A teleport entrance keeps its exit as next, whatever its flow.
    if (!entrance && shape.flow != FlowDirection::None && !Walled(i, shape.flow)) shape.next = Neighbour(i, shape.flow);
    if (shape.teleportOrigin >= 0) {
      shape.previous = shape.teleportOrigin;
      continue;
    }
    // The first neighbour whose flow points here: below flowing up, above flowing
    // down, left flowing right, right flowing left.
    const std::pair<FlowDirection, FlowDirection> feeders[] = {{FlowDirection::Down, FlowDirection::Up},
                                                               {FlowDirection::Up, FlowDirection::Down},
                                                               {FlowDirection::Left, FlowDirection::Right},
                                                               {FlowDirection::Right, FlowDirection::Left}};
    for (const auto& [side, flow] : feeders) {
      // Holes keep their flow too, so a hole can become the previous square.
      const int other = Walled(i, side) ? -1 : Neighbour(i, side);
      if (other >= 0 && shapes_[static_cast<std::size_t>(other)].flow == flow) {
        shape.previous = other;
        break;
      }
    }
  }
}

int FieldTopology::Neighbour(int index, FlowDirection direction) const {
  int r = index / cols_;
  int c = index % cols_;
  switch (direction) {
    case FlowDirection::Down: ++r; break;
    case FlowDirection::Up: --r; break;
    case FlowDirection::Left: --c; break;
    case FlowDirection::Right: ++c; break;
    case FlowDirection::None: return -1;
  }
  // The column is tested apart from the index so that a step cannot wrap into another row: with 9
  // columns, Right from index 8 gives column 9 and so -1, not index 9.
  if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return -1;
  return c + r * cols_;
}

bool FieldTopology::Walled(int index, FlowDirection direction) const {
  // None is tested first because Slot has no place for it.
  return direction != FlowDirection::None && shapes_[static_cast<std::size_t>(index)].restricted[Slot(direction)];
}

std::string FieldTopology::Cell(int index) const {
  return std::to_string(index / cols_) + "," + std::to_string(index % cols_);
}
