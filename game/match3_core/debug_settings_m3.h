#pragma once
// Reading the match-3 debug settings asset and its key names.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/input.h"
#include "game/match3_core/level_manager_m3.h"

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
