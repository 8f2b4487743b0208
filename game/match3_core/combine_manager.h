#pragma once
// Finds the groups of three or more same-coloured items of a board: reads the board into
// the scan's grid and hands the scan's groups back as items. One is kept per scene.
#include <utility>
#include <vector>

#include "game/match3_core/combine.h"
#include "game/match3_core/combine_scan.h"

class FieldBoardM3;
class ItemM3;

class CombineManager {
 public:
  // Without a pattern matcher no group earns a bonus kind.
  explicit CombineManager(BonusPatternMatcher matcher = {}) : scan_(std::move(matcher)) {}

  // The final groups of the board; `allFound` gets every line of three or more met
  // before joining and reduction. Every caller prefers no bonus kind, so `prioritise`
  // changes nothing.
  std::vector<Combine> GetCombines(const FieldBoardM3& field, std::vector<Combine>& allFound,
                                   ItemsTypesM3 prioritise = ItemsTypesM3::NONE);
  std::vector<Combine> GetCombines(const FieldBoardM3& field);

  // The item lists of the final groups that hold any.
  std::vector<std::vector<ItemM3*>> GetCombinedItems(const FieldBoardM3& field);

  // The groups a move makes around `item`'s square.
  std::vector<Combine> GetMatchesAround(const FieldBoardM3& field, const ItemM3& item);

 private:
  CombineScan scan_;
};

// The groups a swap makes around `a` and then around `b`, found by the scene's finder when
// there is one.
std::vector<Combine> MatchesAround(const FieldBoardM3& field, ItemM3* a, ItemM3* b = nullptr);
