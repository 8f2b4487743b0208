#include "game/match3_core/item_multicolor.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/lightning_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/wait_conditions.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

bool OnJelly(const ItemM3* item) { return item && item->square && item->square->type == SquareTypesM3::JellyBlock; }

bool BecomesBonusOfItsColour(ItemsTypesM3 kind) {
  return kind == ItemsTypesM3::MARMALADE || kind == ItemsTypesM3::PACKAGE || IsStriped(kind);
}

}  // namespace

void ItemMulticolor::Check(ItemM3* item1, ItemM3* item2) {
  if (OnJelly(item1) || OnJelly(item2)) jellySpread = true;
  if (!item2 || (!item2->Combinable && item2->currentType != ItemsTypesM3::MULTICOLOR)) return;
  destroying = true;
  fired_ = true;
  const ItemsTypesM3 kind = item2->currentType;
  if (kind == ItemsTypesM3::MULTICOLOR) {
    // The partner fades at once and is kept out of the sweep; this one goes when the sweep ends.
    item2->destroying = true;
    item2->SmoothDestroy();
    DestroyDoubleMulticolor([this] { SmoothDestroy(); });
  } else if (BecomesBonusOfItsColour(kind)) {
    if (LevelManagerM3* manager = LevelManagerM3::THIS.get())
      manager->StartRoutine(SetTypeByColor(engine::WeakRef<ItemMulticolor>(this), engine::WeakRef<ItemM3>(item2)));
  } else {
    // A plain partner, or any other combinable kind (a time bomb), takes its colour with it:
    // left without an effect the multicolour would stay on the board marked as going. The
    // partner goes first, without score, so the sweep does not take it a second time.
    const int colour = item2->color();
    item2->DestroyItem(false, true, nullptr, false);
    DestroyColor(colour);
  }
}

void ItemMulticolor::Destroy(ItemM3* item1, ItemM3* item2) {
  if (item2) {
    if (item1) item1->SmoothDestroy();
    return;
  }
  if (fired_) return;
  fired_ = true;
  if (square && square->type == SquareTypesM3::WireBlock) square->DestroyBlock(false);
  if (M3Context::GetGameStatus() == GameStateM3::PreWinAnimations) {
    // At the level's end it goes off as if swapped with the first plain item: one sweep.
    if (FieldBoardM3* board = field.get())
      for (const auto& s : board->squaresArray)
        if (ItemM3* plain = s ? s->Item() : nullptr; plain && plain->currentType == ItemsTypesM3::NONE) {
          Check(this, plain);
          return;
        }
  }
  int colour = 0;
  if (ItemM3* hit = explodedItem.get()) {
    colour = hit->color();
  } else if (const LevelData* level = LevelInPlay(); level && level->colorLimit > 1) {
    colour = engine::Random::Range(0, level->colorLimit);
  }
  DestroyColor(colour);
}

void ItemMulticolor::OnDisable() {
  // A pooled copy comes back as a fresh multicolour.
  jellySpread = false;
  fired_ = false;
  ItemSimple::OnDisable();
}

void ItemMulticolor::DestroyColor(int color) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get(); sound && sound->colorBombExpl)
    sound->PlayOneShot(sound->colorBombExpl);
  std::vector<engine::WeakRef<ItemM3>> items;
  if (FieldBoardM3* board = field.get())
    for (ItemM3* item : board->GetItemsByColor(color))
      if (item != this) items.emplace_back(item);
  const auto take = [this](ItemM3* item) {
    CreateLightning(transform()->position(), item->transform()->position());
    item->DestroyItem(true, true, this, true);
  };
  const auto finished = [this] {
    if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
    SmoothDestroy();
  };
  StartRoutine(IterateItems(std::move(items), take, finished));
}

engine::Routine ItemMulticolor::IterateItems(std::vector<engine::WeakRef<ItemM3>> items,
                                             std::function<void(ItemM3*)> iterateItem,
                                             std::function<void()> onFinished) {
  const int perPause = static_cast<int>(std::min<std::size_t>(items.size(), 2));
  int count = 0;
  for (const auto& item : items) {
    if (!item || !item->gameObject()->activeInHierarchy()) continue;
    SpreadJelly(item.get());
    iterateItem(item.get());
    if (++count % perPause == 0) co_await engine::Seconds(PAIR_PAUSE);
  }
  co_await engine::Seconds(PAIR_PAUSE);
  onFinished();
}

