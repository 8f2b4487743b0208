/*
 * Reads the setting again each time the scene name is asked for, while unloading ignores it and
 * tries both scenes.
 */
#include "game/match3_meta/map_switcher.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "game/shared/game_scenes.h"

MapSwitcher MapSwitcher::Load() {
  MapSwitcher switcher;
  // With no JSON loaded or no such key, staticMap stays false and the levels scene is chosen.
  if (auto json = engine::Resources::LoadJson("Scriptable/MapSwitcher")) switcher.staticMap = json->value("staticMap", false);
  return switcher;
}

std::string MapSwitcher::GetSceneName() {
  return Load().staticMap ? game::GameScenes::SCENE_STATIC_M3_CANDOREL : game::GameScenes::SCENE_LEVELS_M3_CANDOREL;
}

void MapSwitcher::UnloadGameScene() {
  for (const char* name : {game::GameScenes::SCENE_LEVELS_M3_CANDOREL, game::GameScenes::SCENE_STATIC_M3_CANDOREL})
    if (engine::SceneManager::GetSceneByName(name)) engine::SceneManager::UnloadScene(name);
}
