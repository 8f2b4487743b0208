#include "game/match3_core/level_manager_m3.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/baby_home/main.h"
#include "game/baby_home/values_scene_game.h"
#include "game/match3_core/debug_settings_m3.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_core/restart_level.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_core/win_reward.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "game/match3_meta/progress_bar_script_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

constexpr int TWEEN_CAPACITY = 800;
constexpr float BOARD_PITCH_X = 15;
constexpr float FIRST_BOARD_X = -0.9f;
constexpr float BOARD_Z = -10;
// The first flight comes in from this far right of the last board.
constexpr float CAMERA_START_OFFSET_X = 10;
constexpr float CAMERA_SPEED = 10;  // units per second
constexpr float CAMERA_SIZE_RATE = 5;
constexpr float FLIGHT_SETTLE_SECONDS = 0.5f;
constexpr float MAP_CAMERA_SIZE = 5.3f;
constexpr float LEVEL_CAMERA_SIZE = 4;
constexpr float LEVEL_ENTRY_DROP = 1000;
constexpr float FAILED_WORD_SECONDS = 1;
constexpr float PRE_FAILED_SECONDS = 3;
constexpr float BOMB_FAILED_SECONDS = 0.3f;
constexpr int BABY_COINS_PER_WIN = 12;

// States that settle the level; once in one, the level's outcome is decided.
bool IsOutcome(GameStateM3 state) {
  switch (state) {
    case GameStateM3::PreWinAnimations:
    case GameStateM3::Win:
    case GameStateM3::PreFailed:
    case GameStateM3::GameOver:
    case GameStateM3::BombFailed:
      return true;
    default:
      return false;
  }
}

void ShowPopup(engine::WeakRef<engine::GameObject> MenuReferenceM3::*popup) {
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (menus && (menus->*popup)) (menus->*popup)->SetActive(true);
}

bool RestartPending() { return engine::FindObjectOfType<::RestartLevel>() != nullptr; }

}  // namespace

void LevelManagerM3::Awake() { THIS = this; }

void LevelManagerM3::OnDestroy() {
  if (THIS.get() == this) THIS.reset();
}

void LevelManagerM3::Start() {
  DebugSettings = LoadDebugSettings();
  winRewardAmount = LoadWinRewardAmount();
  // A level given before the first frame (tools and tests) is played as it stands.
  if (levelData) return;
  engine::Tween::Init(TWEEN_CAPACITY);
  SetGameStatus(GameStateM3::Map);
  // A scene without a levels map (the board alone) goes straight into the stored level as
  // the map's Play would; after a reload the restart marker starts it instead.
  const bool hasMap = LevelsMap && LevelsMap->GetComponent<::LevelsMap>();
  if (GameStatus == GameStateM3::Map && !RestartPending() && !hasMap) SetGameStatus(GameStateM3::PrepareGame);
}

