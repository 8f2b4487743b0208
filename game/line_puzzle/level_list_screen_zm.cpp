/*
 * Shows the levels of the chosen pack as a list and starts the one that is clicked. A
 * pack-selected event brings the pack to OnPackSelected, and UpdateList builds the list the first
 * time and afterwards just hands it new rows. Each row takes its mark from the game manager in
 * Setup, so the list is refreshed where progress may have changed since.
 */
#include "game/line_puzzle/level_list_screen_zm.h"

#include <string>

#include "engine/ui/clone_remap.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/game_manager_zm.h"

namespace game {

void LevelListItemZM::Awake() {
  if (const engine::GameObject* original = copiedFrom()) {
    levelText = engine::RemapIntoCopy(levelText, original, gameObject());
    icon = engine::RemapIntoCopy(icon, original, gameObject());
  }
}

void LevelListItemZM::Setup(const LevelRowZM& level) {
  GameManagerZM* manager = GameManagerZM::Instance();
  if (!level || !manager) return;
  // Indexes count from 0 and shown numbers from 1, so index 0 is Level_1.
  gameObject()->name = "Level_" + std::to_string(level->LevelIndex() + 1);
  if (engine::Text* t = levelText.get()) t->text = std::to_string(level->LevelIndex() + 1);
  const std::string& packId = level->PackId();
  // The first match wins, so a star hides the plain completed mark and a completed level isn't
  // shown as locked.
  if (manager->HasEarnedStar(packId, level->LevelIndex()))
    shownIcon = ICON_STAR;
  else if (manager->IsLevelCompleted(packId, level->LevelIndex()))
    shownIcon = ICON_COMPLETE;
  else if (manager->IsLevelLocked(packId, level->LevelIndex()))
    shownIcon = ICON_LOCKED;
  else
    shownIcon = ICON_PLAY;
  if (engine::Image* i = icon.get()) {
    i->ShowGlyph(shownIcon);
    // The play mark is a white glyph: green on the light row.
    i->color = shownIcon == ICON_PLAY ? engine::Color::Rgb(60, 170, 80) : engine::Color::White();
  }
}

void LevelListScreenZM::Initialize() {
  if (GameEventManagerZM* bus = GameEventManagerZM::Instance()) {
    packSelected_ = bus->RegisterEventHandler(GameEventManagerZM::EventId_PackSelected,
                                              [this](const std::string&, const EventArgsZM& data) {
                                                // The event must carry exactly this shared_ptr type
                                                // in its first slot; any_cast throws on another.
                                                OnPackSelected(std::any_cast<std::shared_ptr<PackInfoZM>>(data[0]));
                                              });
  }
}

void LevelListScreenZM::Show(bool back, bool immediate) {
  ScreenZM::Show(back, immediate);
  if (back && list_) list_->Refresh();
}

void LevelListScreenZM::OnPackSelected(const std::shared_ptr<PackInfoZM>& pack) {
  if (pack == currentPack_ && list_) {
    // The same pack again: its marks may have changed since it was last shown.
    list_->Refresh();
    return;
  }
  currentPack_ = pack;
  UpdateList();
}

void LevelListScreenZM::UpdateList() {
  if (!currentPack_) return;
  std::vector<LevelRowZM> rows(currentPack_->LevelDatas().begin(), currentPack_->LevelDatas().end());
  if (list_) {
    list_->UpdateDataObjects(std::move(rows));
    return;
  }
  LevelListItemZM* prefab = levelListItemPrefab.get();
  engine::RectTransform* container = levelListContainer.get();
  // list_ stays empty here, so selecting the same pack again comes back through UpdateList and
  // tries once more.
  if (!prefab || !container) return;
  list_ = std::make_unique<RecyclableListHandlerZM<LevelRowZM>>(std::move(rows), prefab, container,
                                                                levelListScrollRect.get());
  // One handler serves every pack, so it reads currentPack_ at the click. The lock is asked again
  // then, because the row's mark may be older.
  list_->OnListItemClicked = [this](const LevelRowZM& level) {
    GameManagerZM* manager = GameManagerZM::Instance();
    if (!manager || !currentPack_ || manager->IsLevelLocked(*currentPack_, level->LevelIndex())) return;
    manager->StartLevel(currentPack_, level);
  };
  list_->Setup();
}

}  // namespace game
