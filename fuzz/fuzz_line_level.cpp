// Feeds arbitrary text as a level file of the line puzzle. Every part of the level reads
// without a crash; a level that says it is playable sets up a board (resuming a record
// the text may carry), takes its own solution drawn line by line, a hint and a child's
// drags (drawn from the text's hash), and its in-progress record, written and read back,
// sets up the same board again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/time/random.h"
#include "fuzz/fuzz_folder.h"
#include "game/line_puzzle/board_model.h"
#include "game/line_puzzle/level_data_zm.h"

namespace {

using game::BoardModel;

std::vector<game::LinePathZM> Lines(const BoardModel& board) {
  std::vector<game::LinePathZM> lines;
  for (int i = 0; i < board.LineCount(); ++i) lines.push_back(board.LineAt(i).seq);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto level = std::make_shared<game::LevelDataZM>(std::string(reinterpret_cast<const char*>(data), size), "pack", 0);
  (void)level->Id();
  for (int r = -1; r <= level->Rows() && r <= 64; ++r)
    for (int c = -1; c <= level->Cols() && c <= 64; ++c) (void)level->Kind({r, c});
  if (!level->IsPlayable()) return 0;

  // The level's object may also carry an in-progress record, as the save keeps one: one
  // that does not fit the board must give way to an empty one.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto node = nlohmann::json::parse(text.substr(text.find('\n') + 1), nullptr, false);
  auto record =
      std::make_shared<game::LevelSaveDataZM>(game::LevelSaveDataZM::Load(node).value_or(game::LevelSaveDataZM{}));
  BoardModel board;
  board.Setup(level, record);
  const std::vector<game::LinePathZM> solutions = level->LinePaths();
  for (std::size_t i = 0; i + 1 < solutions.size(); ++i) {
    board.Begin(solutions[i].front());
    for (const game::CellPosZM& cell : solutions[i]) board.MoveTo(cell);
    board.Release();
  }
  engine::RandomSource random(std::hash<std::string_view>{}(text));
  board.ShowHint(random);
  board.Undo();
  auto cell = [&] { return game::CellPosZM{random.Range(-1, board.Rows() + 1), random.Range(-1, board.Cols() + 1)}; };
  for (int drag = 0; drag < 20; ++drag) {
    board.Begin(cell());
    for (int step = random.Range(0, 12); step > 0; --step) board.MoveTo(cell());
    board.Release();
    if (random.Range(0, 6) == 0) board.Undo();
  }

  const auto again = game::LevelSaveDataZM::Load(record->Save());
  fuzz::Require(again.has_value());
  BoardModel reloaded;
  reloaded.Setup(level, std::make_shared<game::LevelSaveDataZM>(*again));
  fuzz::Require(Lines(reloaded) == Lines(board));
  return 0;
}
