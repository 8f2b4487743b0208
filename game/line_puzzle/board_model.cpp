/*
 * Keeps the drawn lines as cell sequences and turns pointer steps into edits of them. Setup loads
 * a level and its record; then Begin picks the active line, MoveTo edits only that line, and
 * Release cuts the lines it crossed, stores the undo step and tests for the solution. While
 * active_ is set, lines may overlap: Occupant and Look hide the overlapped parts through CutRange,
 * and ApplyCuts makes them real. The level and record are shared objects, so undo data and saved
 * paths are written straight into them.
 */
#include "game/line_puzzle/board_model.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace game {

void BoardModel::Setup(std::shared_ptr<LevelDataZM> level, std::shared_ptr<LevelSaveDataZM> record) {
  level_ = std::move(level);
  record_ = record ? std::move(record) : std::make_shared<LevelSaveDataZM>();
  rows_ = cols_ = 0;
  kinds_.clear();
  solutions_.clear();
  lines_.clear();
  totalBlankCells_ = 0;
  lastChangedLine_ = -1;
  active_ = -1;
  solved_ = false;
  // A level that cannot be played shows an empty board that takes no input.
  if (!level_ || !level_->IsPlayable()) {
    // Marked solved so that Begin, MoveTo, Undo, Reset and ShowHint all return early and never
    // index the empty lists.
    solved_ = true;
    return;
  }
  rows_ = level_->Rows();
  cols_ = level_->Cols();
  for (int r = 0; r < rows_; ++r) {
    std::vector<CellKind>& row = kinds_.emplace_back();
    for (int c = 0; c < cols_; ++c) row.push_back(level_->Kind({r, c}));
  }
  solutions_ = level_->LinePaths();
  for (const LinePathZM& solution : solutions_) {
    lines_.push_back({{solution.front(), solution.back()}, false, false});
    // The two dots are not blank cells: a solution of 6 cells adds 4.
    totalBlankCells_ += static_cast<int>(solution.size()) - 2;
  }
  // A record that fails the test is overwritten in place, so whoever shares the pointer sees it
  // emptied as well.
  if (!record_->placedLineSegments.empty() && FitsLevel(*record_)) {
    LoadPaths(record_->placedLineSegments);
  } else {
    *record_ = LevelSaveDataZM{};
    SaveRecord();
  }
  // An undo step kept from another record of this level may not fit this one.
  if (!level_->undoPlacedLineSegments.empty()) {
    LevelSaveDataZM undo;
    undo.placedLineSegments = level_->undoPlacedLineSegments;
    if (!FitsLevel(undo)) level_->undoPlacedLineSegments.clear();
  }
}

// Anything outside the grid reads as a Hole, so callers can test a cell without checking bounds
// first.
CellKind BoardModel::Kind(const CellPosZM& c) const {
  if (!InGrid(c)) return CellKind::Hole;
  return kinds_[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)];
}

// Each path must run between its line's two dots, in either direction, over playable cells that no
// other path uses. An undrawn line is just its two dots and passes, as the step onto the last
// entry needs no adjacency.
bool BoardModel::FitsLevel(const LevelSaveDataZM& record) const {
  if (record.placedLineSegments.size() != lines_.size()) return false;
  std::unordered_set<CellPosZM> used;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const LinePathZM& path = record.placedLineSegments[i];
    const CellPosZM& a = solutions_[i].front();
    const CellPosZM& b = solutions_[i].back();
    if (path.size() < 2) return false;
    if (!((path.front() == a && path.back() == b) || (path.front() == b && path.back() == a))) return false;
    for (std::size_t k = 0; k < path.size(); ++k) {
      if (Kind(path[k]) != CellKind::Playable || !used.insert(path[k]).second) return false;
      // The last drawn cell touches the other dot only when joined.
      if (k > 0 && k + 1 < path.size() && !AreCellsAdjacent(path[k - 1], path[k])) return false;
    }
  }
  // Reset uses these numbers as indices into lines_ and solutions_, so one out of range rejects
  // the whole record.
  for (int hint : record.hintLineIndices)
    if (hint < 0 || hint >= LineCount()) return false;
  return true;
}

