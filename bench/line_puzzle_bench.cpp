// Frames of the line puzzle, headless, on its largest board: one at rest, and one in
// which the finger moves a line to another cell (the board is redrawn cell by cell).
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/game_grid_zm.h"
#include "game/line_puzzle/game_manager_zm.h"
#include "game/shared/game_scenes.h"

namespace {

game::GameGridZM& StartLargestLevel(engine::TestRuntime& rt) {
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_DOTS);
  rt.Step();
  game::GameManagerZM& manager = *game::GameManagerZM::Instance();
  auto pack = manager.bundleInfos.back()->packInfos.back();
  manager.StartLevel(pack, pack->LevelDatas().front());
  rt.Step(30);
  return *manager.gameGrid.get();
}

void BM_LinePuzzleIdleFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  StartLargestLevel(rt);
  for (auto _ : state) rt.Step();
}
BENCHMARK(BM_LinePuzzleIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_LinePuzzleDrawingFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  game::GameGridZM& grid = StartLargestLevel(rt);
  const game::LinePathZM& path = game::GameManagerZM::Instance()->ActiveLevelData->LinePaths().front();
  auto screenPoint = [&grid](const game::CellPosZM& cell) {
    const float cs = grid.CellSize();
    const game::BoardModel& board = grid.Model();
    const engine::Vector2 local{(static_cast<float>(cell.col) - static_cast<float>(board.Cols()) / 2 + 0.5f) * cs,
                                (static_cast<float>(board.Rows()) / 2 - static_cast<float>(cell.row) - 0.5f) * cs};
    return engine::AsRectTransform(grid.transform())->ScreenRect().center() + local;
  };
  engine::PointerEventData press;
  press.position = screenPoint(path.front());
  grid.OnPointerDown(press);
  std::size_t step = 1;
  for (auto _ : state) {
    engine::PointerEventData move = press;
    move.position = screenPoint(path[step]);
    grid.OnDrag(move);  // out along the line's path and back again
    step = step + 1 < path.size() - 1 ? step + 1 : 1;
    rt.Step();
  }
}
BENCHMARK(BM_LinePuzzleDrawingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
