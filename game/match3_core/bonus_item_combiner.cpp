/*
 * Earns a group its bonus in two phases. Loading turns each usable pattern into its variants,
 * crops them to their shape and marks on each a node, the cell with the most run length through
 * it. Matching draws the group on a grid, crops it and finds its node the same way, then tries the
 * variants in order until one fits. Two-dimensional shapes are laid over the group cell by cell,
 * lines are compared by length alone. Each group cell carries its board cell through all steps,
 * which is how the answer gets back to the board. FillPatterns alone changes the combiner's state.
 */
#include "game/match3_core/bonus_item_combiner.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

using Grid = std::vector<ItemTemplate>;

bool HasShape(const ItemTemplates& pattern) {
  return std::any_of(pattern.items.begin(), pattern.items.end(), [](const ItemTemplate& c) { return c.item; });
}

// Some cell right of column 0 and below row 0: the shape spans two rows and two columns.
bool IsTwoDimensional(const Grid& grid) {
  return std::any_of(grid.begin(), grid.end(), [](const ItemTemplate& c) { return c.position.x > 0 && c.position.y > 0; });
}

void Move(Grid& grid, glm::ivec2 by) {
  for (ItemTemplate& c : grid) c.position += by;
}

// Searches by stored position and not by index, since turned and moved grids no longer keep their
// cells in the order of their positions. Null means the grid has no such cell.
const ItemTemplate* At(const Grid& grid, glm::ivec2 p) {
  for (const ItemTemplate& c : grid)
    if (c.position == p) return &c;
  return nullptr;
}

// Every shape cell of the pattern lies on a shape cell of the group.
bool Covers(const Grid& group, const Grid& pattern) {
  // Empty pattern cells ask nothing of the group, so a group with extra cells still fits. A shape
  // cell that falls outside the group's cropped grid finds no cell there and fails the fit.
  return std::all_of(pattern.begin(), pattern.end(), [&](const ItemTemplate& p) {
    if (!p.item) return true;
    const ItemTemplate* g = At(group, p.position);
    return g && g->item;
  });
}

// The shape cells of `grid` grouped by row (byRow) or column, in order of first appearance.
std::vector<Grid> Lines(const Grid& grid, bool byRow) {
  std::vector<Grid> lines;
  // `keys[i]` is the row or column of `lines[i]`. Cells keep the grid's order inside their line,
  // which GetLinearMatrix depends on.
  std::vector<int> keys;
  for (const ItemTemplate& c : grid) {
    if (!c.item) continue;
    const int key = byRow ? c.position.y : c.position.x;
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at == keys.end()) {
      keys.push_back(key);
      lines.push_back({c});
    } else {
      lines[static_cast<std::size_t>(at - keys.begin())].push_back(c);
    }
  }
  return lines;
}

}  // namespace

ItemTemplates PatternFromRows(const std::array<const char*, 5>& rows) {
  ItemTemplates pattern;
  for (int r = 0; r < BonusItemCombiner::maxRows; ++r) {
    for (int c = 0; c < BonusItemCombiner::maxCols; ++c) {
      ItemTemplate& cell = pattern.items[static_cast<std::size_t>(5 * r + c)];
      cell.position = {c, r};
      cell.item = rows[static_cast<std::size_t>(r)][c] == 'x';
    }
  }
  return pattern;
}

BonusItemCombiner::BonusItemCombiner(const std::vector<ItemCombineBehaviour>& templates) { FillPatterns(templates); }

void BonusItemCombiner::FillPatterns(const std::vector<ItemCombineBehaviour>& templates) {
  bonusCombinesPatterns.clear();
  // Templates of one kind in several colours carry the same patterns: the first of each
  // (priority, kind) pair counts, groups in order of first appearance, then by priority.
  std::vector<const ItemCombineBehaviour*> groups;
  for (const ItemCombineBehaviour& t : templates) {
    // One pattern without shape cells drops the whole template. Such a pattern crops to zero
    // cells, and CompareMatrix would accept it for every group, because zero rows is never more
    // than the run it is compared with.
    if (!std::all_of(t.matrix.begin(), t.matrix.end(), HasShape)) continue;
    const bool seen = std::any_of(groups.begin(), groups.end(), [&](const ItemCombineBehaviour* g) {
      return g->priority == t.priority && g->itemType == t.itemType;
    });
    if (!seen) groups.push_back(&t);
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const ItemCombineBehaviour* a, const ItemCombineBehaviour* b) { return a->priority < b->priority; });
  for (const ItemCombineBehaviour* g : groups) {
    for (const ItemTemplates& pattern : g->matrix)
      bonusCombinesPatterns.push_back({g->itemType, RotatePatternMatrices(pattern, g->itemType)});
  }
}

