#include "game/match3_meta/animation_event_manager_m3.h"

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/shared/game_scenes.h"

void AnimationEventManagerM3::OnEnable() {
  if (MenuReferenceM3* menus = MenuReferenceM3::THIS.get()) menus->shown.push_back(gameObject()->name);
  StartRoutine(OpenAnimation());
}

engine::Routine AnimationEventManagerM3::OpenAnimation() {
  co_await engine::Seconds(OPEN_SECONDS);
  OnFinished();
}

void AnimationEventManagerM3::OnFinished() {
  const std::string& name = gameObject()->name;
  if (name == "PrePlay") {
    CloseMenu();
    LevelManagerM3* board = LevelManagerM3::THIS.get();
    if (!board) return;
    board->SetGameStatus(GameStateM3::Tutorial);
    SoundBaseM3* sound = SoundBaseM3::Instance.get();
    if (sound && board->levelData && board->levelData->limitType == LIMIT::TIME) sound->PlayOneShot(sound->timeOut);
  } else if (name.find("Word") != std::string::npos) {
    gameObject()->SetActive(false);
  }
}

void AnimationEventManagerM3::CloseMenu() {
  const std::string& name = gameObject()->name;
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (name == "MenuComplete") {
    if (board) engine::Prefs::SetInt("OpenLevel", board->currentLevel + 1);
    CrosssceneData::openNextLevel = true;
    // The map lives in the game's own scene, which is loaded again to show it.
    engine::SceneManager::UnloadScene(game::GameScenes::SCENE_LEVELS_M3_CANDOREL);
    engine::SceneManager::LoadScene(game::GameScenes::SCENE_LEVELS_M3_CANDOREL, engine::LoadSceneMode::Additive);
  } else if (name == "MenuFailed") {
    if (board) board->SetGameStatus(GameStateM3::Map);
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  const bool inGame = active && active->name() == game::GameScenes::SCENE_LEVELS_M3_CANDOREL;
  if (inGame && board && board->gameStatus() == GameStateM3::Pause) board->SetGameStatus(GameStateM3::WaitAfterClose);
  gameObject()->SetActive(false);
}

void AnimationEventManagerM3::Play() {
  const std::string& name = gameObject()->name;
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (name == "MenuFailed") {
    if (board) board->SetGameStatus(GameStateM3::Map);
  } else if (name == "MenuPause") {
    CloseMenu();
    if (board) board->SetGameStatus(GameStateM3::Playing);
  }
}

void AnimationEventManagerM3::GoOnFailed() {
  if (auto* offer = GetComponent<PreFailedM3>()) offer->Continue();
}

void AnimationEventManagerM3::GiveUp() {
  if (auto* offer = GetComponent<PreFailedM3>()) offer->Close();
}
