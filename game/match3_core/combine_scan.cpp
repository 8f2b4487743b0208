/*
 * Finds matches on a grid in two steps: collecting lines, then settling them. Pass walks the rows
 * and then the columns, growing groups through dic_, which remembers the group each cell was last
 * added to. Since the column pass overwrites the row pass's entries, CheckCombines can look up the
 * cells of a row group and find a column that crosses it. A move skips the passes: it flood-fills
 * from one cell and hands CheckCombines a single group. Groups live in groups_ and travel as
 * pointers, so results are copied out before the next search clears it.
 */
#include "game/match3_core/combine_scan.h"

#include <algorithm>
#include <utility>

namespace {

bool Contains(const std::vector<CombineGroup*>& list, const CombineGroup* group) {
  return std::find(list.begin(), list.end(), group) != list.end();
}

// The neighbour joins the item's line when both are combinable, of one colour, and the
// neighbour is no ingredient or multicolour item.
bool CheckColor(const CombineCell& item, const CombineCell& neighbour) {
  // The test is one-sided: endsLine is read from the earlier cell alone, so such an item can close
  // a line but not carry it on.
  return neighbour.hasItem && item.combinable && neighbour.combinable && item.color == neighbour.color &&
         !neighbour.endsLine;
}

// The largest set of the items sharing a row (or a column); ties go to the first met.
std::vector<CellPos> LargestLine(const std::vector<CellPos>& items, bool byRow) {
  std::vector<std::vector<CellPos>> lines;
  std::vector<int> keys;
  for (const CellPos& p : items) {
    const int key = byRow ? p.row : p.col;
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at == keys.end()) {
      keys.push_back(key);
      lines.push_back({p});
    } else {
      lines[static_cast<size_t>(at - keys.begin())].push_back(p);
    }
  }
  std::vector<CellPos> best;
  for (auto& line : lines)
    if (line.size() > best.size()) best = std::move(line);
  return best;
}

}  // namespace

CombineScan::CombineScan(BonusPatternMatcher matcher) : matcher_(std::move(matcher)) {}

std::vector<CombineGroup> CombineScan::GetCombines(const CombineGrid& grid) {
  std::vector<CombineGroup> allFound;
  return GetCombines(grid, allFound);
}

std::vector<CombineGroup> CombineScan::GetCombines(const CombineGrid& grid, std::vector<CombineGroup>& allFound) {
  // Key numbers a cell as row * cols_ + col, so the width must be set before any lookup; on a
  // board 8 wide, column 3 of row 2 is 19.
  cols_ = grid.Cols();
  groups_.clear();
  match3Combines_.clear();
  dic_.clear();
  Pass(grid, false);
  Pass(grid, true);
  allFound.clear();
  // Copied before CheckCombines runs, because that cuts the groups' items and sets their kind in
  // place.
  for (const CombineGroup* group : match3Combines_) allFound.push_back(*group);
  return CheckCombines(dic_, match3Combines_);
}

std::vector<std::vector<CellPos>> CombineScan::GetCombinedItems(const CombineGrid& grid) {
  std::vector<std::vector<CellPos>> lists;
  for (CombineGroup& group : GetCombines(grid))
    if (!group.items.empty()) lists.push_back(std::move(group.items));
  return lists;
}

std::vector<CombineGroup> CombineScan::GetMatchesAround(const CombineGrid& grid, CellPos start) {
  constexpr std::size_t MATCH = 3;
  const std::vector<CellPos> cells = FloodFill(grid, start);
  if (cells.size() < MATCH) return {};
  cols_ = grid.Cols();
  groups_.clear();
  CombineGroup* group = NewGroup();
  *group = CombineGroup::ConvertToCombine(cells, grid);
  EntryMap entries;
  for (CellPos p : cells) entries[Key(p)] = group;
  // With one group there is nothing to cross, so only the matcher and the reduction to a line
  // apply.
  return CheckCombines(entries, {group});
}

// Top, bottom, left, right from each item reached, as the move's own search goes.
std::vector<CellPos> CombineScan::FloodFill(const CombineGrid& grid, CellPos start) {
  std::vector<CellPos> table;
  if (!grid.Contains(start)) return table;
  const CombineCell& first = grid.At(start);
  if (!first.hasItem || !first.combinable || first.busy || first.endsLine) return table;
  const auto joins = [&](CellPos p) {
    if (!grid.Contains(p) || std::find(table.begin(), table.end(), p) != table.end()) return false;
    const CombineCell& cell = grid.At(p);
    return cell.hasItem && cell.combinable && !cell.busy && !cell.endsLine && cell.color == first.color;
  };
  std::vector<CellPos> stack{start};
  while (!stack.empty()) {
    const CellPos p = stack.back();
    stack.pop_back();
    // Cells are tested when popped, not when pushed, so one reached from two sides is dropped the
    // second time, as are positions off the grid.
    if (!joins(p)) continue;
    table.push_back(p);
    const CombineCell& cell = grid.At(p);
    // Each side is stored on one of its two cells: stepping right reads the right cell's openLeft,
    // and stepping down reads the lower cell's openTop.
    const CellPos below{p.col, p.row + 1};
    const CellPos right{p.col + 1, p.row};
    // Pushed in reverse so the top is tried first.
    if (grid.Contains(right) && grid.At(right).openLeft) stack.push_back(right);
    if (cell.openLeft) stack.push_back({p.col - 1, p.row});
    if (grid.Contains(below) && grid.At(below).openTop) stack.push_back(below);
    if (cell.openTop) stack.push_back({p.col, p.row - 1});
  }
  return table;
}