// Needs one path per line. The flags are not saved but worked out from the cells: two entries mean
// nothing is drawn, and a last drawn cell beside the far dot means joined.
void BoardModel::LoadPaths(const std::vector<LinePathZM>& paths) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    line.seq = paths[i];
    const std::size_t n = line.seq.size();
    line.startFlag = n > 2;
    line.joined = n > 2 && AreCellsAdjacent(line.seq[n - 2], line.seq[n - 1]);
  }
}

std::vector<LinePathZM> BoardModel::Paths() const {
  std::vector<LinePathZM> paths;
  for (const Line& line : lines_) paths.push_back(line.seq);
  return paths;
}

int BoardModel::FindInLine(int line, const CellPosZM& c) const {
  const LinePathZM& seq = LineAt(line).seq;
  auto it = std::find(seq.begin(), seq.end(), c);
  return it == seq.end() ? -1 : static_cast<int>(it - seq.begin());
}

// The active line is asked first because during a drag it can lie over cells that other lines
// still hold in seq. Cells inside another line's cut count as free, and {-1, -1} means that nobody
// holds the cell.
std::pair<int, int> BoardModel::Occupant(const CellPosZM& c) const {
  if (active_ >= 0) {
    const int index = FindInLine(active_, c);
    if (index >= 0) return {active_, index};
  }
  for (int i = 0; i < LineCount(); ++i) {
    if (i == active_) continue;
    const int index = FindInLine(i, c);
    if (index < 0) continue;
    const auto cut = CutRange(i);
    if (cut && index >= cut->first && index <= cut->second) continue;
    return {i, index};
  }
  return {-1, -1};
}

// Keeps the longer side of a joined line and, on a tie, the start side. With n = 7 the drawn cells
// are 1 to 5: a crossing at 2 cuts {1, 2}, one at 3 cuts {3, 5}, and crossings at 2 and 3 cut {1,
// 3}. An unjoined line loses everything from the first crossing on, since only its start side
// hangs on a dot. `crossed` must not be empty.
std::pair<int, int> BoardModel::CutRangeFor(int n, bool joined, const std::vector<int>& crossed) {
  const int first = crossed.front();
  const int last = crossed.back();
  if (!joined) return {first, n - 2};
  if (crossed.size() == 1) return first < n / 2 ? std::pair{1, first} : std::pair{first, n - 2};
  return first < n - 1 - last ? std::pair{1, last} : std::pair{first, n - 2};
}

// Worked out afresh from the current drawing on each call, with nothing stored, which is how a
// retreating drag gives cells back. Dots are left out on both sides, so they are never cut.
std::optional<std::pair<int, int>> BoardModel::CutRange(int line) const {
  if (active_ < 0 || line == active_) return std::nullopt;
  const LinePathZM& drawing = LineAt(active_).seq;
  const LinePathZM& seq = LineAt(line).seq;
  const int n = static_cast<int>(seq.size());
  std::vector<int> crossed;
  for (int k = 1; k + 1 < n; ++k)
    if (std::find(drawing.begin() + 1, drawing.end() - 1, seq[static_cast<std::size_t>(k)]) != drawing.end() - 1)
      crossed.push_back(k);
  if (crossed.empty()) return std::nullopt;
  return CutRangeFor(n, LineAt(line).joined, crossed);
}

// Steps along the axis with more distance left, so each cell touches the one before. From (0,0) to
// (1,3) it gives (0,1), (0,2), (0,3), (1,3): the start is left out, the target included, and equal
// cells give an empty list.
std::vector<CellPosZM> BoardModel::Walk(const CellPosZM& from, const CellPosZM& to) {
  std::vector<CellPosZM> steps;
  CellPosZM at = from;
  while (!(at == to)) {
    const int dr = to.row - at.row;
    const int dc = to.col - at.col;
    if (std::abs(dr) > std::abs(dc))
      at.row += dr > 0 ? 1 : -1;
    else
      at.col += dc > 0 ? 1 : -1;
    steps.push_back(at);
  }
  return steps;
}

