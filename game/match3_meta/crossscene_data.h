#pragma once
// Values of the match-3 game that outlive a reload of its scene, for the whole run.
#include <string>

#include "engine/core/runtime_value.h"

struct CrosssceneData {
  // Open the stored level's pre-level popup once the map's walk reaches it.
  static inline engine::RuntimeValue<bool> openNextLevel;
  // Set on every won level and never cleared during a run; the map replays its walk.
  static inline engine::RuntimeValue<bool> win;
  // The number of levels; 0 until set.
  static inline engine::RuntimeValue<int> totalLevels;
  // Levels started in this run.
  static inline engine::RuntimeValue<int> passLevelCounter;
  // The language the player chose in this run; empty for the desktop's.
  static inline engine::RuntimeValue<std::string> selectedLanguage;
};
