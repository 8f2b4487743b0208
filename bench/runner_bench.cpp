// One frame of the runner, headless: a chain of 50 balls climbing through the generated
// field under physics, its trail laid every frame, the camera following and the pools
// recycling what falls below the view.
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "engine/testing/test_runtime.h"
#include "game/shared/game_scenes.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/game_controller.h"

namespace {

void BM_RunnerFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_SNAKE);
  rt.Step();
  game::runner::BallSnake& snake = *game::runner::BallSnake::Instance.get();
  snake.CreateBalls(45);
  game::runner::GameController::Instance->StartGame();
  rt.Step(240);  // the field has scrolled past its opening
  for (auto _ : state) {
    // Enough balls that the chain outlives the run.
    if (snake.BallCount() < 40) snake.CreateBalls(10);
    rt.Step();
  }
  state.counters["balls"] = static_cast<double>(snake.BallCount());
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
