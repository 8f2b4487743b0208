#include "game/match3_core/level_manager_m3.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_meta/orientation_game_camera_handle.h"

#define STATE_EVENT(NAME)                 \
  engine::Event<>& LevelManagerM3::NAME() { \
    static engine::Event<> event;           \
    return event;                           \
  }
STATE_EVENT(OnMapState)
STATE_EVENT(OnEnterGame)
STATE_EVENT(OnLevelLoaded)
STATE_EVENT(OnWaitForTutorial)
STATE_EVENT(OnMenuPlay)
STATE_EVENT(OnSublevelChanged)
STATE_EVENT(OnMenuComplete)
STATE_EVENT(OnStartPlay)
STATE_EVENT(OnWin)
STATE_EVENT(OnLose)
STATE_EVENT(OnTurnEnd)
STATE_EVENT(OnCombo)
#undef STATE_EVENT

void LevelManagerM3::Awake() { THIS = this; }

void LevelManagerM3::OnDestroy() {
  if (THIS.get() == this) THIS.reset();
}

void LevelManagerM3::Start() {
  // Until the map and its menus exist, the scene goes straight into the stored level,
  // unless a level was given before the first frame.
  if (!levelData) SetGameStatus(GameStateM3::PrepareGame);
}

GameStateM3 LevelManagerM3::GetGameStatus() { return THIS ? THIS->GameStatus : GameStateM3::Map; }

void LevelManagerM3::SetGameStatus(GameStateM3 state) {
  GameStatus = state;
  engine::Log::Info("game state: " + std::string(GameStateName(state)));
  switch (state) {
    case GameStateM3::PrepareGame:
      PrepareGame();
      GenerateLevel();
      levelLoaded = true;
      OnLevelLoaded().Raise();
      break;
    case GameStateM3::WaitForPopup: {
      // The camera's flight to the board comes with the controller's own code; it is put there at once.
      FieldBoardM3* board = field();
      OrientationGameCameraHandle* fit = orientationGameCameraHandle.get();
      if (!board || !fit) break;
      const engine::Vector2 at = board->GetPosition() + fit->GetCenterOffset();
      transform()->SetPosition({at.x, at.y, transform()->position().z});
      if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize = fit->GetCameraParameters().size;
      break;
    }
    default:
      break;
  }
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

void LevelManagerM3::PrepareGame() {
  Score = 0;
  stars = 0;
  moveID = 0;
  fieldBoards.clear();
  LoadLevel();
  currentSubLevel = 1;
  if (levelData) levelData->currentSublevelIndex = 0;
}

void LevelManagerM3::GenerateLevel() {
  for (std::size_t i = 0; i < fieldBoards.size(); ++i) {
    FieldBoardM3* board = fieldBoards[i].get();
    if (!board) continue;
    if (FieldsParent) board->gameObject()->SetParent(FieldsParent.get(), true);
    board->transform()->SetPosition({15.0f * static_cast<float>(i) - 0.9f, 0, -10});
    board->CreateField();
  }
}

void LevelManagerM3::CheckStars() {
  if (!levelData) return;
  if (Score >= levelData->star1 && stars <= 0) stars = 1;
  if (Score >= levelData->star2 && stars <= 1) stars = 2;
  if (Score >= levelData->star3 && stars <= 2) stars = 3;
}

void LevelManagerM3::SetCurrentSubLevel(int value) {
  currentSubLevel = value;
  if (levelData) levelData->currentSublevelIndex = value - 1;
}

void LevelManagerM3::Update() {
  HandleHotkeys();
  HandleInput();
}

void LevelManagerM3::MenuPlayEvent() { OnMenuPlay().Raise(); }
void LevelManagerM3::EnableMap(bool) {}
void LevelManagerM3::ChangeSubLevel() {}
engine::Routine LevelManagerM3::AnimateField(float, float, float, float) { co_return; }
void LevelManagerM3::GameStart() {}
void LevelManagerM3::CheckWinLose() {}
void LevelManagerM3::UpdateBabyCoins() {}
void LevelManagerM3::RestartLevel() {}
void LevelManagerM3::HandleHotkeys() {}
