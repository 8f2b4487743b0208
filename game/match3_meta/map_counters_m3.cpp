#include "game/match3_meta/map_counters_m3.h"

#include <string>

#include "game/match3_meta/init_script_m3.h"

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
