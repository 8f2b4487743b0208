// One frame of the hub scene, headless: the baby's needs running under the full screen
// (counters, activity buttons and other controls, the hidden dialogs, toast and loading
// screen, the room and the baby of primitives).
// BM_HubFrameWithControls adds N more interface controls on the main canvas (a button
// on an image with a label), to show what each control costs the interface a frame;
// BM_HubFrameWithGameControls adds N of the game's own controls, which also play a
// click animation (an animator each).
#include <benchmark/benchmark.h>

#include <string>

#include "app/scene_table.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "game/shared/game_scenes.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace {

void BM_HubFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_MAIN);
  rt.Step(10);
  for (auto _ : state) rt.Step();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

// The hub with `count` more controls in a grid of 20 columns over the main canvas.
template <class MakeControl>
void HubWithControls(benchmark::State& state, MakeControl make) {
  const int count = static_cast<int>(state.range(0));
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_MAIN);
  engine::GameObject* canvas = engine::GameObject::Find(game::MainPrefs::CANVAS_MAIN);
  if (!canvas) {
    state.SkipWithError("the hub has no main canvas");
    return;
  }
  // A panel over the screen with the controls in a grid of 20 columns.
  engine::GameObject* panel = game::ui::CreateStretched("Bench_Controls", canvas);
  for (int i = 0; i < count; ++i) {
    const float x = -342 + 36.0f * (i % 20), y = 560 - 44.0f * (i / 20);
    make("Bench_Control_" + std::to_string(i), panel, std::to_string(i),
         game::ui::Place{game::ui::CENTER, {x, y}, {32, 40}});
  }
  rt.Step(10);
  for (auto _ : state) rt.Step();
  state.counters["controls"] = count;
}

void BM_HubFrameWithControls(benchmark::State& state) {
  HubWithControls(state, [](const std::string& name, engine::GameObject* parent, const std::string& label,
                            const game::ui::Place& place) {
    engine::Image* image = game::ui::CreatePanel(name, parent, engine::Color::Rgb(120, 180, 240), place);
    image->gameObject()->AddComponent<engine::Button>()->targetGraphic = image;
    game::ui::CreateLabel("Label", image->gameObject(), label, 22, {game::ui::CENTER, {0, 0}, place.size});
  });
}
BENCHMARK(BM_HubFrameWithControls)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_HubFrameWithGameControls(benchmark::State& state) {
  HubWithControls(state, [](const std::string& name, engine::GameObject* parent, const std::string& label,
                            const game::ui::Place& place) {
    game::ui::CreateControl(name, parent, label, engine::Color::Rgb(120, 180, 240), place);
  });
}
BENCHMARK(BM_HubFrameWithGameControls)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