void LevelManagerM3::SetGameStatus(GameStateM3 state) {
  // An outcome, or a sub-level change under way, is acted on once: a second request for
  // the state it is in would run its sequence, menu or board change again.
  if (state == GameStatus && (IsOutcome(state) || state == GameStateM3::ChangeSubLevel)) return;
  // Every board of the level reports when it is ready; only the first report flies the camera.
  if (state == GameStateM3::WaitForPopup && boardShown_) return;
  GameStatus = state;
  engine::Log::Info("game state: " + std::string(GameStateName(state)));
  engine::WeakRef<LevelManagerM3> self(this);
  switch (state) {
    case GameStateM3::Map:
      EnterMap();
      break;
    case GameStateM3::PrepareGame:
      ++CrosssceneData::passLevelCounter;
      boardShown_ = false;
      PrepareGame();
      GenerateLevel();
      levelLoaded = levelData != nullptr;
      OnLevelLoaded().Raise();
      break;
    case GameStateM3::Tutorial:
      OnWaitForTutorial().Raise();
      break;
    case GameStateM3::PreFailed:
      engine::Tween::DelayedCall(FAILED_WORD_SECONDS, [self] {
        if (self && self->GameStatus == GameStateM3::PreFailed && self->FailedWord) self->FailedWord->SetActive(true);
      });
      engine::Tween::DelayedCall(PRE_FAILED_SECONDS, [self] {
        if (self) self->ShowPreFailed(false);
      });
      break;
    case GameStateM3::GameOver:
      ShowPopup(&MenuReferenceM3::MenuFailed);
      OnLose().Raise();
      break;
    case GameStateM3::ChangeSubLevel:
      if (currentSubLevel != GetLastSubLevel()) ChangeSubLevel();
      break;
    case GameStateM3::PreWinAnimations:
      StartRoutine(PreWinAnimationsCor());
      break;
    case GameStateM3::Win: {
      OnMenuComplete().Raise();
      ShowPopup(&MenuReferenceM3::MenuComplete);
      SoundBaseM3* sound = SoundBaseM3::Instance.get();
      if (sound && sound->complete.size() > 1) sound->PlayOneShot(sound->complete[1]);
      if (winRewardAmount > 0) {
        if (InitScriptM3* economy = InitScriptM3::Instance.get()) economy->ShowGemsReward(winRewardAmount);
      }
      OnWin().Raise();
      UpdateBabyCoins();
      break;
    }
    case GameStateM3::WaitForPopup:
      boardShown_ = true;
      if (idleDirection_) StopRoutine(idleDirection_);
      idleDirection_ = StartRoutine(IdleItemsDirection());
      FlyToCurrentBoard();
      break;
    case GameStateM3::BombFailed:
      engine::Tween::DelayedCall(BOMB_FAILED_SECONDS, [self] {
        if (self) self->ShowPreFailed(true);
      });
      break;
    default:
      break;
  }
}

void LevelManagerM3::EnterMap() {
  if (engine::Prefs::GetInt("OpenLevelTest", 0) <= 0 || RestartPending()) {
    EnableMap(true);
    OnMapState().Raise();
    return;
  }
  SetGameStatus(GameStateM3::PrepareGame);
  engine::Prefs::SetInt("OpenLevelTest", 0);
  engine::Prefs::Save();
}

void LevelManagerM3::ShowPreFailed(bool bomb) {
  // Play may have gone on meanwhile (a debug key); the offer is for the state that asked.
  if (GameStatus != (bomb ? GameStateM3::BombFailed : GameStateM3::PreFailed)) return;
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (!menus || !menus->PreFailed) return;
  if (auto* offer = menus->PreFailed->GetComponent<PreFailedM3>()) {
    if (bomb) {
      offer->SetBombFailed();
    } else {
      offer->SetFailed();
    }
  }
  menus->PreFailed->SetActive(true);
}

FieldBoardM3* LevelManagerM3::field() const {
  const int index = currentSubLevel - 1;
  if (index < 0 || index >= static_cast<int>(fieldBoards.size())) return nullptr;
  return fieldBoards[static_cast<std::size_t>(index)].get();
}

void LevelManagerM3::LoadLevel() {
  const int stored = engine::Prefs::GetInt("OpenLevel", 0);
  currentLevel = stored == 0 ? 1 : stored;
  LoadLevel(currentLevel);
}

void LevelManagerM3::LoadLevel(int number) {
  levelLoaded = false;
  auto loaded = LoadingManager::LoadForPlay(number);
  if (!loaded) {
    // A level that cannot be loaded leaves no board; the reason is in the log.
    levelData = nullptr;
    return;
  }
  levelData = std::make_shared<LevelData>(std::move(*loaded));
  if (GameStatus == GameStateM3::Map) return;
  for (const FieldData& data : levelData->fields) {
    engine::GameObject* prefab = engine::Resources::LoadPrefab(FieldBoardPrefab);
    engine::GameObject* object =
        prefab ? engine::Instantiate(prefab, nullptr) : engine::GameObject::Create("FieldBoard");
    auto* board = object->GetComponent<FieldBoardM3>();
    if (!board) board = object->AddComponent<FieldBoardM3>();
    board->fieldData = data;
    board->squaresArray.assign(static_cast<std::size_t>(std::max(data.maxRows, 0) * std::max(data.maxCols, 0)),
                               nullptr);
    fieldBoards.emplace_back(board);
  }
}

