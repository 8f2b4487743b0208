#pragma once
// Taps a level's marker on the map where the player sees it.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_meta/map_level.h"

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
