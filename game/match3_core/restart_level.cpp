#include "game/match3_core/restart_level.h"

#include <string>

#include "engine/log/log.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/gui_utils_m3.h"
#include "game/shared/game_scenes.h"

void RestartLevel::Awake() { engine::SceneManager::DontDestroyOnLoad(gameObject()); }

void RestartLevel::OnEnable() {
  engine::WeakRef<RestartLevel> self(this);
  sceneLoaded_ = engine::SceneManager::sceneLoaded().Add([self](engine::Scene* scene, engine::LoadSceneMode) {
    if (self) self->OnSceneLoaded(scene);
  });
}

void RestartLevel::OnDisable() {
  engine::Log::Info("RestartLevel: switched off; it no longer restarts the level");
  if (sceneLoaded_) engine::SceneManager::sceneLoaded().Remove(*sceneLoaded_);
  sceneLoaded_.reset();
}

void RestartLevel::OnSceneLoaded(engine::Scene* scene) {
  StartRoutine(StartWhenReady(scene && scene->name() == game::GameScenes::SCENE_LEVELS_M3_CANDOREL));
}

engine::Routine RestartLevel::StartWhenReady(bool gameScene) {
  co_await engine::Until([] { return LevelManagerM3::THIS.get() != nullptr; });
  if (!gameScene) co_return;
  engine::Log::Info("restart");
  if (GUIUtilsM3* gui = GUIUtilsM3::THIS.get()) gui->StartGame();
  engine::Destroy(gameObject());
}