void LevelManagerM3::MenuPlayEvent() { OnMenuPlay().Raise(); }

void LevelManagerM3::PrepareGame() {
  SetActivatedBoost(nullptr);
  Score = 0;
  stars = 0;
  moveID = 0;
  skipWin = false;
  fieldBoards.clear();
  engine::Vector3 at = transform()->position();
  at.y -= LEVEL_ENTRY_DROP;
  transform()->SetPosition(at);
  EnableMap(false);
  LoadLevel();
  currentSubLevel = 1;
  if (levelData) levelData->currentSublevelIndex = 0;
  if (ProgressBarScriptM3* bar = ProgressBarScriptM3::Instance.get()) {
    bar->UpdateDisplay(0);
    bar->PrepareStars();
  }
  // Extra moves only help a moves limit, extra time only a time limit.
  if (levelData) {
    const bool moves = levelData->limitType == LIMIT::MOVES;
    for (const auto& icon : InGameBoosts) {
      if (!icon) continue;
      if (icon->type == BoostType::ExtraMoves) icon->gameObject()->SetActive(moves);
      if (icon->type == BoostType::ExtraTime) icon->gameObject()->SetActive(!moves);
    }
  }
  OnEnterGame().Raise();
}

void LevelManagerM3::GenerateLevel() {
  for (std::size_t i = 0; i < fieldBoards.size(); ++i) {
    FieldBoardM3* board = fieldBoards[i].get();
    if (!board) continue;
    if (FieldsParent) board->gameObject()->SetParent(FieldsParent.get(), true);
    board->transform()->SetPosition({BOARD_PITCH_X * static_cast<float>(i) + FIRST_BOARD_X, 0, BOARD_Z});
    board->CreateField();
  }
  if (!levelData) return;
  FieldBoardM3* last = fieldBoards.empty() ? nullptr : fieldBoards.back().get();
  const engine::Vector2 p = last ? last->GetPosition() : engine::Vector2{0, 0};
  std::erase_if(levelData->TargetCounters, [](const std::shared_ptr<TargetCounter>& counter) {
    return counter->targetLevel.setCount == SetCount::FromLevel && counter->GetCount(false) == 0;
  });
  const OrientationGameCameraHandle* fit = orientationGameCameraHandle.get();
  const engine::Vector2 offset = fit ? fit->offsetFieldPosition : engine::Vector2{0, 0};
  transform()->SetPosition({p.x + CAMERA_START_OFFSET_X - offset.x, p.y - offset.y, BOARD_Z});
  SetPreBoosts();
}

void LevelManagerM3::EnableMap(bool enable) {
  auto* camera = GetComponent<engine::Camera>();
  if (camera) camera->orthographicSize = MAP_CAMERA_SIZE;
  if (enable) {
    // The map camera's place comes with the map's own code.
    if (!RestartPending() && DebugSettings.AI && DebugSettings.testLevel >= 1) {
      engine::Prefs::SetInt("OpenLevel", DebugSettings.testLevel);
      RestartLevel();
    }
  } else if (camera) {
    camera->orthographicSize = LEVEL_CAMERA_SIZE;
  }
  if (LevelsMap) {
    // Off and on again, so the map's enable handlers run every time it is shown.
    LevelsMap->SetActive(!enable);
    LevelsMap->SetActive(enable);
  }
  if (Level) Level->SetActive(!enable);
  if (!enable) {
    const OrientationGameCameraHandle* fit = orientationGameCameraHandle.get();
    const engine::Vector2 offset = fit ? fit->offsetFieldPosition : engine::Vector2{0, 0};
    transform()->SetPosition({-offset.x, -offset.y, BOARD_Z});
  }
  for (const auto& board : fieldBoards)
    if (board) engine::Destroy(board->gameObject());
  fieldBoards.clear();
}

