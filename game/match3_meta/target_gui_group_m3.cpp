/*
 * Fills a row of target slots once the board and its target pictures are there, and keeps the
 * visible slots centred. Enabling blanks the row and starts a routine that waits, then clears and
 * fills it. The load event changes just the spacing and a flag. These steps share the layout
 * values that LateUpdate reads, so a change of padding or spacing shows at its next run.
 */
#include "game/match3_meta/target_gui_group_m3.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_core/board_looks.h"

void TargetGUIGroupM3::OnEnable() {
  DisableImages();
  levelLoaded = false;
  StartRoutine(WaitForTargets());
  loaded_ = LevelManagerM3::OnLevelLoaded().Add([this] { OnLevelLoaded(); });
  // The load may have been announced before this subscription, so a level already past PrepareGame
  // is handled at once.
  if (static_cast<int>(LevelManagerM3::GetGameStatus()) > static_cast<int>(GameStateM3::PrepareGame)) OnLevelLoaded();
}

void TargetGUIGroupM3::OnDisable() { loaded_->Reset(); }

void TargetGUIGroupM3::DisableImages() {
  ClearTargets();
  if (description) description->gameObject()->SetActive(false);
  for (const auto& slot : list)
    if (slot) slot->gameObject()->SetActive(false);
}

void TargetGUIGroupM3::ClearTargets() {
  hg.paddingLeft = hg.paddingRight = PADDING;
  if (description) description->gameObject()->SetActive(false);
}

void TargetGUIGroupM3::OnLevelLoaded() {
  const LevelData* level = LevelInPlay();
  hg.spacing = level && level->IsTargetByNameExist("JellyBlock") ? JELLY_SPACING : 0;
  levelLoaded = true;
}

engine::Routine TargetGUIGroupM3::WaitForTargets() {
  co_await engine::Until([] {
    const LevelManagerM3* board = LevelManagerM3::THIS.get();
    return board && board->levelLoaded;
  });
  // A level whose targets have no pictures shows its row empty rather than never.
  co_await engine::Until([] {
    // The wait ends when there is no level, when pictures exist, or when no target is to be shown.
    const LevelData* level = LevelInPlay();
    return !level || !level->GetTargetSprites().empty() || level->GetTargetContainersForUI().empty();
  });
  // Clearing resets the paddings, so it has to come before SetTargets, which may widen them for a
  // description.
  ClearTargets();
  SetTargets();
}

bool TargetGUIGroupM3::InContinueOffer() const {
  const engine::Transform* up = transform();
  // Climbs three parents, stopping early at the top of the hierarchy, where the answer is false.
  for (int i = 0; i < 3 && up; ++i) up = up->parent();
  return up && up->gameObject()->name == "PreFailed";
}

void TargetGUIGroupM3::SetTargets() {
  const LevelData* level = LevelInPlay();
  if (!level) return;
  const TargetContainer* first = level->GetFirstTarget(true);
  std::string words;
  if (first) {
    // Compared by address: the description comes from the counter that holds the very target
    // GetFirstTarget returned.
    for (const auto& counter : level->GetTargetCounters())
      if (counter && &counter->targetLevel == first) words = counter->targetLevel.GetDescription();
  }
  SetDescription(words);
  std::vector<std::shared_ptr<TargetCounter>> shown;
  if (InContinueOffer()) {
    for (const auto& counter : level->GetTargetCounters())
      if (counter && !counter->IsTotalTargetReached()) shown.push_back(counter);
  } else {
    shown = level->GetTargetContainersForUI();
  }
  // More targets than slots: the row shows what fits rather than writing past its slots.
  if (shown.size() > list.size())
    engine::Log::Warning("Target row " + gameObject()->name + " has " + std::to_string(list.size()) + " slots for " +
                         std::to_string(shown.size()) + " targets.");
  for (std::size_t i = 0; i < shown.size() && i < list.size(); ++i) {
    TargetGUI* slot = list[i].get();
    // A slot that no longer exists is passed over together with its target; later targets keep
    // their own positions.
    if (!slot) continue;
    slot->SetSprite(BoardLooks::Get(shown[i]->extraObject));
    slot->gameObject()->SetActive(true);
    slot->BindTargetGUI(shown[i]);
  }
}

void TargetGUIGroupM3::SetDescription(const std::string& text) {
  if (description) description->text = text;
  // An empty description leaves the paddings as ClearTargets set them.
  if (!text.empty()) {
    hg.paddingLeft = DESCRIPTION_PADDING_LEFT;
    hg.paddingRight = DESCRIPTION_PADDING_RIGHT;
  }
}

// Positions count from the row's middle. With a row 400 wide, paddings of 10, spacing 50 and two
// slots 100 wide, the slots take 250 of the inner 380. The left edge starts at -200 + 10 + 65 =
// -125, which puts the centres at -75 and 75.
void TargetGUIGroupM3::LateUpdate() {
  auto* row = gameObject()->GetComponent<engine::RectTransform>();
  if (!row) return;
  std::vector<engine::RectTransform*> shown;
  float width = 0;
  for (const auto& slot : list) {
    if (!slot || !slot->gameObject()->activeSelf()) continue;
    auto* rect = slot->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // Spacing is added before each slot but the first, so it counts just the gaps between slots.
    width += (shown.empty() ? 0 : hg.spacing) + engine::Vector2(rect->sizeDelta).x;
    shown.push_back(rect);
  }
  const float inner = row->rect().width - hg.paddingLeft - hg.paddingRight;
  float x = -row->rect().width * 0.5f + hg.paddingLeft + (inner - width) * 0.5f;
  for (engine::RectTransform* rect : shown) {
    const float w = engine::Vector2(rect->sizeDelta).x;
    const engine::Vector2 at{x + w * 0.5f, rect->anchoredPosition().y};
    if (rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
    x += w + hg.spacing;
  }
}
