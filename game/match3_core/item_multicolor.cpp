#include "game/match3_core/item_multicolor.h"

#include <algorithm>

#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/sound_base_m3.h"

void ItemMulticolor::Check(ItemM3* item1, ItemM3* item2) {
  if (!item2 || (!item2->Combinable && item2->currentType != ItemsTypesM3::MULTICOLOR)) return;
  // Two multicolours sweep the board; that pair is not played yet and stays as it is.
  if (item2->currentType == ItemsTypesM3::MULTICOLOR) return;
  ItemM3* multicolour = item1 ? item1 : this;
  multicolour->destroying = true;
  // A bonus partner goes with its colour and fires as it does; until the colour turns
  // into that bonus first, that is all of its effect.
  DestroyColor(item2->color());
  if (item2->currentType == ItemsTypesM3::NONE) item2->DestroyItem(false, true, nullptr, false);
}

void ItemMulticolor::DestroyColor(int color) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get(); sound && sound->colorBombExpl)
    sound->PlayOneShot(sound->colorBombExpl);
  std::vector<engine::WeakRef<ItemM3>> items;
  if (FieldBoardM3* board = field.get())
    for (ItemM3* item : board->GetItems())
      if (item != this && item->color() == color) items.emplace_back(item);
  StartRoutine(IterateItems(std::move(items)));
}

engine::Routine ItemMulticolor::IterateItems(std::vector<engine::WeakRef<ItemM3>> items) {
  const int perPause = static_cast<int>(std::min<std::size_t>(items.size(), 2));
  int count = 0;
  for (const auto& item : items) {
    if (!item || !item->gameObject()->activeInHierarchy()) continue;
    item->DestroyItem(true, true, this, true);
    if (++count % perPause == 0) co_await engine::Seconds(PAIR_PAUSE);
  }
  co_await engine::Seconds(PAIR_PAUSE);
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
  SmoothDestroy();
}
