#include "game/match3_core/item_simple.h"

#include <algorithm>

#include "game/match3_core/m3_context.h"
#include "game/match3_core/square_m3.h"

void ItemSimple::Destroy(ItemM3* item1, ItemM3*) {
  if (square) square->DestroyBlock(false);
  if (item1) item1->DestroyBehaviour();
}

bool ItemSimple::IsStaticOnStart() {
  return M3Context::GetGameStatus() == GameStateM3::Playing ? false : StaticOnStart;
}

void ItemSimple::SetOrder(int i) {
  std::vector<engine::SpriteRenderer*> renderers = GetSpriteRenderers();
  std::stable_sort(renderers.begin(), renderers.end(),
                   [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  for (engine::SpriteRenderer* r : renderers) r->sortingOrder = i++;
}

void ItemSimple::Check(ItemM3* item1, ItemM3* item2) {
  // Only a plain item passes the swap on: a bonus template carrying this kind for now
  // would hand it back and forth.
  if (currentType == ItemsTypesM3::NONE && item2 && item2->currentType != ItemsTypesM3::NONE)
    item2->Check(item2, item1);
}