std::vector<BonusItemCombiner::Matrix> BonusItemCombiner::RotatePatternMatrices(const ItemTemplates& pattern,
                                                                                ItemsTypesM3 kind) {
  // Half turn, quarter turn, unchanged, three quarters; a striped pattern keeps its
  // orientation, so it gets the half turn and itself only.
  const bool striped = kind == ItemsTypesM3::VERTICAL_STRIPED || kind == ItemsTypesM3::HORIZONTAL_STRIPED;
  // Every result stays within 0 to 4. The corner (0, 2) of an L goes to (4, 2) at 0, to (2, 4) at
  // 90 and to (2, 0) at 270; the cropping that follows removes the shift this leaves.
  auto turn = [](int angle, glm::ivec2 p) -> glm::ivec2 {
    switch (angle) {
      case 0: return {4 - p.x, 4 - p.y};
      case 90: return {p.y, 4 - p.x};
      case 180: return p;
      default: return {4 - p.y, p.x};
    }
  };
  std::vector<Matrix> variants;
  for (int angle : {0, 90, 180, 270}) {
    // A quarter turn would make the vertical pattern fit horizontal lines too, and the kind tried
    // first would then take both.
    if (striped && (angle == 90 || angle == 270)) continue;
    Grid turned(pattern.items.begin(), pattern.items.end());
    for (ItemTemplate& c : turned) c.position = turn(angle, c.position);
    Matrix m = SimplifyArray(turned);
    m.nodeItem = GetBaseNode(m.matrix);
    variants.push_back(std::move(m));
  }
  return variants;
}

// Needs a non-empty group: without cells the corner stays at INT_MAX and adding to it overflows,
// so GetBonusCombine returns before this call. The corner takes the smallest column and row
// separately and need not be a group cell. With corner (2, 3), board cell (3, 5) lands at column
// 1, row 2. Cells five or more columns or rows from the corner are left out.
std::array<ItemTemplate, 25> BonusItemCombiner::ConvertCombine(const CombineGroup& combine) {
  glm::ivec2 corner{INT_MAX, INT_MAX};
  for (const CellPos& p : combine.items) corner = {std::min(corner.x, p.col), std::min(corner.y, p.row)};
  std::array<ItemTemplate, 25> grid;
  for (int r = 0; r < maxRows; ++r) {
    for (int c = 0; c < maxCols; ++c) {
      ItemTemplate& cell = grid[static_cast<std::size_t>(5 * r + c)];
      cell.position = {c, r};
      const CellPos on{corner.x + c, corner.y + r};
      if (std::find(combine.items.begin(), combine.items.end(), on) != combine.items.end()) {
        cell.item = true;
        cell.itemRef = on;
      }
    }
  }
  return grid;
}

BonusItemCombiner::Matrix BonusItemCombiner::SimplifyArray(const Grid& grid) {
  glm::ivec2 lo{INT_MAX, INT_MAX};
  glm::ivec2 hi{INT_MIN, INT_MIN};
  for (const ItemTemplate& c : grid) {
    if (!c.item) continue;
    lo = {std::min(lo.x, c.position.x), std::min(lo.y, c.position.y)};
    hi = {std::max(hi.x, c.position.x), std::max(hi.y, c.position.y)};
  }
  Matrix m;
  // Without a shape cell the bounds keep their start values, and the empty matrix is returned
  // before a width is computed from them.
  if (lo.x > hi.x) return m;
  const int width = hi.x - lo.x + 1;
  const int height = hi.y - lo.y + 1;
  m.matrix.resize(static_cast<std::size_t>(width * height));
  for (int c = lo.x; c <= hi.x; ++c) {
    for (int r = lo.y; r <= hi.y; ++r) {
      ItemTemplate cell;
      if (const ItemTemplate* from = At(grid, {c, r})) cell = *from;
      cell.position = {c - lo.x, r - lo.y};
      m.matrix[static_cast<std::size_t>((r - lo.y) * width + (c - lo.x))] = cell;
    }
  }
  return m;
}

// Scores each cell by the lengths of the unbroken runs through it, single cells counting 1, and
// takes the highest. In an L of three by three the corner gets 3 + 3 = 6 and the other cells 3 + 1
// = 4. A line with a gap gives no run at all.
glm::ivec2 BonusItemCombiner::GetBaseNode(const Grid& cropped) {
  // Runs: the shape cells of a row (then of a column) with no empty cell between them.
  std::vector<Grid> runs;
  for (bool byRow : {true, false}) {
    for (const Grid& line : Lines(cropped, byRow)) {
      const auto [lo, hi] = std::minmax_element(line.begin(), line.end(), [&](const ItemTemplate& a, const ItemTemplate& b) {
        return byRow ? a.position.x < b.position.x : a.position.y < b.position.y;
      });
      const int span = byRow ? hi->position.x - lo->position.x : hi->position.y - lo->position.y;
      if (span + 1 == static_cast<int>(line.size())) runs.push_back(line);
    }
  }
  std::map<std::pair<int, int>, int> score;
  for (const Grid& run : runs)
    for (const ItemTemplate& c : run) score[{c.position.x, c.position.y}] += static_cast<int>(run.size());
  glm::ivec2 best{0, 0};
  int bestScore = -1;
  for (const Grid& run : runs) {
    for (const ItemTemplate& c : run) {
      const int s = score[{c.position.x, c.position.y}];
      // Strictly greater, so the first of equal cells wins, rows before columns. A straight line
      // therefore has its first cell as node.
      if (s > bestScore) {
        bestScore = s;
        best = c.position;
      }
    }
  }
  return best;
}

