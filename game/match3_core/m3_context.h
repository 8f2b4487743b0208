#pragma once
// The level in play as the pieces around the match-3 controller read it, without the
// controller's header: its class-level members, and reads of the running controller that
// give what an idle scene has (no board, no level, Map) while none runs.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime_value.h"
#include "game/match3_core/game_state_m3.h"

class AnimateItems;
class CombineManager;
class FieldBoardM3;
class GameBlocker;
class LevelManagerM3;
struct LevelData;

// LevelManagerM3 derives from this, so these keep their names there too
// (LevelManagerM3::THIS, LevelManagerM3::Score, LevelManagerM3::OnTurnEnd()).
struct M3Context {
  static inline engine::RuntimeRef<LevelManagerM3> THIS;
  static inline engine::RuntimeValue<int> Score;  // the level score

  // The twelve state events that the map, menus, counters and tutorial follow.
  static engine::Event<>& OnMapState();
  static engine::Event<>& OnEnterGame();
  static engine::Event<>& OnLevelLoaded();
  static engine::Event<>& OnWaitForTutorial();
  static engine::Event<>& OnMenuPlay();
  static engine::Event<>& OnSublevelChanged();
  static engine::Event<>& OnMenuComplete();
  static engine::Event<>& OnStartPlay();
  static engine::Event<>& OnWin();
  static engine::Event<>& OnLose();
  static engine::Event<>& OnTurnEnd();
  static engine::Event<>& OnCombo();

  static GameStateM3 GetGameStatus();
};

// The board of the current sub-level.
FieldBoardM3* FieldInPlay();
// Every board of the level that is still there.
std::vector<FieldBoardM3*> FieldBoardsInPlay();
LevelData* LevelInPlay();
int CurrentLevelInPlay();  // 1 while no controller runs
// Falls are held while a blocker is up.
bool FallStoppedInPlay();
bool WinSkippedInPlay();
// The controller's own lists, which flights and blockers enter and leave, and its group
// finder; none while no controller runs.
std::vector<engine::WeakRef<AnimateItems>>* FlightsInPlay();  // target flights under way
std::vector<engine::WeakRef<GameBlocker>>* FallBlockersInPlay();
CombineManager* CombinesInPlay();
