#pragma once
// Finds the lines of three or more same-coloured items on a board. This is the least
// the board's start needs: every straight run of a row or a column. Joining crossing
// lines and choosing the bonus a group makes come with the match finder's own code.
#include <vector>

#include "game/match3_core/combine.h"

class FieldBoardM3;

class CombineManager {
 public:
  // The groups of the board; `allFound` gets every match met on the way.
  std::vector<Combine> GetCombines(const FieldBoardM3& field, std::vector<Combine>& allFound,
                                   ItemsTypesM3 prioritise = ItemsTypesM3::NONE);
};
