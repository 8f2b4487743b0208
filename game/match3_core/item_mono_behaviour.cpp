/*
 * Takes an item out of play in a routine, because a pending kind change has to finish first.
 * DestroyBehaviour starts DestroyDelay, which waits for ChangeType and stops if the item is
 * flagged to survive. Otherwise OnDestroyItem cuts the links to the board before the object goes
 * to the pool.
 */
#include "game/match3_core/item_mono_behaviour.h"

#include <functional>

#include "engine/core/transform.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/object_pooler.h"

void ItemMonoBehaviour::DestroyBehaviour() {
  auto* item = GetComponent<ItemM3>();
  if (!item || !gameObject()->activeInHierarchy()) return;
  StartRoutine(DestroyDelay(item));
}

engine::Routine ItemMonoBehaviour::DestroyDelay(engine::WeakRef<ItemM3> item) {
  if (item->NextType() != ItemsTypesM3::NONE) {
    const bool preWin = M3Context::GetGameStatus() == GameStateM3::PreWinAnimations;
    // The count rises only in the pre-win phase, as && skips the increment otherwise. Going from 3
    // to 4 still lets the change run; going from 4 to 5 clears the pending kind and skips the wait
    // below.
    if (preWin && ++finishBonusCounter >= 5) item->SetNextType(ItemsTypesM3::NONE);
    if (!(preWin && finishBonusCounter > 4)) {
      auto changed = std::make_shared<bool>(false);
      item->ChangeType([changed](ItemM3*) { *changed = true; }, true, true);
      // Named: a capturing lambda built inside the co_await is freed twice by this compiler.
      const std::function<bool()> done = [changed] { return *changed; };
      co_await engine::Until(done);
      if (!item) co_return;
    }
  }
  if (item->dontDestroyOnThisMove || item->dontDestroyForThisCombine) {
    item->StopDestroy();
    co_return;
  }
  OnDestroyItem(item.get());
  if (ObjectPooler* pool = ObjectPooler::Instance.get()) {
    pool->PutBack(item->gameObject());
  } else {
    item->gameObject()->SetActive(false);
  }
  co_await engine::Seconds(0);
}

void ItemMonoBehaviour::OnDestroyItem(ItemM3* item) {
  FieldBoardM3* board = item->field.get();
  item->square = nullptr;
  if (board) {
    for (const auto& s : board->squaresArray) {
      // The item's own link is already null, so squares are found by comparing what they hold.
      if (s && s->Item() == item) s->SetItem(nullptr);
    }
  }
  item->previousSquare = nullptr;
  item->tutorialItem = false;
  item->SetNextType(ItemsTypesM3::NONE);
  if (gameObject()->childCount() > 0) {
    engine::Transform* child = gameObject()->GetChild(0)->transform();
    child->localScale = {1, 1, 1};
    child->localPosition = {0, 0, 0};
  }
}
