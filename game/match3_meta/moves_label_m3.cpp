/*
 * Sets the caption and picture by the level's limit, at once if a level is ready on enabling, else
 * when the load event comes.
 */
#include "game/match3_meta/moves_label_m3.h"

#include "engine/ui/text.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/localization_manager_m3.h"

namespace {

bool LevelReady() {
  const LevelManagerM3* board = LevelManagerM3::THIS.get();
  return board && board->levelLoaded && board->levelData;
}

}  // namespace

void MovesLabelM3::OnEnable() {
  if (LevelReady()) {
    Reset();
  } else {
    // Subscribed only in this case; a label enabled with a level ready is not refreshed by later
    // loads until it is enabled again.
    loaded_ = LevelManagerM3::OnLevelLoaded().Add([this] { Reset(); });
  }
}

void MovesLabelM3::OnDisable() { loaded_->Reset(); }

void MovesLabelM3::Reset() {
  auto* label = GetComponent<engine::Text>();
  if (!label || !LevelReady()) return;
  const bool time = LevelInPlay()->limitType == LIMIT::TIME;
  label->text = LocalizationManagerM3::GetText(time ? TIME_TEXT_ID : MOVES_TEXT_ID, label->text);
  if (picture) picture->ShowGlyph(time ? TIME_PICTURE : MOVES_PICTURE);
}