// Leaves `index` as the last drawn cell and drops what lies between it and the far dot; index 0
// clears the line. `index` must not be the far dot itself, or the erase range would run backwards.
// Turning the line keeps its longer side: with n = 7, joined and pressed at 2, the index becomes 4
// and four drawn cells stay instead of two.
void BoardModel::CutBackTo(int lineIndex, int index, bool keepLongerSide) {
  Line& line = lines_[static_cast<std::size_t>(lineIndex)];
  const int n = static_cast<int>(line.seq.size());
  if (keepLongerSide && line.joined && index < n / 2) {
    std::reverse(line.seq.begin(), line.seq.end());
    index = n - 1 - index;
  }
  line.joined = false;
  line.seq.erase(line.seq.begin() + index + 1, line.seq.end() - 1);
}

// Both bounds are inclusive. Once only the dots are left, both flags are cleared.
void BoardModel::ApplyCut(int lineIndex, int first, int last) {
  Line& line = lines_[static_cast<std::size_t>(lineIndex)];
  line.seq.erase(line.seq.begin() + first, line.seq.begin() + last + 1);
  if (line.seq.size() < 3) {
    line.startFlag = line.joined = false;
  } else if (first == 1) {
    // The start dot lost its cell: the line now starts from its other end.
    std::reverse(line.seq.begin(), line.seq.end());
    // The old far dot is now the start, so its join becomes the start flag.
    line.startFlag = line.joined;
    line.joined = false;
  } else {
    line.joined = false;
  }
}

// Must run while active_ is still set, as CutRange finds nothing without an active line.
void BoardModel::ApplyCuts() {
  std::vector<std::pair<int, std::pair<int, int>>> cuts;
  for (int i = 0; i < LineCount(); ++i)
    if (auto cut = CutRange(i)) cuts.push_back({i, *cut});
  for (const auto& [line, range] : cuts) ApplyCut(line, range.first, range.second);
}

// Only sets joins and never clears them; cutting does that. A line released beside its far dot
// becomes joined here without the pointer having reached the dot.
void BoardModel::UpdateJoins() {
  for (Line& line : lines_) {
    const std::size_t n = line.seq.size();
    if (n > 2 && AreCellsAdjacent(line.seq[n - 2], line.seq[n - 1])) line.joined = true;
  }
}

void BoardModel::Begin(const CellPosZM& cell) {
  if (solved_ || active_ >= 0) return;
  const auto [lineIndex, index] = Occupant(cell);
  if (lineIndex < 0) return;
  // Taken before any edit, because Release compares against it and hands it over as the undo step.
  pressPaths_ = Paths();
  active_ = lineIndex;
  Line& line = lines_[static_cast<std::size_t>(lineIndex)];
  const int n = static_cast<int>(line.seq.size());
  // Pressing either dot wipes the line and starts it again from that dot, whichever end it was
  // drawn from before.
  if (index == 0 || index == n - 1) {
    const CellPosZM from = line.seq[static_cast<std::size_t>(index)];
    const CellPosZM other = line.seq[index == 0 ? static_cast<std::size_t>(n - 1) : 0];
    line.seq = {from, other};
    line.startFlag = true;
    line.joined = false;
  } else {
    CutBackTo(lineIndex, index, true);
  }
}

