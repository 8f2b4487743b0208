#pragma once
// The move finder: looks for a move on the board in play, hints it to an idle player,
// asks for a shuffle when there is none, and in the automatic test play makes the move.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "engine/routine/routine.h"
#include "game/match3_core/debug_settings_m3.h"
#include "game/match3_core/game_state_m3.h"

class ItemM3;

class AIM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<AIM3> THIS;

  DebugSettingsM3 _debugSettings;  // only AI is read
  bool gotTip = false;             // a hint was started since the search began
  bool allowShowTip = false;       // cleared when a turn starts
  int tipID = 0;                   // the controller's moveID when the hint started
  int corCount = 0;                // hint routines running; one animates
  std::vector<engine::WeakRef<ItemM3>> currentPreCombine;
  engine::Vector3 vDirection;  // where tipItem moves; up is (0, 1, 0)
  bool changeTipAI = false;    // automatic play skips colours at random
  int maxRow = 0;
  int maxCol = 0;

  ItemM3* TipItem() const { return tipItem.get(); }
  void TipItem(ItemM3* item) { tipItem = item; }

  // (Re)starts the search: after 1 s, once the level is played, a found move is hinted
  // and a board without one is shuffled. One search runs at a time.
  static void CheckPossibleCombines();
  // Plays the hint on these items after 1 s unless a move was made meanwhile; then
  // searches again, so the hint repeats while the player is idle.
  void showTip(const std::vector<ItemM3*>& items);

  void Awake() override;
  void OnDestroy() override;
  // Play (re)starting starts a search too.
  void Update() override;

 private:
  engine::Routine Search();
  engine::Routine Tip(std::vector<engine::WeakRef<ItemM3>> items);
  // Whether a move was found (and its hint started).
  bool FindAndHint();

  engine::WeakRef<ItemM3> tipItem;
  engine::RoutineHandle search_;
  GameStateM3 seen_ = GameStateM3::Map;
};
