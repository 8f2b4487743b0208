#include "game/match3_meta/levels_map.h"

#include <algorithm>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/text_ids_m3.h"
#include "game/shared/ui_factory.h"

namespace ui = game::ui;

engine::Event<int>& LevelsMap::LevelSelected() {
  static engine::RuntimeValue<engine::Event<int>> event;
  return event.value();
}

engine::Event<>& LevelsMap::OnLevelReached() {
  static engine::RuntimeValue<engine::Event<>> event;
  return event.value();
}

int LevelsMap::LastOpenLevel() { return std::max(1, engine::Prefs::GetInt("ReachedLevel", 0)); }

void LevelsMap::OnEnable() {
  Refresh();
  StartRoutine(Arrive());
}

engine::Routine LevelsMap::Arrive() {
  co_await engine::NextFrame();
  OnLevelReached().Raise();
}

void LevelsMap::Refresh() {
  const int open = LastOpenLevel();
  for (int n = 1; n <= LEVELS_SHOWN; ++n) {
    engine::GameObject* level = gameObject()->FindChild("Canvas/Levels/Level_" + std::to_string(n));
    if (!level) continue;
    const bool locked = n > open;
    level->GetComponent<engine::Button>()->interactable = !locked;
    if (engine::GameObject* lock = level->FindChild("Lock")) lock->SetActive(locked);
    const int stars = engine::Prefs::GetInt(InitScriptM3::GetLevelKey(n), 0);
    if (auto* label = level->FindChild("Stars") ? level->FindChild("Stars")->GetComponent<engine::Text>() : nullptr) {
      std::string row;
      for (int s = 0; s < 3; ++s) row += s < stars ? "★" : "☆";
      label->text = row;
    }
  }
}

void BuildLevelsMap(engine::GameObject* map) {
  map->AddComponent<LevelsMap>();
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", map, 0);
  ui::CreateBackdrop("Background", canvas, engine::Color::Rgb(150, 210, 130));
  AddLocalizedLabel("Title", canvas, text_id_m3::LEVELS, "Levels", 48, {ui::TOP, {0, -210}, {640, 70}});
  engine::GameObject* levels = ui::CreateElement("Levels", canvas, {ui::CENTER, {0, -70}, {660, 900}});
  constexpr int COLUMNS = 3;
  constexpr float CELL = 190;
  for (int n = 1; n <= LevelsMap::LEVELS_SHOWN; ++n) {
    const int row = (n - 1) / COLUMNS;
    const int column = (n - 1) % COLUMNS;
    const engine::Vector2 at{(static_cast<float>(column) - 1) * (CELL + 20), 330 - static_cast<float>(row) * (CELL + 30)};
    engine::Button* button = ui::CreateControl("Level_" + std::to_string(n), levels, std::to_string(n),
                                               engine::Color::Rgb(255, 214, 90), {ui::CENTER, at, {CELL, CELL}}, "🍬");
    button->onClick.Add(*button, [n](engine::GameObject*) { LevelsMap::LevelSelected().Raise(n); });
    ui::CreateLabel("Stars", button->gameObject(), "☆☆☆", 26, {ui::BOTTOM, {0, -18}, {CELL, 34}});
    ui::CreatePicture("Lock", button->gameObject(), "🔒", {ui::TOP_RIGHT, {-30, -30}, {56, 56}});
  }
}