void LevelManagerM3::ChangeSubLevel() {
  if (!levelData || currentSubLevel >= GetLastSubLevel()) return;
  levelData->currentSublevelIndex = currentSubLevel;
  ++currentSubLevel;
  FlyToCurrentBoard();
}

void LevelManagerM3::SetCurrentSubLevel(int value) {
  currentSubLevel = value;
  if (levelData) levelData->currentSublevelIndex = value - 1;
}

void LevelManagerM3::FlyToCurrentBoard() {
  FieldBoardM3* board = field();
  if (!board) return;
  const OrientationGameCameraHandle* fit = orientationGameCameraHandle.get();
  const engine::Vector2 at = board->GetPosition() + (fit ? fit->GetCenterOffset() : engine::Vector2{0, 0});
  const auto* camera = GetComponent<engine::Camera>();
  const float size = fit ? fit->GetCameraParameters().size : (camera ? camera->orthographicSize : 0);
  // The camera keeps its depth: at depth 0 it would stand in the boards' own plane.
  StartRoutine(AnimateField(at.x, at.y, transform()->localPosition.z, size));
}

engine::Routine LevelManagerM3::AnimateField(float x, float y, float z, float size) {
  if (animStarted) co_return;
  animStarted = true;
  const engine::Vector3 start = transform()->localPosition;
  const float distance = glm::length(engine::Vector2{x, y} - engine::Vector2{start.x, start.y});
  const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, start.x, distance / CAMERA_SPEED, x);
  float elapsed = 0;
  while (elapsed * CAMERA_SPEED < distance) {
    co_await engine::FixedStep();
    const float step = engine::Time::fixedDeltaTime();
    elapsed += step;
    transform()->localPosition = {curve.Evaluate(elapsed), start.y, start.z};
    if (auto* camera = GetComponent<engine::Camera>()) {
      const float t = std::clamp(step * CAMERA_SIZE_RATE, 0.0f, 1.0f);
      camera->orthographicSize += (size - camera->orthographicSize) * t;
    }
  }
  if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize = size;
  transform()->localPosition = {x, y, z};
  co_await engine::Seconds(FLIGHT_SETTLE_SECONDS);
  animStarted = false;
  // The level may have been decided while the camera moved (a time bomb, the last goal):
  // play starts only on the flight's own state.
  if (GameStatus == GameStateM3::WaitForPopup || GameStatus == GameStateM3::ChangeSubLevel) GameStart();
}

void LevelManagerM3::GameStart() {
  if (currentSubLevel == 1) {
    MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
    if (menus && menus->PrePlay) {
      menus->PrePlay->SetActive(true);
    } else {
      // Without the menus there is no pre-play popup to wait for.
      SetGameStatus(GameStateM3::Tutorial);
    }
    return;
  }
  OnSublevelChanged().Raise();
  SetGameStatus(GameStateM3::Playing);
}

bool LevelManagerM3::AnyTimeBombAtZero() const {
  FieldBoardM3* board = field();
  if (!board) return false;
  // A bomb being destroyed in play never fails the level.
  for (ItemM3* item : board->GetItems(false, nullptr, true)) {
    const auto* bomb = item->GetComponent<ItemTimeBomb>();
    if (bomb && bomb->timer <= 0) return true;
  }
  return false;
}