void BoardModel::MoveTo(const CellPosZM& cell) {
  if (active_ < 0 || solved_ || !InGrid(cell)) return;
  Line& line = lines_[static_cast<std::size_t>(active_)];
  const int own = FindInLine(active_, cell);
  // Going back onto the line's own cells shortens it, which is also the only way to move on from a
  // joined line. The far dot is excluded, since reaching it means joining.
  if (own >= 0 && own + 1 < static_cast<int>(line.seq.size())) {
    CutBackTo(active_, own, false);
    return;
  }
  if (line.joined) return;
  // The entry before the far dot is the last drawn cell, or the start dot when nothing is drawn.
  // Walking from there fills in the cells that a fast pointer skipped.
  for (const CellPosZM& step : Walk(line.seq[line.seq.size() - 2], cell)) {
    if (Kind(step) != CellKind::Playable) break;
    const int index = FindInLine(active_, step);
    if (index == static_cast<int>(line.seq.size()) - 1) {
      line.joined = true;
      break;
    }
    // The walk ran over the line's own cells, so the loop is cut off and drawing goes on from
    // there.
    if (index >= 0) {
      CutBackTo(active_, index, false);
      continue;
    }
    const bool otherDot = std::any_of(lines_.begin(), lines_.end(), [&step](const Line& l) {
      return l.seq.front() == step || l.seq.back() == step;
    });
    // Other lines' dots stop the drag, while their drawn cells do not: the step goes in and
    // CutRange then reports the crossing.
    if (otherDot) break;
    line.seq.insert(line.seq.end() - 1, step);
  }
}

bool BoardModel::Release() {
  if (active_ < 0) return false;
  const int drawn = active_;
  ApplyCuts();
  const LinePathZM& before = pressPaths_[static_cast<std::size_t>(drawn)];
  const LinePathZM& now = LineAt(drawn).seq;
  // Compared in both directions because CutBackTo may have turned the line round. Pressing the
  // first drawn cell of a joined line and letting go leaves the same path reversed, which is no
  // move.
  const bool changed = now != before && !std::equal(now.begin(), now.end(), before.rbegin(), before.rend());
  active_ = -1;
  UpdateJoins();
  if (changed) Commit(pressPaths_, drawn);
  SaveRecord();
  return CheckSolved();
}

void BoardModel::Commit(const std::vector<LinePathZM>& before, int changedLine) {
  level_->undoPlacedLineSegments = before;
  level_->undoNumMoves = record_->numMoves;
  level_->undoLastChangedLineIndex = lastChangedLine_;
  if (changedLine != lastChangedLine_) ++record_->numMoves;
  lastChangedLine_ = changedLine;
}

bool BoardModel::CanUndo() const {
  return level_ && !solved_ && active_ < 0 && !level_->undoPlacedLineSegments.empty();
}

void BoardModel::Undo() {
  if (!CanUndo()) return;
  LoadPaths(level_->undoPlacedLineSegments);
  record_->numMoves = level_->undoNumMoves;
  lastChangedLine_ = level_->undoLastChangedLineIndex;
  // Emptying the stored paths makes CanUndo false until the next change.
  level_->undoPlacedLineSegments.clear();
  SaveRecord();
}

void BoardModel::Reset() {
  if (solved_ || active_ >= 0) return;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    lines_[i] = {{solutions_[i].front(), solutions_[i].back()}, false, false};
  // Hinted lines stay on the board as full solutions, and each entry in the hint list still costs
  // a move.
  for (int hint : record_->hintLineIndices) {
    lines_[static_cast<std::size_t>(hint)] = {solutions_[static_cast<std::size_t>(hint)], true, true};
  }
  record_->numMoves = static_cast<int>(record_->hintLineIndices.size());
  lastChangedLine_ = -1;
  level_->undoPlacedLineSegments.clear();
  SaveRecord();
}

