/*
 * Reads levels and saved boards from JSON and treats bad input as a result to test for, not an
 * error to throw. A level keeps its text and parses it on demand: Id reads just the first line,
 * while the grid accessors share one parse of the rest. Broken parts are filled with values that
 * IsPlayable refuses, so ask it before relying on the grid. A saved board is stricter: one value
 * of the wrong kind and Load gives nothing.
 */
#include "game/line_puzzle/level_data_zm.h"

#include <unordered_set>

namespace game {
namespace {

using nlohmann::json;

// Flat row, col pairs; empty when the list is not whole pairs of ints.
std::optional<LinePathZM> ReadPath(const json& flat) {
  // [0, 1, 0, 2] gives the cells (0, 1) and (0, 2); an empty list gives an empty path, not a
  // failure.
  if (!flat.is_array() || flat.size() % 2 != 0) return std::nullopt;
  LinePathZM path;
  for (std::size_t i = 0; i < flat.size(); i += 2) {
    if (!flat[i].is_number_integer() || !flat[i + 1].is_number_integer()) return std::nullopt;
    path.push_back({flat[i].get<int>(), flat[i + 1].get<int>()});
  }
  return path;
}

json WritePath(const LinePathZM& path) {
  json flat = json::array();
  for (const CellPosZM& p : path) {
    flat.push_back(p.row);
    flat.push_back(p.col);
  }
  return flat;
}

// A number written as 5.0 isn't an integer to the JSON library and also gives 0, which IsPlayable
// turns down for rows and cols.
int IntOr0(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

json LevelSaveDataZM::Save() const {
  json paths = json::array();
  for (const LinePathZM& path : placedLineSegments) paths.push_back(WritePath(path));
  return json{{"placed_line_segments", paths}, {"num_moves", numMoves}, {"hints", hintLineIndices}};
}

// A missing key keeps its default, while a key of the wrong kind rejects the whole record.
// Positions aren't compared with a board here.
std::optional<LevelSaveDataZM> LevelSaveDataZM::Load(const json& node) {
  if (!node.is_object()) return std::nullopt;
  LevelSaveDataZM record;
  if (auto it = node.find("placed_line_segments"); it != node.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const json& flat : *it) {
      std::optional<LinePathZM> path = ReadPath(flat);
      if (!path) return std::nullopt;
      record.placedLineSegments.push_back(std::move(*path));
    }
  }
  if (auto it = node.find("num_moves"); it != node.end()) {
    if (!it->is_number_integer()) return std::nullopt;
    record.numMoves = it->get<int>();
  }
  if (auto it = node.find("hints"); it != node.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const json& hint : *it) {
      if (!hint.is_number_integer()) return std::nullopt;
      record.hintLineIndices.push_back(hint.get<int>());
    }
  }
  return record;
}

LevelDataZM::LevelDataZM(std::string fileText, std::string packId, int levelIndex)
    : text_(std::move(fileText)), packId_(std::move(packId)), levelIndex_(levelIndex) {}

void LevelDataZM::ParseId() {
  if (id_) return;
  const std::size_t lf = text_.find('\n');
  id_ = lf == std::string::npos ? std::string() : text_.substr(0, lf);
}

void LevelDataZM::ParseGrid() {
  if (gridParsed_) return;
  // Set before the early returns, so a text that fails is not parsed again and stays 0x0.
  gridParsed_ = true;
  const std::size_t lf = text_.find('\n');
  if (lf == std::string::npos) return;
  // With exceptions off, broken JSON comes back as a discarded value, which is not an object.
  const json level = json::parse(text_.begin() + static_cast<std::ptrdiff_t>(lf) + 1, text_.end(), nullptr, false);
  if (!level.is_object()) return;
  rows_ = IntOr0(level, "rows");
  cols_ = IntOr0(level, "cols");
  if (auto it = level.find("cells"); it != level.end() && it->is_array()) {
    for (const json& row : *it) {
      // The row is added even when it isn't a list, so later rows keep their index. The -1 below
      // is outside the known kinds: Kind reads it as a hole and IsPlayable refuses it.
      std::vector<int>& kinds = cells_.emplace_back();
      if (!row.is_array()) continue;
      for (const json& kind : row) kinds.push_back(kind.is_number_integer() ? kind.get<int>() : -1);
    }
  }
  if (auto it = level.find("line_coords"); it != level.end() && it->is_array()) {
    // An unreadable path becomes an empty one to keep the other lines' indexes; IsPlayable then
    // refuses it for its length.
    for (const json& flat : *it) linePaths_.push_back(ReadPath(flat).value_or(LinePathZM{}));
  }
}

const std::string& LevelDataZM::Id() {
  ParseId();
  return *id_;
}
int LevelDataZM::Rows() {
  ParseGrid();
  return rows_;
}
int LevelDataZM::Cols() {
  ParseGrid();
  return cols_;
}
const std::vector<std::vector<int>>& LevelDataZM::Cells() {
  ParseGrid();
  return cells_;
}
const std::vector<LinePathZM>& LevelDataZM::LinePaths() {
  ParseGrid();
  return linePaths_;
}

CellKind LevelDataZM::Kind(const CellPosZM& pos) {
  ParseGrid();
  if (pos.row < 0 || pos.row >= static_cast<int>(cells_.size())) return CellKind::Hole;
  const std::vector<int>& row = cells_[static_cast<std::size_t>(pos.row)];
  if (pos.col < 0 || pos.col >= static_cast<int>(row.size())) return CellKind::Hole;
  const int kind = row[static_cast<std::size_t>(pos.col)];
  return kind >= 0 && kind <= 2 ? static_cast<CellKind>(kind) : CellKind::Hole;
}

bool LevelDataZM::IsPlayable() {
  ParseGrid();
  if (rows_ < 1 || cols_ < 1 || static_cast<int>(cells_.size()) != rows_ || linePaths_.empty()) return false;
  for (const std::vector<int>& row : cells_) {
    if (static_cast<int>(row.size()) != cols_) return false;
    for (int kind : row)
      if (kind < 0 || kind > 2) return false;
  }
  // One set serves all paths, so a cell used twice, by one line or by two, fails.
  std::unordered_set<CellPosZM> used;
  for (const LinePathZM& path : linePaths_) {
    if (path.size() < 2) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (Kind(path[i]) != CellKind::Playable || !used.insert(path[i]).second) return false;
      if (i > 0 && !AreCellsAdjacent(path[i - 1], path[i])) return false;
    }
  }
  return true;
}

// Callers get the same objects each time, and those carry the undo state, so a rebuild would lose
// it. Only a changed count of files causes one.
const std::vector<std::shared_ptr<LevelDataZM>>& PackInfoZM::LevelDatas() {
  if (levelDatas_.size() != levelFiles.size()) {
    levelDatas_.clear();
    for (std::size_t i = 0; i < levelFiles.size(); ++i)
      levelDatas_.push_back(std::make_shared<LevelDataZM>(levelFiles[i], packId, static_cast<int>(i)));
  }
  return levelDatas_;
}

}  // namespace game
