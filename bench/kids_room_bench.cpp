// One frame of the kids room, headless: the baby crawling across the floor toward a
// tapped point while the carousel turns and the swing sways, with the room's coins,
// particles and interface.
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/toy_carousel_manager.h"
#include "game/baby_home/care_rooms/toy_swing_manager.h"
#include "game/shared/game_scenes.h"

namespace {

void BM_KidsRoomFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_KIDS_ROOM);
  rt.Step(10);
  auto* root = rt.Find(game::MainPrefsKidsRoom::CLASS_OBJECT)->GetComponent<game::MainKidsRoom>();
  for (int i = 0; i < 60; ++i) root->m_CarouselManager->TouchTheToy();
  for (int i = 0; i < 20; ++i) root->m_Swing01Manager->TouchTheToy();
  rt.Tap({360, 300});
  for (auto _ : state) rt.Step();
}
BENCHMARK(BM_KidsRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
