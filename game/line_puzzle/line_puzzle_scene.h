#pragma once
// Scene 6, the line puzzle: its framework's managers, the game manager with the board and
// the bundles of the manifest, the four screens under a top bar, and the popups.
#include "engine/core/scene.h"

namespace game {

struct LinePuzzleNames {
  static constexpr const char* SCENE_NAME = "Dots";
  static constexpr const char* SCREEN_MAIN = "main";
  static constexpr const char* SCREEN_BUNDLES = "bundles";
  static constexpr const char* SCREEN_PACK_LEVELS = "pack_levels";
  static constexpr const char* SCREEN_GAME = "game";
  static constexpr const char* POPUP_SETTINGS = "settings";
  static constexpr const char* POPUP_LEVEL_COMPLETE = "level_complete";
  static constexpr const char* POPUP_NOT_ENOUGH_HINTS = "not_enough_hints";
  static constexpr const char* POPUP_PACK_LOCKED = "pack_locked";
  static constexpr const char* BUTTON_SETTINGS = "Button_Settings";
  static constexpr const char* BUTTON_CLOSE_SETTINGS = "Button_Close_Settings";
  static constexpr const char* BUTTON_CLOSE_GAME = "Button_Close_Game";
  static constexpr const char* BUTTON_PLAY = "Button_Play";
  static constexpr const char* BUTTON_BACK = "Button_Back";
  static constexpr const char* BUTTON_PREV_BUNDLE = "Button_Prev_Bundle";
  static constexpr const char* BUTTON_NEXT_BUNDLE = "Button_Next_Bundle";
  static constexpr const char* BUTTON_UNDO = "Button_Undo";
  static constexpr const char* BUTTON_RESET = "Button_Reset";
  static constexpr const char* BUTTON_HINT = "Button_Hint";
  static constexpr const char* BUTTON_PREV_LEVEL = "Button_Prev_Level";
  static constexpr const char* BUTTON_NEXT_LEVEL = "Button_Next_Level";
  static constexpr const char* BUTTON_POPUP_NEXT = "Button_Popup_Next";
  static constexpr const char* BUTTON_POPUP_REPLAY = "Button_Popup_Replay";
  static constexpr const char* BUTTON_POPUP_LEVELS = "Button_Popup_Levels";
  static constexpr const char* BUTTON_POPUP_PACKS = "Button_Popup_Packs";
  static constexpr const char* BUTTON_WATCH_VIDEO = "Button_Watch_Video";
  static constexpr const char* BUTTON_CLOSE_POPUP = "Button_Close_Popup";
  static constexpr const char* BOARD = "Board";
  static constexpr const char* TOGGLE_MUSIC = "Toggle_Music";
  static constexpr const char* TOGGLE_SOUNDS = "Toggle_Sounds";
  static constexpr const char* SOUND_CLICK = "click";
  // A pack entry is named "Pack_" + its id, a level row "Level_" + its number.
};

void BuildLinePuzzleScene(engine::Scene& scene);

}  // namespace game
