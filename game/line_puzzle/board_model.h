#pragma once
// The rules of the line board without its pictures: the lines the player has drawn, a
// drag that extends, shortens and crosses lines, the one step of undo, reset, hints and
// the solved test. Each line is kept as its dot the drawing started from, the drawn
// cells, and its other dot. Cells a drag crosses on other lines are only marked cut
// until the pointer is released, so a drag that retreats gives them back.
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/random.h"
#include "game/line_puzzle/level_data_zm.h"

namespace game {

class BoardModel {
 public:
  struct Line {
    LinePathZM seq;              // [start dot, drawn cells..., other dot]
    bool startFlag = false;      // the start dot is drawn joined to the first drawn cell
    bool joined = false;         // the last drawn cell is joined to the other dot
    int Drawn() const { return static_cast<int>(seq.size()) - 2; }
  };
  // What one cell shows: the line drawn through it (or -1), whether it is a dot, which of
  // its four sides the line leaves by, and whether it is tinted as part of a placed line.
  struct CellLook {
    int line = -1;
    bool dot = false;
    bool up = false, down = false, left = false, right = false;
    bool tinted = false;
    bool hinted = false;
  };
  struct Counters {
    int moves = 0;
    int joinedLines = 0;
    int totalLines = 0;
    int fillPercent = 0;
  };

  // A record that does not fit the level is replaced by an empty one.
  void Setup(std::shared_ptr<LevelDataZM> level, std::shared_ptr<LevelSaveDataZM> record);

  // Pointer steps, by cell. Begin on an empty cell does nothing until the next Begin.
  void Begin(const CellPosZM& cell);
  void MoveTo(const CellPosZM& cell);
  // True when this release solved the board (only once per Setup).
  bool Release();
  bool IsDrawing() const { return active_ >= 0; }
  int ActiveLine() const { return active_; }

  bool CanUndo() const;
  void Undo();
  void Reset();
  // Lays one line's solution, chosen among the unjoined ones; true when that solved it.
  bool ShowHint(engine::RandomSource& random);

  bool IsSolved() const { return solved_; }
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  bool InGrid(const CellPosZM& c) const { return c.row >= 0 && c.row < rows_ && c.col >= 0 && c.col < cols_; }
  CellKind Kind(const CellPosZM& c) const;
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const Line& LineAt(int i) const { return lines_[static_cast<std::size_t>(i)]; }
  CellLook Look(const CellPosZM& c) const;
  Counters GetCounters() const;
  // The index ranges of other lines' seq that the current drag cuts.
  std::optional<std::pair<int, int>> CutRange(int line) const;
  const LevelSaveDataZM* Record() const { return record_.get(); }

  // The cut a crossing makes in a line of n seq entries crossed at sorted indices.
  static std::pair<int, int> CutRangeFor(int n, bool joined, const std::vector<int>& crossed);
  // Column steps first when the distance is equal.
  static std::vector<CellPosZM> Walk(const CellPosZM& from, const CellPosZM& to);

 private:
  bool FitsLevel(const LevelSaveDataZM& record) const;
  void LoadPaths(const std::vector<LinePathZM>& paths);
  std::vector<LinePathZM> Paths() const;
  int FindInLine(int line, const CellPosZM& c) const;
  // Which line's seq holds the cell as drawn now (cut cells excluded), and where.
  std::pair<int, int> Occupant(const CellPosZM& c) const;
  void CutBackTo(int line, int index, bool keepLongerSide);
  void ApplyCut(int line, int first, int last);
  void ApplyCuts();
  void UpdateJoins();
  void Commit(const std::vector<LinePathZM>& before, int changedLine);
  bool CheckSolved();
  void SaveRecord();

  std::shared_ptr<LevelDataZM> level_;
  std::shared_ptr<LevelSaveDataZM> record_;
  int rows_ = 0, cols_ = 0;
  std::vector<std::vector<CellKind>> kinds_;
  std::vector<LinePathZM> solutions_;
  std::vector<Line> lines_;
  int totalBlankCells_ = 0;
  int lastChangedLine_ = -1;
  int active_ = -1;
  std::vector<LinePathZM> pressPaths_;
  bool solved_ = false;
};

}  // namespace game
