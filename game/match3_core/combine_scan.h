#pragma once
// The match scan: rows of three or more of one colour, then columns, crossing lines
// joined, each group given the bonus kind its shape earns or cut to its longest line.
// One scan object is kept per scene and reused; every scan clears its lists.
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "game/match3_core/combine_group.h"

// The bonus-pattern matcher: the kind a group's shape earns (NONE when no pattern
// fits) and, when one fits, the cells the pattern covered.
using BonusPatternMatcher = std::function<ItemsTypesM3(const CombineGroup&, std::vector<CellPos>& matched)>;

class CombineScan {
 public:
  // Without a matcher no shape earns a bonus.
  explicit CombineScan(BonusPatternMatcher matcher = {});

  // The final groups of the board; `allFound` gets every line of three or more met
  // before joining and reduction, in the order each reached three.
  std::vector<CombineGroup> GetCombines(const CombineGrid& grid, std::vector<CombineGroup>& allFound);
  std::vector<CombineGroup> GetCombines(const CombineGrid& grid);

  // The cell lists of the final groups that hold any.
  std::vector<std::vector<CellPos>> GetCombinedItems(const CombineGrid& grid);

  // The groups a move makes at `start`: every item of its colour connected to it across
  // open sides, when there are three or more, joined and reduced as one group.
  std::vector<CombineGroup> GetMatchesAround(const CombineGrid& grid, CellPos start);

  // Joins crossing groups and reduces the rest (used by the scan, and by a move on the
  // group it built around the moved item). `entries` maps a cell to the group it was
  // last added to.
  using EntryMap = std::unordered_map<int, CombineGroup*>;
  std::vector<CombineGroup> CheckCombines(EntryMap& entries, const std::vector<CombineGroup*>& combines);

 private:
  void Pass(const CombineGrid& grid, bool vChecking);
  static std::vector<CellPos> FloodFill(const CombineGrid& grid, CellPos start);
  CombineGroup* FindCombine(const CombineGrid& grid, CellPos item, bool vChecking);
  CombineGroup* NewGroup();
  ItemsTypesM3 SetNextItemType(const CombineGroup& group, std::vector<CellPos>& matched) const;
  int Key(CellPos p) const { return p.row * cols_ + p.col; }

  BonusPatternMatcher matcher_;
  std::deque<CombineGroup> groups_;  // owns every group of the current scan; stable addresses
  std::vector<CombineGroup*> match3Combines_;
  EntryMap dic_;
  int cols_ = 0;
};
