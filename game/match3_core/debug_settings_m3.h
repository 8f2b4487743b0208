#pragma once
// Reading the match-3 debug settings asset and its key names.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/input.h"

// Values for testing and debugging, from "Scriptable/DebugSettings".
struct DebugSettingsM3 {
  bool AI = false;  // automatic test play
  int testLevel = 0;
  float TimeScaleUI = 1;
  float TimeScaleItems = 1;
  bool enableHotkeys = true;
  // Key names; empty is none.
  std::string Win, Lose, Restart, SubSwitch, Back, Regen;
};

inline constexpr std::string_view DEBUG_SETTINGS_PATH = "Scriptable/DebugSettings";

// Missing members keep their defaults.
void from_json(const nlohmann::json& j, DebugSettingsM3& settings);

// The asset's values; the defaults, with a logged warning, when it is missing or
// unreadable. An unknown key name is logged and acts as none.
DebugSettingsM3 LoadDebugSettings();

// A key by its name ("W", "Alpha1", "Escape"...); None for an empty or unknown name.
engine::KeyCode KeyCodeFromName(std::string_view name);
// The key of that name was pressed (released) this frame; never for none.
bool HotkeyDown(const std::string& name);
bool HotkeyUp(const std::string& name);