// The longest unbroken run along one axis, the first one on a tie. The gap test compares
// neighbours in the list, so cells must come in ascending order along the axis, as SimplifyArray
// lays them out.
std::vector<ItemTemplate> BonusItemCombiner::GetLinearMatrix(const Grid& grid, bool axisX) {
  Grid longest;
  for (const Grid& line : Lines(grid, axisX)) {
    Grid run;
    for (const ItemTemplate& c : line) {
      const int at = axisX ? c.position.x : c.position.y;
      if (!run.empty() && at - (axisX ? run.back().position.x : run.back().position.y) > 1) {
        if (run.size() > longest.size()) longest = run;
        run.clear();
      }
      run.push_back(c);
    }
    if (run.size() > longest.size()) longest = run;
  }
  return longest;
}

bool BonusItemCombiner::CompareMatrix(const Grid& group, Grid pattern, Grid& matched) {
  matched.clear();
  if (IsTwoDimensional(pattern)) {
    bool fits = Covers(group, pattern);
    // When the given placement fails, the pattern's first cell is put on each group cell in turn,
    // empty ones included, because the pattern's own first cell may be empty.
    for (std::size_t i = 0; !fits && i < group.size() && !pattern.empty(); ++i) {
      Move(pattern, group[i].position - pattern.front().position);
      fits = Covers(group, pattern);
    }
    if (!fits) return false;
    for (const ItemTemplate& g : group) {
      const ItemTemplate* p = At(pattern, g.position);
      if (g.item && p && p->item) matched.push_back(g);
    }
    return true;
  }
  const Grid h = GetLinearMatrix(group, true);
  const Grid v = GetLinearMatrix(group, false);
  std::vector<int> cols;
  std::vector<int> rows;
  for (const ItemTemplate& c : pattern) {
    if (std::find(cols.begin(), cols.end(), c.position.x) == cols.end()) cols.push_back(c.position.x);
    if (std::find(rows.begin(), rows.end(), c.position.y) == rows.end()) rows.push_back(c.position.y);
  }
  const std::size_t n = pattern.size();
  // A line pattern has as many rows, or columns, as cells, which tells its direction. For a
  // horizontal four against a vertical four, 4 rows exceed the group's vertical run of 1 and 1
  // column is not 4 cells, so it fails. On a fit the whole run is matched, even where it is longer
  // than the pattern.
  if (rows.size() <= v.size() && rows.size() == n) {
    matched = v;
    return true;
  }
  if (cols.size() <= h.size() && cols.size() == n) {
    matched = h;
    return true;
  }
  return false;
}

ItemsTypesM3 BonusItemCombiner::GetBonusCombine(const CombineGroup& combine, std::vector<CellPos>& matched,
                                                ItemsTypesM3 prioritiseItem) const {
  matched.clear();
  if (combine.items.empty()) return ItemsTypesM3::NONE;
  const std::array<ItemTemplate, 25> converted = ConvertCombine(combine);
  const Matrix group = SimplifyArray(Grid(converted.begin(), converted.end()));
  const glm::ivec2 node = GetBaseNode(group.matrix);
  for (const TypeMatrix& type : bonusCombinesPatterns) {
    for (const Matrix& variant : type.matrices) {
      Grid pattern = variant.matrix;
      // Laying node on node tries the likeliest placement first. Lines stay at the origin: moved
      // to a node right of column 0 and below row 0, they would pass for two-dimensional in
      // CompareMatrix.
      if (IsTwoDimensional(pattern)) Move(pattern, node - variant.nodeItem);
      Grid cells;
      if (!CompareMatrix(group.matrix, std::move(pattern), cells)) continue;
      // The search stops at the first fit; a prioritised kind only answers for itself.
      if (prioritiseItem != ItemsTypesM3::NONE && prioritiseItem != type.itemType) return ItemsTypesM3::NONE;
      for (const ItemTemplate& c : cells) matched.push_back(c.itemRef);
      return type.itemType;
    }
  }
  return ItemsTypesM3::NONE;
}
