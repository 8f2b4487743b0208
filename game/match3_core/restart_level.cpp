/*
 * Listens for scene loads and, once a level controller exists, starts the level if the loaded
 * scene is the game's, then removes itself. After any other scene it stays and waits for the next
 * load.
 */
#include "game/match3_core/restart_level.h"

#include <string>

#include "engine/log/log.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_meta/gui_utils_m3.h"
#include "game/shared/game_scenes.h"

void RestartLevel::Awake() { engine::SceneManager::DontDestroyOnLoad(gameObject()); }

void RestartLevel::OnEnable() {
  sceneLoaded_ = engine::SceneManager::sceneLoaded().Add(
      [this](engine::Scene* scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void RestartLevel::OnDisable() {
  engine::Log::Info("RestartLevel: switched off; it no longer restarts the level");
  sceneLoaded_->Reset();
}

void RestartLevel::OnSceneLoaded(engine::Scene* scene) {
  StartRoutine(StartWhenReady(scene && scene->name() == game::GameScenes::SCENE_LEVELS_M3_CANDOREL));
}

engine::Routine RestartLevel::StartWhenReady(bool gameScene) {
  // The interface is used only after this wait, since the controller may appear later than the
  // scene-loaded event.
  co_await engine::Until([] { return static_cast<bool>(M3Context::THIS); });
  if (!gameScene) co_return;
  engine::Log::Info("restart");
  if (GUIUtilsM3* gui = GUIUtilsM3::THIS.get()) gui->StartGame();
  engine::Destroy(gameObject());
}
