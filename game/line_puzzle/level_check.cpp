/*
 * Decides whether a level has exactly one solution by a full search that stops at a limit.
 * ValidateLevel first checks the shape and the level's own paths, then passes the grid and the end
 * dots alone to CountSolutions, which runs one Solver. Search extends one line by one cell, calls
 * itself and takes the step back, while Coverable drops boards that can no longer be finished.
 * They share the same occupancy and line heads, so each step must be undone before the next is
 * tried.
 */
#include "game/line_puzzle/level_check.h"

#include <algorithm>
#include <unordered_set>

namespace game {
namespace {

constexpr int EMPTY = -1;
constexpr int WALL = -2;

// Joins the dots one line at a time from one end, taking the line with the fewest ways on
// first and cutting off boards that can no longer be covered.
class Solver {
 public:
  // Cells start as WALL and just kind 0 opens up; a dot then holds its line's index. The grid must
  // be rectangular and the dots inside it, since neither is checked here. ValidateLevel gets that
  // from IsPlayable.
  Solver(const std::vector<std::vector<int>>& kinds, const std::vector<std::pair<CellPosZM, CellPosZM>>& dots,
         int limit)
      : rows_(static_cast<int>(kinds.size())), cols_(rows_ ? static_cast<int>(kinds[0].size()) : 0), limit_(limit) {
    occ_.assign(static_cast<std::size_t>(rows_ * cols_), WALL);
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c)
        if (kinds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0) occ_[Index(r, c)] = EMPTY;
    for (std::size_t i = 0; i < dots.size(); ++i) {
      lines_.push_back({static_cast<int>(Index(dots[i].first.row, dots[i].first.col)),
                        static_cast<int>(Index(dots[i].second.row, dots[i].second.col))});
      occ_[static_cast<std::size_t>(lines_.back().head)] = static_cast<int>(i);
      occ_[static_cast<std::size_t>(lines_.back().target)] = static_cast<int>(i);
    }
    region_.assign(occ_.size(), -1);
  }

  int Count() {
    Search();
    return count_;
  }

 private:
  struct Line {
    int head;
    int target;
    bool done = false;
  };

  std::size_t Index(int r, int c) const { return static_cast<std::size_t>(r * cols_ + c); }
  // Cells are flat indexes: with 4 columns, 6 is row 1, col 2. The column checks keep 3 and 4,
  // which are next to each other as numbers, from counting as neighbours on the board.
  template <class F>
  void ForNeighbours(int cell, F f) const {
    const int r = cell / cols_, c = cell % cols_;
    if (r > 0) f(cell - cols_);
    if (r + 1 < rows_) f(cell + cols_);
    if (c > 0) f(cell - 1);
    if (c + 1 < cols_) f(cell + 1);
  }

  // A false result proves the board is lost; a true one proves nothing, and the search goes on.
  bool Coverable() {
    // Each empty cell needs two ways in: empty cells, or the open ends of unfinished lines.
    std::vector<char> open(occ_.size(), 0);
    for (const Line& line : lines_)
      if (!line.done) open[static_cast<std::size_t>(line.head)] = open[static_cast<std::size_t>(line.target)] = 1;
    for (std::size_t i = 0; i < occ_.size(); ++i) {
      if (occ_[i] != EMPTY) continue;
      // A line passing through enters by one side and leaves by another. An empty corner with a
      // wall beside it has at most 1 way, so the board is dropped.
      int ways = 0;
      ForNeighbours(static_cast<int>(i), [&](int n) {
        if (occ_[static_cast<std::size_t>(n)] == EMPTY || open[static_cast<std::size_t>(n)]) ++ways;
      });
      if (ways < 2) return false;
    }
    // Each empty region is crossed by a line that can enter it and leave it to its dot, and
    // each unfinished line can still reach its dot.
    std::fill(region_.begin(), region_.end(), -1);
    int regions = 0;
    std::vector<int> stack;
    for (std::size_t i = 0; i < occ_.size(); ++i) {
      if (occ_[i] != EMPTY || region_[i] >= 0) continue;
      region_[i] = regions;
      stack.push_back(static_cast<int>(i));
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ForNeighbours(at, [&](int n) {
          if (occ_[static_cast<std::size_t>(n)] == EMPTY && region_[static_cast<std::size_t>(n)] < 0) {
            region_[static_cast<std::size_t>(n)] = regions;
            stack.push_back(n);
          }
        });
      }
      ++regions;
    }
    std::vector<char> crossed(static_cast<std::size_t>(regions), 0);
    std::vector<int> headRegions;
    for (const Line& line : lines_) {
      if (line.done) continue;
      headRegions.clear();
      bool adjacent = false;
      ForNeighbours(line.head, [&](int n) {
        // Touching ends can be joined without entering a region, so this counts as reaching but
        // crosses nothing.
        if (n == line.target) adjacent = true;
        if (region_[static_cast<std::size_t>(n)] >= 0) headRegions.push_back(region_[static_cast<std::size_t>(n)]);
      });
      bool reaches = adjacent;
      ForNeighbours(line.target, [&](int n) {
        const int r = region_[static_cast<std::size_t>(n)];
        if (r >= 0 && std::find(headRegions.begin(), headRegions.end(), r) != headRegions.end()) {
          reaches = true;
          crossed[static_cast<std::size_t>(r)] = 1;
        }
      });
      if (!reaches) return false;
    }
    // With no empty cell left there are no regions, and all_of on an empty list is true.
    return std::all_of(crossed.begin(), crossed.end(), [](char c) { return c != 0; });
  }

