#pragma once
// Helpers for the level flow tests: goals that are met or open, a record of the state
// events with the state each was raised in, the game's scene with a stored level, and a
// small-board world with the menus and the win templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_core/win_templates.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "tests/game/match3_core/board_fixture.h"

// A goal of `left` items to collect; `switchesSublevel` never holds back the next board,
// `moveOut` counts only when items leave the board.
inline std::shared_ptr<TargetCounter> Goal(int left, bool switchesSublevel = false, bool moveOut = false) {
  TargetContainer kind;
  kind.name = "CollectItems";
  kind.CanSwithSublevel = switchesSublevel;
  return std::make_shared<TargetCounter>("", left, std::vector<std::string>{}, -1, kind, moveOut, TargetObject{});
}

// Every state event of the level controller while it lives, as "Event@State".
class EventRecord {
 public:
  EventRecord() {
    Listen(LevelManagerM3::OnMapState(), "OnMapState");
    Listen(LevelManagerM3::OnEnterGame(), "OnEnterGame");
    Listen(LevelManagerM3::OnLevelLoaded(), "OnLevelLoaded");
    Listen(LevelManagerM3::OnWaitForTutorial(), "OnWaitForTutorial");
    Listen(LevelManagerM3::OnMenuPlay(), "OnMenuPlay");
    Listen(LevelManagerM3::OnSublevelChanged(), "OnSublevelChanged");
    Listen(LevelManagerM3::OnMenuComplete(), "OnMenuComplete");
    Listen(LevelManagerM3::OnStartPlay(), "OnStartPlay");
    Listen(LevelManagerM3::OnWin(), "OnWin");
    Listen(LevelManagerM3::OnLose(), "OnLose");
    Listen(LevelManagerM3::OnTurnEnd(), "OnTurnEnd");
    Listen(LevelManagerM3::OnCombo(), "OnCombo");
  }

  std::vector<std::string> events;

  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& e : events) n += e.rfind(name + "@", 0) == 0;
    return n;
  }

 private:
  void Listen(engine::Event<>& event, const char* name) {
    std::vector<std::string>* out = &events;
    subscriptions_.push_back(event.Add([out, name] {
      out->push_back(std::string(name) + "@" + std::string(GameStateName(LevelManagerM3::GetGameStatus())));
    }));
  }
  std::vector<engine::Subscription> subscriptions_;
};

// The states entered since the logs were last cleared, in order.
inline std::vector<std::string> StatesEntered(const engine::TestRuntime& rt) {
  std::vector<std::string> states;
  const std::string mark = "game state: ";
  for (const engine::LogLine& line : rt.logs())
    if (line.text.rfind(mark, 0) == 0) states.push_back(line.text.substr(mark.size()));
  return states;
}

inline int Shown(const std::string& popup) {
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (!menus) return 0;
  int n = 0;
  for (const std::string& name : menus->shown) n += name == popup;
  return n;
}

// The game's scene playing the stored level `level` with `lives` stored, as the app starts it.
class SceneWorld {
 public:
  explicit SceneWorld(int level, int lives = 0) {
    engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
    engine::Prefs::SetInt("OpenLevel", level);
    engine::Prefs::SetInt("Lauched", 1);
    engine::Prefs::SetInt("Lifes", lives);
    rt.LoadScene(M3_GAME_BUILD_INDEX);
  }
  LevelManagerM3* manager() const { return LevelManagerM3::THIS.get(); }
  bool RunUntilState(GameStateM3 state, double seconds = 15) {
    return rt.RunUntil([this, state] { return manager() && manager()->gameStatus() == state; }, seconds);
  }

  engine::TestRuntime rt;
  EventRecord record;  // from before the scene is built
};

// A small-board world with the menus and banners, the economy, the win templates and a
// moves counter.
class FlowWorld : public BoardWorld {
 public:
  FlowWorld() {
    RegisterWinTemplates();
    menus = CreateMenus();
    economy = engine::GameObject::Create("InitScript")->AddComponent<InitScriptM3>();
    manager->winTrail = std::string(WIN_TRAIL_TEMPLATE);
    manager->movesTransform = engine::GameObject::Create("MovesCounter");
    manager->movesTransform->transform()->SetPosition({0, 5, 0});
    for (auto [field, name] : {std::pair{&LevelManagerM3::CompleteWord, "CompleteWord"},
                               std::pair{&LevelManagerM3::FailedWord, "FailedWord"}}) {
      engine::GameObject* banner = engine::GameObject::Create(name);
      banner->SetActive(false);
      banner->AddComponent<AnimationEventManagerM3>();
      manager->*field = banner;
    }
  }

  // The limit runs out with `left` of the level's one goal still to do, and the level is decided.
  void RunOut(int left) {
    manager->levelData->limit = 0;
    manager->levelData->TargetCounters = {Goal(left)};
    manager->CheckWinLose();
  }

  // A board per field, placed as the level's boards are; the first is current.
  std::vector<FieldBoardM3*> BuildBoards(int count, const std::vector<std::string>& rows = {"v* v* v*", "v v v"}) {
    std::vector<FieldBoardM3*> boards;
    FieldData field = FieldFromRows(rows);
    field.ConvertToLayered();
    manager->levelData->fields.assign(static_cast<std::size_t>(count), field);
    manager->fieldBoards.clear();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object =
          engine::Instantiate(engine::Resources::LoadPrefab(std::string(FIELD_BOARD_TEMPLATE)));
      auto* board = object->GetComponent<FieldBoardM3>();
      board->fieldData = field;
      board->squaresArray.assign(static_cast<std::size_t>(field.maxRows * field.maxCols), nullptr);
      manager->fieldBoards.emplace_back(board);
      boards.push_back(board);
    }
    manager->GenerateLevel();
    manager->currentSubLevel = 1;
    return boards;
  }

  // Builds the boards, waits for the camera flight and the pre-play popup, then plays.
  std::vector<FieldBoardM3*> StartPlaying(int count, const std::vector<std::string>& rows = {"v* v* v*", "v v v"}) {
    std::vector<FieldBoardM3*> boards = BuildBoards(count, rows);
    rt.RunUntil([this] { return manager->gameStatus() == GameStateM3::Tutorial; }, 10);
    manager->SetGameStatus(GameStateM3::Playing);
    return boards;
  }

  EventRecord record;
  MenuReferenceM3* menus = nullptr;
  InitScriptM3* economy = nullptr;
};