void CombineScan::Pass(const CombineGrid& grid, bool vChecking) {
  const int outer = vChecking ? grid.Cols() : grid.Rows();
  const int inner = vChecking ? grid.Rows() : grid.Cols();
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      const CellPos pos = vChecking ? CellPos{a, b} : CellPos{b, a};
      const CombineCell& cell = grid.At(pos);
      // A busy cell gets no entry in dic_, so the cell after it finds no group to join and starts
      // a new one.
      if (!cell.hasItem || cell.busy) continue;
      CombineGroup* group = FindCombine(grid, pos, vChecking);
      group->AddingItem(pos, cell.color);
      dic_[Key(pos)] = group;
      if (group->IsMatch()) {
        group->color = cell.color;
        // A line is listed on reaching three and keeps growing through the pointer; the check
        // stops a fourth item from listing it again.
        if (!Contains(match3Combines_, group)) match3Combines_.push_back(group);
      }
    }
  }
}

CombineGroup* CombineScan::FindCombine(const CombineGrid& grid, CellPos item, bool vChecking) {
  const CombineCell& cell = grid.At(item);
  const CellPos before = vChecking ? CellPos{item.col, item.row - 1} : CellPos{item.col - 1, item.row};
  const bool open = vChecking ? cell.openTop : cell.openLeft;
  if (open && grid.Contains(before) && CheckColor(cell, grid.At(before))) {
    // In the column pass the cell above has already been given its column group, so a row group is
    // never picked up here.
    auto entry = dic_.find(Key(before));
    if (entry != dic_.end()) return entry->second;
  }
  return NewGroup();
}

CombineGroup* CombineScan::NewGroup() { return &groups_.emplace_back(); }

ItemsTypesM3 CombineScan::SetNextItemType(const CombineGroup& group, std::vector<CellPos>& matched) const {
  matched.clear();
  return matcher_ ? matcher_(group, matched) : ItemsTypesM3::NONE;
}

std::vector<CombineGroup> CombineScan::CheckCombines(EntryMap& entries, const std::vector<CombineGroup*>& combines) {
  std::vector<CombineGroup*> result;
  std::vector<CombineGroup*> used;
  std::vector<CellPos> matched;
  if (combines.size() >= 2) {
    for (CombineGroup* a : combines) {
      for (const CellPos& item : a->items) {
        auto entry = entries.find(Key(item));
        CombineGroup* b = entry != entries.end() ? entry->second : nullptr;
        if (!b || b == a || Contains(used, a) || Contains(used, b) || !b->IsMatch()) continue;
        used.push_back(b);
        used.push_back(a);
        CombineGroup merged;
        // The crossing lies in both lines, hence the minus one: a row of 4 (h=4, v=1) and a column
        // of 3 (h=1, v=3) give h=4, v=3.
        merged.vCount = a->vCount + b->vCount - 1;
        merged.hCount = a->hCount + b->hCount - 1;
        merged.color = a->color;
        merged.items = a->items;
        merged.items.insert(merged.items.end(), b->items.begin(), b->items.end());
        merged.nextType = SetNextItemType(merged, matched);
        CombineGroup* kept = NewGroup();
        if (merged.nextType != ItemsTypesM3::NONE) *kept = std::move(merged);
        result.push_back(kept);
        // The cells of both lines now lead to the joined group, so a line that crosses them later
        // meets it and not its parts.
        for (const CellPos& p : a->items) entries[Key(p)] = kept;
        for (const CellPos& p : b->items) entries[Key(p)] = kept;
        break;
      }
    }
  }
  std::vector<CombineGroup> final;
  for (const CombineGroup* group : result) final.push_back(*group);

  for (CombineGroup* g : combines) {
    if (Contains(result, g) || Contains(used, g) || g->items.empty()) continue;
    g->nextType = SetNextItemType(*g, matched);
    if (g->nextType != ItemsTypesM3::NONE) {
      // A lone group is cut to the cells its pattern covered, while a joined group above keeps all
      // of its own.
      g->items = matched;
      final.push_back(*g);
      continue;
    }
    if (!g->IsMatch()) continue;
    std::vector<CellPos> line;
    if (g->hCount > g->vCount) {
      line = LargestLine(g->items, true);
    } else if (g->hCount < g->vCount) {
      line = LargestLine(g->items, false);
    } else {
      line = LargestLine(g->items, true);
      if (line.size() <= 2) line = LargestLine(g->items, false);
    }
    // A flood can span three columns without a line of three: (0,0), (1,0), (1,1), (2,1) has h=3,
    // v=2, but its best row holds two, so it yields nothing.
    if (line.size() <= 2) break;
    g->items = std::move(line);
    final.push_back(*g);
  }
  return final;
}