  void Search() {
    if (count_ >= limit_) return;
    // A cell has at most 4 neighbours, so 5 lets the first unfinished line win.
    int best = -1, bestWays = 5;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      if (line.done) continue;
      int ways = 0;
      ForNeighbours(line.head, [&](int n) {
        if (occ_[static_cast<std::size_t>(n)] == EMPTY || n == line.target) ++ways;
      });
      if (ways < bestWays) {
        bestWays = ways;
        best = static_cast<int>(i);
      }
    }
    if (best < 0) {
      if (std::none_of(occ_.begin(), occ_.end(), [](int v) { return v == EMPTY; })) ++count_;
      return;
    }
    if (bestWays == 0 || !Coverable()) return;
    // lines_ doesn't grow after the constructor, so this reference holds through the nested calls.
    Line& line = lines_[static_cast<std::size_t>(best)];
    const int head = line.head;
    // A solution takes exactly one of these steps for this line, so the branches can't count it
    // twice. Meeting the dot is one choice beside walking on past it.
    std::vector<int> moves;
    ForNeighbours(head, [&](int n) {
      if (occ_[static_cast<std::size_t>(n)] == EMPTY || n == line.target) moves.push_back(n);
    });
    for (int n : moves) {
      if (n == line.target) {
        line.done = true;
        Search();
        line.done = false;
      } else {
        occ_[static_cast<std::size_t>(n)] = best;
        line.head = n;
        Search();
        line.head = head;
        occ_[static_cast<std::size_t>(n)] = EMPTY;
      }
      if (count_ >= limit_) return;
    }
  }

  int rows_, cols_, limit_;
  std::vector<int> occ_;
  std::vector<int> region_;
  std::vector<Line> lines_;
  int count_ = 0;
};

// A CR before the LF stays in the id and isn't in this set, so a file with CRLF endings is
// reported.
bool SafeId(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '.' || ch == '-';
  });
}

}  // namespace

int CountSolutions(const std::vector<std::vector<int>>& kinds,
                   const std::vector<std::pair<CellPosZM, CellPosZM>>& dots, int limit) {
  return Solver(kinds, dots, limit).Count();
}

std::vector<std::string> ValidateLevel(LevelDataZM& level) {
  std::vector<std::string> problems;
  const std::string name = "level '" + level.Id() + "': ";
  if (!SafeId(level.Id())) problems.push_back(name + "the id line is empty or has other than letters, digits, '_', '.', '-'");
  // The checks below take front() and back() of each path, which needs the non-empty paths that
  // IsPlayable ensures.
  if (!level.IsPlayable()) {
    problems.push_back(name + "the grid or the paths are not well formed");
    return problems;
  }
  std::unordered_set<CellPosZM> covered;
  std::vector<std::pair<CellPosZM, CellPosZM>> dots;
  for (const LinePathZM& path : level.LinePaths()) {
    if (path.size() < 3) problems.push_back(name + "a path is shorter than 3 cells");
    if (AreCellsAdjacent(path.front(), path.back())) problems.push_back(name + "a line's two dots touch");
    covered.insert(path.begin(), path.end());
    dots.push_back({path.front(), path.back()});
  }
  for (int r = 0; r < level.Rows(); ++r)
    for (int c = 0; c < level.Cols(); ++c)
      if (level.Kind({r, c}) == CellKind::Playable && !covered.count({r, c}))
        problems.push_back(name + "cell " + CellPosZM{r, c}.ToString() + " is not covered by the solution");
  // The search can grow very quickly with the board, so it runs only on levels that passed
  // everything else.
  if (problems.empty()) {
    // The default limit of 2 is enough to tell one solution from several without counting them
    // all.
    const int solutions = CountSolutions(level.Cells(), dots);
    if (solutions != 1) problems.push_back(name + (solutions == 0 ? "has no solution" : "has more than one solution"));
  }
  return problems;
}

}  // namespace game
