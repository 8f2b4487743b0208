/*
 * Holds the state events and answers questions about the running level through the THIS reference.
 * Each reader tests THIS first, so callers get null, an empty list, false, level 1 or the Map
 * state when no controller runs.
 */
#include "game/match3_core/m3_context.h"

#include "game/match3_core/level_manager_m3.h"

// Each expansion defines one accessor with its own static holder, created on the first call, so
// subscribers and raisers that use the same name share one event.
#define STATE_EVENT(NAME)                                \
  engine::Event<>& M3Context::NAME() {                   \
    static engine::RuntimeValue<engine::Event<>> event;  \
    return event.value();                                \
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

GameStateM3 M3Context::GetGameStatus() { return THIS ? THIS->gameStatus() : GameStateM3::Map; }

FieldBoardM3* FieldInPlay() { return M3Context::THIS ? M3Context::THIS->field() : nullptr; }

std::vector<FieldBoardM3*> FieldBoardsInPlay() {
  std::vector<FieldBoardM3*> boards;
  if (LevelManagerM3* manager = M3Context::THIS.get()) {
    // Empty slots are skipped, so a position in the result may differ from the index in
    // fieldBoards. The pointers do not own the boards.
    for (const auto& board : manager->fieldBoards)
      if (board) boards.push_back(board.get());
  }
  return boards;
}

LevelData* LevelInPlay() { return M3Context::THIS ? M3Context::THIS->levelData.get() : nullptr; }

int CurrentLevelInPlay() { return M3Context::THIS ? M3Context::THIS->currentLevel : 1; }

bool FallStoppedInPlay() { return M3Context::THIS && M3Context::THIS->StopFall(); }

bool WinSkippedInPlay() { return M3Context::THIS && M3Context::THIS->skipWin; }

std::vector<engine::WeakRef<AnimateItems>>* FlightsInPlay() {
  // This points at the controller's own list, so changes act on it directly.
  return M3Context::THIS ? &M3Context::THIS->animateItems : nullptr;
}

std::vector<engine::WeakRef<GameBlocker>>* FallBlockersInPlay() {
  return M3Context::THIS ? &M3Context::THIS->_stopFall : nullptr;
}

CombineManager* CombinesInPlay() { return M3Context::THIS ? &M3Context::THIS->CombineManager() : nullptr; }
