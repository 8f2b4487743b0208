#pragma once
// The match-3 game's scene on its own, without the hub, as scene 8 (or 10, with the static
// map) loads it, and a tap on a level's marker on the map where the player sees it.
#include "app/scene_table.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/clock.h"
#include "game/match3_meta/m3_scene.h"
#include "game/match3_meta/map_level.h"
#include "game/shared/game_scenes.h"

// A first run with five lives and today's gift taken, on the map (of `scene`).
inline void LoadM3Alone(engine::TestRuntime& rt, int scene = game::GameScenes::SCENE_MATCH_3_CANDOREL) {
  app::RegisterScenes();
  engine::Prefs::SetInt("Lauched", 1);
  engine::Prefs::SetInt("Lifes", 5);
  // Today's gift is taken: no popup over the map.
  engine::Prefs::SetString("DateReward", engine::Clock::Now().ToString());
  rt.LoadScene(scene);
  rt.Step(3);
}

inline bool TapMapLevel(engine::TestRuntime& rt, int number) {
  for (MapLevel* level : engine::FindObjectsOfType<MapLevel>()) {
    if (level->Number != number || !level->gameObject()->activeInHierarchy()) continue;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 at = camera->WorldToScreenPoint(level->transform()->position());
    rt.Tap({at.x, at.y});
    return true;
  }
  return false;
}