engine::Routine ItemMulticolor::SetTypeByColor(engine::WeakRef<ItemMulticolor> self, engine::WeakRef<ItemM3> item2) {
  if (!self || !item2) co_return;
  // Read before the partner goes: its pooled object may come back as one of the new bonuses.
  const ItemsTypesM3 kind = item2->currentType;
  const int colour = item2->color();
  std::vector<engine::WeakRef<ItemM3>> items;
  if (FieldBoardM3* board = self->field.get())
    for (ItemM3* item : board->GetItemsByColor(colour))
      if (item != self.get() && item->currentType == ItemsTypesM3::NONE) items.emplace_back(item);
  item2->DestroyItem(false, true, nullptr, false);
  auto finished = std::make_shared<bool>(false);
  const auto turn = [self, kind](ItemM3* item) {
    item->SetNextType(IsStriped(kind) ? (engine::Random::Range(0, 2) == 0 ? ItemsTypesM3::VERTICAL_STRIPED
                                                                           : ItemsTypesM3::HORIZONTAL_STRIPED)
                                      : kind);
    const engine::Vector3 at = item->transform()->position();
    item->ChangeType(nullptr, false, true);
    if (self) self->CreateLightning(self->transform()->position(), at);
  };
  self->StartRoutine(self->IterateItems(std::move(items), turn, [finished] { *finished = true; }));
  // The loop runs on the multicolour and ends with it.
  const std::function<bool()> done = [finished, self] { return *finished || !self || !self->isActiveAndEnabled(); };
  co_await engine::Until(done);
  if (!self) co_return;
  if (kind == ItemsTypesM3::MARMALADE) {
    if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
    self->SmoothDestroy();
  } else {
    self->DestroyColor(colour);
  }
}

void ItemMulticolor::DestroyDoubleMulticolor(std::function<void()> callback) {
  StartRoutine(DestroyDoubleBombCor(std::move(callback)));
}

engine::Routine ItemMulticolor::DestroyDoubleBombCor(std::function<void()> callback) {
  FieldBoardM3* board = field.get();
  const int cols = board ? board->fieldData.maxCols : 0;
  for (int i = 0; i < cols; ++i) {
    LevelManagerM3* manager = LevelManagerM3::THIS.get();
    if (!manager) break;
    std::vector<engine::Object*> column;
    for (ItemM3* item : manager->GetColumn(i)) {
      if (item->destroying) continue;
      item->globalExplEffect = true;
      CreateLightning(transform()->position(), item->transform()->position());
      SpreadJelly(item);
      column.push_back(item);
    }
    // The multicolour is the exploding item, so an item kept from plain destroys (one
    // falling into the column meanwhile) goes too; left there it would be pulled back into
    // its fall and keep the turn from ending. Each item's own destroy reports it to the
    // goals; a report here as well would count it twice.
    for (engine::Object* item : column) static_cast<ItemM3*>(item)->DestroyItem(true, true, this, false);
    const auto columnDone = KeepWaitingOn(std::make_shared<WaitWhileDestroyPipeline>(column, Delays{}));
    co_await engine::While(columnDone);
    co_await engine::Seconds(COLUMN_PAUSE);
  }
  callback();
}

void ItemMulticolor::SpreadJelly(ItemM3* item) const {
  if (jellySpread && item && item->square) item->square->SetType(SquareTypesM3::JellyBlock, 1, SquareTypesM3::NONE, 1);
}

void ItemMulticolor::CreateLightning(const engine::Vector3& pos1, const engine::Vector3& pos2) {
  engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string(LIGHTNING_TEMPLATE));
  if (!prefab) return;
  engine::GameObject* made = engine::Instantiate(prefab, engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0});
  if (auto* lightning = made->GetComponent<LightningM3>()) lightning->SetLight(pos1, pos2);
}
