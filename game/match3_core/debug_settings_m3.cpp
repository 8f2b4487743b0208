/*
 * Loads the debug settings and turns their key names into key codes. LoadDebugSettings checks each
 * name once, for the log only, and the names stay text. HotkeyDown and HotkeyUp resolve the name
 * afresh on each call through KeyCodeFromName, so a changed string takes effect at the next call.
 * Neither of them reads enableHotkeys.
 */
#include "game/match3_core/debug_settings_m3.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

// Each member passes its current value as the fallback, so a key absent from the JSON leaves it as
// it was. A value of the wrong type, such as a number for Win, makes value() throw.
void from_json(const nlohmann::json& j, DebugSettingsM3& s) {
  s.AI = j.value("AI", s.AI);
  s.testLevel = j.value("testLevel", s.testLevel);
  s.TimeScaleUI = j.value("TimeScaleUI", s.TimeScaleUI);
  s.TimeScaleItems = j.value("TimeScaleItems", s.TimeScaleItems);
  s.enableHotkeys = j.value("enableHotkeys", s.enableHotkeys);
  s.Win = j.value("Win", s.Win);
  s.Lose = j.value("Lose", s.Lose);
  s.Restart = j.value("Restart", s.Restart);
  s.SubSwitch = j.value("SubSwitch", s.SubSwitch);
  s.Back = j.value("Back", s.Back);
  s.Regen = j.value("Regen", s.Regen);
}

namespace {

// KeyCodeFromName gives None both for no key and for an unknown name, so the two ways of writing
// no key are accepted before it is asked.
bool Named(std::string_view name) { return name.empty() || name == "None" || KeyCodeFromName(name) != engine::KeyCode::None; }

}  // namespace

DebugSettingsM3 LoadDebugSettings() {
  auto loaded = engine::Resources::LoadData<DebugSettingsM3>(std::string(DEBUG_SETTINGS_PATH));
  if (!loaded) {
    engine::Log::Warning("No debug settings at " + std::string(DEBUG_SETTINGS_PATH) + "; the defaults apply");
    return {};
  }
  for (const std::string* key : {&loaded->Win, &loaded->Lose, &loaded->Restart, &loaded->SubSwitch, &loaded->Back,
                                 &loaded->Regen}) {
    if (!Named(*key)) engine::Log::Warning("Debug settings: no key named '" + *key + "'; it acts as none");
  }
  return *loaded;
}

bool HotkeyDown(const std::string& name) {
  const engine::KeyCode key = KeyCodeFromName(name);
  return key != engine::KeyCode::None && engine::Input::GetKeyDown(key);
}

bool HotkeyUp(const std::string& name) {
  const engine::KeyCode key = KeyCodeFromName(name);
  return key != engine::KeyCode::None && engine::Input::GetKeyUp(key);
}

engine::KeyCode KeyCodeFromName(std::string_view name) {
  using engine::KeyCode;
  static const std::array<std::pair<std::string_view, KeyCode>, 11> NAMED{{{"Escape", KeyCode::Escape},
                                                                             {"Return", KeyCode::Return},
                                                                             {"Space", KeyCode::Space},
                                                                             {"Backspace", KeyCode::Backspace},
                                                                             {"Delete", KeyCode::Delete},
                                                                             {"Tab", KeyCode::Tab},
                                                                             {"LeftArrow", KeyCode::LeftArrow},
                                                                             {"RightArrow", KeyCode::RightArrow},
                                                                             {"UpArrow", KeyCode::UpArrow},
                                                                             {"DownArrow", KeyCode::DownArrow},
                                                                             {"None", KeyCode::None}}};
  if (name.empty()) return KeyCode::None;
  for (const auto& [text, key] : NAMED)
    if (text == name) return key;
  // Relies on KeyCode listing A to Z without gaps: "W" becomes A + 22. Names are case-sensitive,
  // so "w" ends as None.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  // The size test comes first so that name[5] exists, and it also turns away "Alpha10"; "Alpha7"
  // becomes Alpha0 + 7, which needs the ten digits to be consecutive.
  if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  return KeyCode::None;
}
