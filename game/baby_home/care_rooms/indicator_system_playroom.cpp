/*
 * Finds out whether a wall or floor style still carries a saved flag of 1 and switches the mark to
 * match. Initialize scans once; later flag changes show only when ShowIndicators runs again.
 */
#include "game/baby_home/care_rooms/indicator_system_playroom.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "game/baby_home/card_names.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"

namespace game {

void IndicatorSystemPlayroom::Initialize(MainKidsRoom* root) {
  main = root;
  ShowIndicators();
}

void IndicatorSystemPlayroom::ShowIndicators() {
  // Cleared first because the loop can only set it.
  showPlStyleIndicator = false;
  for (std::string_view card : CardNames::ARRAY_OF_ALL_CARDS) {
    if (!card.starts_with(PlayroomStyleManager::CARD_PREFIX_PL_WALL) &&
        !card.starts_with(PlayroomStyleManager::CARD_PREFIX_PL_FLOOR)) continue;
    if (engine::Prefs::GetInt(std::string(card) + PlayroomStyleManager::INDICATOR_SUFFIX) == 1) showPlStyleIndicator = true;
  }
  if (indicatorPlayroomStyle) indicatorPlayroomStyle->SetActive(showPlStyleIndicator);
}

}  // namespace game
