#include "game/match3_core/direction_cloud_effect_m3.h"

#include <algorithm>

#include "game/match3_core/square_m3.h"

namespace {

using Group = std::vector<SquareM3*>;
using Groups = std::vector<std::shared_ptr<Group>>;

bool Holds(const Group& group, const SquareM3* square) {
  return std::find(group.begin(), group.end(), square) != group.end();
}

// One grouping step from `square`: its neighbours of the same direction (in pair mode only
// those across the flow) join its group, and so on from each of them.
void GetGroupsSquare(SquareM3* square, Groups& groups, std::shared_ptr<Group> group, bool forPair) {
  std::vector<SquareM3*> candidates = square->GetAllNeghborsCross();
  std::erase_if(candidates, [&](const SquareM3* c) {
    if (c->direction != square->direction) return true;
    if (!forPair) return false;
    return square->direction.y != 0 ? c->row != square->row : c->col != square->col;
  });
  if (!group) {
    // The last candidate's answer stands, even when it is none.
    for (SquareM3* c : candidates) {
      const auto in = std::find_if(groups.begin(), groups.end(), [c](const auto& g) { return Holds(*g, c); });
      group = in != groups.end() ? *in : nullptr;
    }
    if (!group) group = groups.emplace_back(std::make_shared<Group>());
  }
  if (!Holds(*group, square)) group->push_back(square);
  std::erase_if(candidates, [&](const SquareM3* c) { return Holds(*group, c); });
  for (SquareM3* c : candidates) GetGroupsSquare(c, groups, group, true);
}

void Assign(const Groups& groups) {
  for (const auto& group : groups) {
    auto shared = std::make_shared<const SquaresGroup>(group->begin(), group->end());
    for (SquareM3* square : *group) square->squaresGroup = shared;
  }
}

}  // namespace

namespace DirectionCloudEffectM3 {

void SetGroupSquares(const std::vector<SquareM3*>& squares, int enterPoints) {
  Groups groups;
  for (SquareM3* square : squares) GetGroupsSquare(square, groups, nullptr, true);
  const auto small = [enterPoints](const auto& g) { return static_cast<int>(g->size()) < enterPoints; };
  std::erase_if(groups, small);
  Assign(groups);
  for (SquareM3* square : squares) {
    const int size = square->squaresGroup ? static_cast<int>(square->squaresGroup->size()) : 0;
    if (size < enterPoints) GetGroupsSquare(square, groups, nullptr, false);
  }
  Assign(groups);
}

}  // namespace DirectionCloudEffectM3
