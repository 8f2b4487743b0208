/*
 * Runs a repeating search for a move on the match-3 board and shows what it finds as a hint. A
 * search polls until it finds a move, then hands it to Tip, which animates the items and starts
 * the next search. When the board is at rest without a move, the level manager is told through
 * NoMatches. With the AI debug setting on, Tip also makes the hinted move.
 */
#include "game/match3_core/ai_m3.h"

#include "engine/time/random.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_wait_conditions.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/move_patterns.h"
#include "game/match3_core/square_m3.h"

namespace {

bool InPlay() {
  const GameStateM3 state = LevelManagerM3::GetGameStatus();
  return LevelManagerM3::THIS && (state == GameStateM3::Playing || state == GameStateM3::Tutorial);
}

// The colours of the level in play, as many as an item's colour looks.
int ColourCount(const FieldBoardM3& board, int level) {
  // The first item with a colour component speaks for the whole board; a board without one gives
  // 0.
  for (ItemM3* item : board.GetItems()) {
    if (!item->colorableComponent) continue;
    const auto* sprites = item->colorableComponent->GetSprites(level);
    return sprites ? static_cast<int>(sprites->size()) : 0;
  }
  return 0;
}

}  // namespace

void AIM3::Awake() {
  THIS = this;
  _debugSettings = LoadDebugSettings();
}

void AIM3::OnDestroy() {
  // A newer instance may have taken THIS already, so only this object's own entry is cleared.
  if (THIS.get() == this) THIS.reset();
}

void AIM3::Update() {
  const GameStateM3 state = LevelManagerM3::GetGameStatus();
  // Only the change into one of these states starts a search, not each frame spent in it.
  if (state != seen_ && (state == GameStateM3::Playing || state == GameStateM3::PrepareGame)) CheckPossibleCombines();
  seen_ = state;
}

void AIM3::CheckPossibleCombines() {
  AIM3* ai = THIS.get();
  if (!ai || !ai->isActiveAndEnabled()) return;
  ai->StopRoutine(ai->search_);
  ai->search_ = ai->StartRoutine(ai->Search());
}

bool AIM3::FindAndHint() {
  // The level manager is used unchecked: the caller must know it exists, as Search does after
  // waiting for InPlay.
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  FieldBoardM3* board = manager->field();
  if (!board) return false;
  HintSearch search;
  search.colours = ColourCount(*board, manager->currentLevel);
  search.tutorial = LevelManagerM3::GetGameStatus() == GameStateM3::Tutorial;
  if (changeTipAI) search.skip = [] { return engine::Random::Range(0, 2) == 0; };
  const std::optional<HintMove> move = FindHintMove(*board, search);
  if (!move) return false;
  tipItem = move->tipItem;
  vDirection = move->vDirection;
  showTip(move->items);
  return true;
}

engine::Routine AIM3::Search() {
  for (;;) {
    co_await engine::Seconds(1);
    allowShowTip = true;
    gotTip = false;
    co_await engine::Until(InPlay);
    LevelManagerM3* manager = LevelManagerM3::THIS.get();
    FieldBoardM3* board = manager->field();
    if (board) {
      maxRow = board->fieldData.maxRows;
      maxCol = board->fieldData.maxCols;
    }
    // A blocked board ends the search instead of pausing it, so hints resume only after another
    // CheckPossibleCombines.
    if (manager->dragBlocked) co_return;
    if (FindAndHint()) co_return;
    // While items fall or are being destroyed a move may still appear, so the board is called
    // stuck only at rest.
    if (board && !manager->dragBlocked && !WaitWhileFall(board).KeepWaiting() &&
        !WaitWhileDestroying(board).KeepWaiting() && !gotTip && !_debugSettings.AI)
      manager->NoMatches();
    co_await engine::EndOfFrame();
    if (LevelManagerM3::THIS && LevelManagerM3::THIS->dragBlocked) co_await engine::Seconds(2);
  }
}

void AIM3::showTip(const std::vector<ItemM3*>& items) {
  currentPreCombine.assign(items.begin(), items.end());
  StartRoutine(Tip(currentPreCombine));
}

engine::Routine AIM3::Tip(std::vector<engine::WeakRef<ItemM3>> items) {
  gotTip = true;
  changeTipAI = false;
  // One hint plays at a time; every way out gives its count back.
  if (++corCount > 1) {
    --corCount;
    co_return;
  }
  const auto blocked = [] { return !LevelManagerM3::THIS || LevelManagerM3::THIS->dragBlocked; };
  if (blocked() && !allowShowTip) {
    --corCount;
    co_return;
  }
  tipID = LevelManagerM3::THIS->moveID;
  co_await engine::Seconds(1);
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager || (blocked() && !allowShowTip && tipID != manager->moveID)) {
    --corCount;
    co_return;
  }
  // All items are checked before the first one animates, so a hint does not play on part of its
  // move.
  for (const auto& item : items) {
    if (!item || item->destroying) {
      --corCount;
      co_return;
    }
  }
  for (const auto& item : items) {
    if (engine::Animator* anim = item->anim.get()) {
      anim->SetBool("package_idle", false);
      anim->SetTrigger("tip");
    }
  }
  co_await engine::NextFrame();
  --corCount;
  // The next search starts before the automatic move below, so hints repeat in normal play too,
  // where the routine ends at the next check.
  CheckPossibleCombines();
  manager = LevelManagerM3::THIS.get();
  ItemM3* mover = tipItem.get();
  if (!_debugSettings.AI || !manager || LevelManagerM3::GetGameStatus() != GameStateM3::Playing || items.empty() ||
      !mover || mover->destroying || !mover->gameObject()->activeInHierarchy() || manager->findMatchesStarted ||
      manager->dragBlocked)
    co_return;
  // SwitchDirection is given the reverse of the move: for an item going up, (0, 1, 0), it gets (0,
  // -1, 0).
  mover->SwitchDirection(-vDirection);
  co_await engine::Seconds(1);
  changeTipAI = allowShowTip;
}
