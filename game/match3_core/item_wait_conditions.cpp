/*
 * Holds a wait open by testing a list of items taken from the board at construction. Items that
 * join the board later are not seen, so each wait needs a new object. A null board gives an empty
 * list, and the wait ends at its first test.
 */
#include "game/match3_core/item_wait_conditions.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"

namespace {

std::vector<engine::WeakRef<ItemM3>> ItemsOf(const FieldBoardM3* field) {
  std::vector<engine::WeakRef<ItemM3>> items;
  if (field)
    for (ItemM3* item : field->GetItems()) items.emplace_back(item);
  return items;
}

bool Live(const engine::WeakRef<ItemM3>& item) { return item && item->gameObject()->activeInHierarchy(); }

}  // namespace

WaitWhileFall::WaitWhileFall(const FieldBoardM3* field) : items(ItemsOf(field)) {}

bool WaitWhileFall::KeepWaiting() {
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return Live(item) && item->falling; });
}

WaitWhileDestroying::WaitWhileDestroying(const FieldBoardM3* field)
    : startTime(engine::Time::time()), items(ItemsOf(field)) {}

bool WaitWhileDestroying::KeepWaiting() {
  // The clock starts with the wait and is shared by its items, not kept for each one.
  if (engine::Time::time() - startTime > RETRY_AFTER) {
    for (const auto& item : items) {
      if (!Live(item) || !item->destroying || item->DestroyUnderWay()) continue;
      // A destroy routine that began and stalled would keep the item from starting a new one.
      item->StopDestroy();
      item->DestroyItem(false, true, nullptr, false);
    }
  }
  // Dead items must go before the test below, which reads each item unchecked. An item dropped
  // here stays out, even if it becomes active again.
  std::erase_if(items, [](const auto& item) { return !Live(item); });
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return item->destroying; });
}
