/*
 * Copies the economy's static lives and gems into the map's labels each frame, writing a label
 * only when its text differs, and writes the level label whenever that is enabled.
 */
#include "game/match3_meta/map_counters_m3.h"

#include <algorithm>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

void Show(const engine::WeakRef<engine::Text>& label, int value) {
  if (!label) return;
  std::string text = std::to_string(value);
  if (label->text != text) label->text = std::move(text);
}

}  // namespace

void MapCountersM3::Update() {
  Show(lifes, InitScriptM3::lifes);
  Show(gems, InitScriptM3::Gems);
}

void LevelNumberM3::OnEnable() {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  // With no stored level, or a stored 0, the label shows level 1.
  const int level = std::max(1, engine::Prefs::GetInt("OpenLevel", 0));
  std::string word = LocalizationManagerM3::GetText(text_id_m3::LEVEL, "Level");
  label->text = (word.empty() ? "Level" : word) + " " + std::to_string(level);
}