bool BoardModel::ShowHint(engine::RandomSource& random) {
  if (solved_ || active_ >= 0 || lines_.empty()) return false;
  std::vector<int> candidates;
  for (int i = 0; i < LineCount(); ++i)
    if (!LineAt(i).joined) candidates.push_back(i);
  // With all lines joined but the board unsolved, some cell is still blank, so any line may be
  // picked.
  if (candidates.empty())
    for (int i = 0; i < LineCount(); ++i) candidates.push_back(i);
  const int pick = candidates[random.Pick(candidates.size())];
  const std::vector<LinePathZM> before = Paths();
  // The solution is drawn as the line in progress, so the lines it crosses are cut as a drag would cut them.
  active_ = pick;
  lines_[static_cast<std::size_t>(pick)] = {solutions_[static_cast<std::size_t>(pick)], true, true};
  ApplyCuts();
  active_ = -1;
  UpdateJoins();
  level_->undoPlacedLineSegments = before;
  level_->undoNumMoves = record_->numMoves;
  level_->undoLastChangedLineIndex = lastChangedLine_;
  record_->hintLineIndices.push_back(pick);
  ++record_->numMoves;
  SaveRecord();
  return CheckSolved();
}

// Joining all lines is not enough: each playable cell must be held by a line too, dots included.
bool BoardModel::CheckSolved() {
  if (solved_) return false;
  for (const Line& line : lines_)
    if (!line.joined) return false;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c)
      if (Kind({r, c}) == CellKind::Playable && Occupant({r, c}).first < 0) return false;
  solved_ = true;
  return true;
}

void BoardModel::SaveRecord() { record_->placedLineSegments = Paths(); }

BoardModel::CellLook BoardModel::Look(const CellPosZM& c) const {
  CellLook look;
  const auto [lineIndex, index] = Occupant(c);
  if (lineIndex < 0) return look;
  const Line& line = LineAt(lineIndex);
  const int n = static_cast<int>(line.seq.size());
  const auto cut = CutRange(lineIndex);
  // A neighbour inside the cut counts as gone. With a cut {3, 5}, cell 2 still points to 1 but no
  // longer to 3.
  auto shown = [&](int k) { return k >= 0 && k < n && !(cut && k >= cut->first && k <= cut->second); };
  auto point = [&look, &c](const CellPosZM& to) {
    if (to.row < c.row) look.up = true;
    if (to.row > c.row) look.down = true;
    if (to.col < c.col) look.left = true;
    if (to.col > c.col) look.right = true;
  };
  look.line = lineIndex;
  const bool placed = lineIndex != active_ && n > 2;
  if (index == 0) {
    look.dot = true;
    if (line.startFlag && n > 2 && shown(1)) point(line.seq[1]);
    look.tinted = placed;
  } else if (index == n - 1) {
    look.dot = true;
    if (line.joined && n > 2 && shown(n - 2)) point(line.seq[static_cast<std::size_t>(n - 2)]);
    look.tinted = placed && line.joined;
  } else {
    if (shown(index - 1)) point(line.seq[static_cast<std::size_t>(index - 1)]);
    if (index + 1 == n - 1 ? line.joined : shown(index + 1)) point(line.seq[static_cast<std::size_t>(index + 1)]);
    look.tinted = placed;
  }
  if (look.dot) {
    const auto& hints = record_->hintLineIndices;
    look.hinted = std::find(hints.begin(), hints.end(), lineIndex) != hints.end();
  }
  return look;
}

BoardModel::Counters BoardModel::GetCounters() const {
  Counters counters;
  counters.moves = record_ ? record_->numMoves : 0;
  counters.totalLines = LineCount();
  int filled = 0;
  for (const Line& line : lines_) {
    if (line.joined) ++counters.joinedLines;
    filled += std::max(0, line.Drawn());
  }
  if (totalBlankCells_ <= 0) {
    counters.fillPercent = 100;
  } else {
    const double percent = 100.0 * filled / totalBlankCells_;
    // Rounds up to 99 and down above it, so 1 of 200 shows 1 and 199 of 200 shows 99, not 100. The
    // cap is needed because a cell crossed during a drag counts in both lines.
    counters.fillPercent = std::min(100, static_cast<int>(percent > 99 ? std::floor(percent) : std::ceil(percent)));
  }
  return counters;
}

}  // namespace game
