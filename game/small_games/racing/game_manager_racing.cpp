/*
 * Takes a race through its states and raises an event on each change. Start notes the engine
 * settings it will replace, readies the game, lays the road and starts the routine that recycles
 * it. The player's death event leads to GameOver, and RestartGame reloads the scene. The static
 * isRestart outlives that reload: when it is set, PrepareGame goes straight into StartGame.
 */
#include "game/small_games/racing/game_manager_racing.h"

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "game/ads_services/game_switcher_operations.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/shared/main_prefs.h"
#include "game/shared/game_scenes.h"
#include "game/small_games/racing/player_controller_racing.h"
#include "game/small_games/racing/score_manager_racing.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game {

using Kestrum::ScoreManagerRacing;
using Kestrum::SoundManagerRacing;

void GameManagerRacing::SetGameState(GameState state) {
  if (state == _gameState) return;
  const GameState old = _gameState;
  // The new state is in place before the event, so a listener that asks gameState() gets it.
  _gameState = state;
  if (state == GameState::Paused || old == GameState::Paused) ApplyPauseClock(state);
  GameStateChanged->Raise(state, old);
}

// While paused the world's clock stands: no physics steps, so the road, the traffic and
// the player's body keep still, and scaled waits (the score count) wait with it.
void GameManagerRacing::ApplyPauseClock(GameState state) {
  engine::Time::SetTimeScale(state == GameState::Paused ? 0.0f : 1.0f);
}

void GameManagerRacing::Awake() {
  // The older manager must go at once: its OnDestroy puts back the frame rate and gravity, which
  // Start here then notes as the values to restore.
  if (GameManagerRacing* old = Instance.get(); old && old != this) engine::DestroyImmediate(old->gameObject());
  Instance = this;
}

void GameManagerRacing::OnEnable() {
  player_died_ = PlayerControllerRacing::PlayerDied->Add([this] { GameOver(); });
}

void GameManagerRacing::OnDisable() { player_died_ = engine::Subscription(); }

void GameManagerRacing::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // Before Start has run, the saved values are only defaults, and restoring them would set a frame
  // rate of 0.
  if (!changed_engine_) return;
  engine::Application::SetTargetFrameRate(previous_frame_rate_);
  engine::Physics::SetGravity(previous_gravity_);
  // A race closed during a pause would otherwise leave the clock standing for whatever scene
  // follows.
  if (_gameState == GameState::Paused) engine::Time::SetTimeScale(1);
}

void GameManagerRacing::Start() {
  previous_frame_rate_ = engine::Application::targetFrameRate();
  previous_gravity_ = engine::Physics::gravity();
  changed_engine_ = true;
  engine::Application::SetTargetFrameRate(targetFrameRate);
  ScoreManagerRacing* score = ScoreManagerRacing::Instance.get();
  if (score) score->Reset();
  PrepareGame();
  if (score) score->Reset();

  engine::GameObject* first = firstPath.get();
  if (!first || first->childCount() == 0 || !pathTemplate) {
    engine::Log::Error("GameManagerRacing: the road needs a first tile and a tile template");
    return;
  }
  if (auto* renderer = first->GetChild(0)->GetComponent<engine::Renderer>()) zPathSize = renderer->bounds().size().z;
  // Ten further tiles give 66 pieces: six for each of them and six for the first tile. CRStartGame
  // fills the pool from this number, so it is set beforehand.
  initialTreeAndRockNumber = 6 * initialPathNumber + 6;
  first->SetParent(gameObject());
  // CRStartGame lays each tile beyond the last one listed, so the first must be in the list by
  // then. Its own scenery comes after, once the pool is filled.
  listPath.emplace_back(first);
  CRStartGame();
  ListTreeAndRockPosition(first);
  StartRoutine(CheckAndDisableMovePath());
  isRestart = true;
  HideHubLoading();
}

void GameManagerRacing::PrepareGame() {
  SetGameState(GameState::Prepare);
  engine::Physics::SetGravity(gravity);
  if (isRestart) {
    isRestart = false;
    StartGame();
  }
}

void GameManagerRacing::StartGame() {
  ReplacePlayerMesh();
  SetGameState(GameState::Playing);
  SoundManagerRacing* sounds = SoundManagerRacing::Instance.get();
  if (sounds && sounds->background.clip) sounds->PlayMusic(sounds->background, true);
  StartCaroutineCountScore();
  if (homeBtn) homeBtn->SetActive(false);
  if (pauseBtn) pauseBtn->SetActive(true);
}

void GameManagerRacing::ReplacePlayerMesh() {
  if (PlayerControllerRacing* player = playerController.get()) player->TakeSelectedLook();
}

void GameManagerRacing::GameOver() {
  SoundManagerRacing* sounds = SoundManagerRacing::Instance.get();
  if (sounds) {
    if (sounds->background.clip) sounds->StopMusic();
    sounds->PlaySound(sounds->gameOver);
  }
  SetGameState(GameState::GameOver);
  _gameCount += 1;
  if (!isInterstitialCalled) {
    isInterstitialCalled = true;
    if (gameSwitcherOperations) gameSwitcherOperations->ShowInterstitialAd(1.5f);
  }
}

void GameManagerRacing::RestartGame(float delay) {
  isRestart = true;
  StartRoutine(IRestartGame(delay));
}

engine::Routine GameManagerRacing::IRestartGame(float delay) {
  co_await engine::Seconds(delay);
  // With this object present the race is one scene among others, so only its own scene is swapped;
  // otherwise the active scene is loaded again.
  if (engine::GameObject::Find(MainPrefs::CLASS_OBJECT)) {
    engine::SceneManager::UnloadScene(GameScenes::SCENE_RACING);
    engine::SceneManager::LoadScene(GameScenes::SCENE_RACING, engine::LoadSceneMode::Additive);
  } else {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->name());
  }
  engine::Resources::UnloadUnusedAssets();
}

void GameManagerRacing::StartCaroutineCountScore() {
  if (score_routine_.IsRunning()) return;
  score_routine_ = StartRoutine(CountScore());
}

engine::Routine GameManagerRacing::CountScore() {
  while (true) {
    co_await engine::Seconds(0.5);
    // Checked after the wait, so a half second that runs out after game over adds no point and
    // ends the count.
    if (_gameState != GameState::Playing) co_return;
    if (ScoreManagerRacing* score = ScoreManagerRacing::Instance.get()) score->AddScore(1);
  }
}

}  // namespace game
