#pragma once
// Scene 6, the line puzzle: its framework's managers, the home screen with the way back
// to the hub, and the settings popup. The puzzle's own screens come with the puzzle.
#include "engine/core/scene.h"

namespace game {

struct LinePuzzleNames {
  static constexpr const char* SCENE_NAME = "Dots";
  static constexpr const char* SCREEN_MAIN = "main";
  static constexpr const char* POPUP_SETTINGS = "settings";
  static constexpr const char* BUTTON_SETTINGS = "Button_Settings";
  static constexpr const char* BUTTON_CLOSE_SETTINGS = "Button_Close_Settings";
  static constexpr const char* TOGGLE_MUSIC = "Toggle_Music";
  static constexpr const char* TOGGLE_SOUNDS = "Toggle_Sounds";
  static constexpr const char* SOUND_CLICK = "click";
};

void BuildLinePuzzleScene(engine::Scene& scene);

}  // namespace game
