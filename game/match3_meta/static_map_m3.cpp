/*
 * Fills in the static map's pieces from the map's highest reached level and the stored
 * preferences. The Play button and the background read that level on enabling and stay as built
 * while no map instance exists. The button keeps the number, so a press opens the same level it
 * shows.
 */
#include "game/match3_meta/static_map_m3.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/map_level.h"
#include "game/match3_meta/text_ids_m3.h"

void StaticMapPlay::OnEnable() {
  if (!LevelsMap::_instance) return;
  level = LevelsMap::GetLastestReachedLevel();
  if (text) text->text = LocalizationManagerM3::GetText(text_id_m3::LEVEL, "Level") + " " + std::to_string(level);
}

void StaticMapPlay::PressPlay() { InitScriptM3::OpenMenuPlay(level); }

void BackgroundsForStaticMap::OnEnable() {
  if (!LevelsMap::_instance) return;
  const int index = BackgroundM3::PictureIndex(LevelsMap::GetLastestReachedLevel());
  auto* image = GetComponent<engine::Image>();
  if (image && index >= 0 && index < static_cast<int>(pictures.size())) image->sprite = pictures[index];
}

// Level 7 opens once the stored "Score6" is at least 1; a missing score counts as 0 and keeps it
// closed.
bool LevelM3::IsOpen(int number) {
  // The first level has no level before it to score in, and is always open.
  return number <= 1 || engine::Prefs::GetInt("Score" + std::to_string(number - 1), 0) >= 1;
}

void LevelM3::Start() {
  if (IsOpen(number)) {
    if (lockimage) lockimage->SetActive(false);
    if (label) label->text = std::to_string(number);
  }
  const int stars = engine::Prefs::GetInt(InitScriptM3::GetLevelKey(number), 0);
  for (int i = 1; i <= stars; ++i)
    if (engine::GameObject* star = gameObject()->FindChild("Star" + std::to_string(i))) star->SetActive(true);
}
