#pragma once
// A level of the line puzzle read from its file: the id on the first line, then one JSON
// object with the grid ("rows", "cols", "cells") and each line's solution path
// ("line_coords", flat row, col pairs). Packs of levels and bundles of packs come from the
// puzzle's manifest.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/line_puzzle/cell_pos_zm.h"

namespace game {

enum class CellKind { Playable = 0, Block = 1, Hole = 2 };

using LinePathZM = std::vector<CellPosZM>;

// The in-progress board of a level, kept in the save until the level is solved.
struct LevelSaveDataZM {
  // Per line, from the dot the player started at through the drawn cells to the other dot.
  std::vector<LinePathZM> placedLineSegments;
  std::vector<int> hintLineIndices;
  int numMoves = 0;

  nlohmann::json Save() const;
  // Empty when a value has the wrong kind or a path has an odd count.
  static std::optional<LevelSaveDataZM> Load(const nlohmann::json& node);
};

class LevelDataZM {
 public:
  // The file's text; a text that does not hold a level parses as an empty one (no id, 0x0).
  LevelDataZM(std::string fileText, std::string packId, int levelIndex);

  // Empty for a file without a first line; a CR before the LF belongs to the id.
  const std::string& Id();
  int Rows();
  int Cols();
  CellKind Kind(const CellPosZM& pos);
  const std::vector<std::vector<int>>& Cells();
  const std::vector<LinePathZM>& LinePaths();
  // A grid of at least 1x1 with its cells, and at least one line whose paths stay in it.
  bool IsPlayable();

  const std::string& PackId() const { return packId_; }
  int LevelIndex() const { return levelIndex_; }

  // The board's one step of undo; lives while the puzzle is open, never saved.
  std::vector<LinePathZM> undoPlacedLineSegments;
  int undoNumMoves = 0;
  int undoLastChangedLineIndex = -1;

 private:
  void ParseId();
  void ParseGrid();

  std::string text_;
  std::string packId_;
  int levelIndex_ = 0;
  std::optional<std::string> id_;
  bool gridParsed_ = false;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<std::vector<int>> cells_;
  std::vector<LinePathZM> linePaths_;
};

struct PackInfoZM {
  enum class UnlockType { None = 0, Stars = 1 };
  std::string packId;
  std::string packName;
  std::string packDescription;
  UnlockType unlockType = UnlockType::None;
  int unlockStarsAmount = 0;
  // The level files' texts, in level order.
  std::vector<std::string> levelFiles;

  // Made on first use, one per file.
  const std::vector<std::shared_ptr<LevelDataZM>>& LevelDatas();

 private:
  std::vector<std::shared_ptr<LevelDataZM>> levelDatas_;
};

struct BundleInfoZM {
  std::string bundleName;
  std::vector<std::shared_ptr<PackInfoZM>> packInfos;
};

}  // namespace game