void LevelManagerM3::CheckWinLose() {
  // Several callers may decide on one turn (the turn's end, the timer, a goal's last
  // landing); the first decision stands.
  if (!levelData || IsOutcome(GameStatus)) return;
  bool decided = false;
  bool won = false;
  if (levelData->limit <= 0) {
    levelData->limit = 0;
    decided = true;
    won = levelData->IsTotalTargetReached();
    SetGameStatus(won ? GameStateM3::PreWinAnimations : GameStateM3::PreFailed);
  } else if (!levelData->IsTotalTargetReached() || levelData->WaitForMoveOut()) {
    // A bomb at 0 fails the level on this board; changing boards first would leave
    // the bomb behind and the camera flight would resume play under the bomb's menu.
    if (AnyTimeBombAtZero()) {
      SetGameStatus(GameStateM3::BombFailed);
    } else if (levelData->IsTargetReachedSublevel() && currentSubLevel < GetLastSubLevel()) {
      // Never on the last board: there is nowhere to go, and play would stop there.
      SetGameStatus(GameStateM3::ChangeSubLevel);
    }
  } else {
    decided = won = true;
    SetGameStatus(GameStateM3::PreWinAnimations);
  }
  if (DebugSettings.AI && decided) {
    engine::Log::Info(std::string(won ? "win " : "lose ") + " score " + std::to_string(Score) + " stars " +
                      std::to_string(stars) + " moves/time rest " + std::to_string(levelData->limit));
    RestartLevel();
  }
}

void LevelManagerM3::CheckStars() {
  if (!levelData) return;
  if (Score >= levelData->star1 && stars <= 0) stars = 1;
  if (Score >= levelData->star2 && stars <= 1) stars = 2;
  if (Score >= levelData->star3 && stars <= 2) stars = 3;
}

void LevelManagerM3::UpdateBabyCoins() {
  engine::GameObject* hub = engine::GameObject::Find("Values_Scene_Game");
  if (!hub) return;
  if (auto* values = hub->GetComponent<game::ValuesSceneGame>()) values->UpdateCoinsCount(BABY_COINS_PER_WIN);
}

void LevelManagerM3::RestartLevel() {
  engine::GameObject::Create("RestartLevel")->AddComponent<::RestartLevel>();
  // The game's own scene, not the active one: inside the app that is the hub's, which
  // must stay loaded.
  engine::Scene* own = gameObject()->scene();
  if (!own) return;
  const std::string name = own->name();
  engine::SceneManager::UnloadScene(name);
  engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
}

void LevelManagerM3::Update() {
  HandleHotkeys();
  HandleInput();
  engine::Time::SetTimeScale(GameStatus == GameStateM3::Playing ? DebugSettings.TimeScaleItems
                                                                : DebugSettings.TimeScaleUI);
}

void LevelManagerM3::HandleHotkeys() {
  if (!DebugSettings.enableHotkeys) return;
  if (levelData) {
    if (HotkeyDown(DebugSettings.Regen)) NoMatches();
    if (HotkeyDown(DebugSettings.Win)) {
      stars = std::max(stars, 1);
      SetGameStatus(GameStateM3::PreWinAnimations);
    }
    if (HotkeyDown(DebugSettings.Lose)) levelData->limit = 1;
    if (HotkeyDown(DebugSettings.SubSwitch) && currentSubLevel < GetLastSubLevel())
      SetGameStatus(GameStateM3::ChangeSubLevel);
  }
  if (HotkeyDown(DebugSettings.Restart)) {
    if (InitScriptM3* economy = InitScriptM3::Instance.get()) economy->AddLife(1);
    RestartLevel();
  }
  if (HotkeyUp(DebugSettings.Back)) {
    if (GameStatus == GameStateM3::Map) {
      engine::Application::Quit();
    } else if (GameStatus == GameStateM3::Playing) {
      engine::GameObject* menus = engine::GameObject::Find("CanvasGlobal");
      if (engine::GameObject* pause = menus ? menus->FindChild("MenuPause") : nullptr) pause->SetActive(true);
    }
  }
}
