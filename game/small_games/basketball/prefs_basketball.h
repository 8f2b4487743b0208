#pragma once
// The basketball game's stored key and the names of its controls.

namespace game::basketball {

struct PrefsBasketball {
  // The best score (int; absent reads as 0).
  static constexpr const char* PREF_BASKETBALL_HIGH_SCORE = "PREF_BASKETBALL_HIGH_SCORE";
  static constexpr const char* CLASS_OBJECT_BASKETBALL = "Class_Object_Basketball";

  // The way home, on the menu, the pause form and the game-over form alike (one of them
  // shows at a time).
  static constexpr const char* BUTTON_CLOSE_GAME = "Button_Close_Game";
  // The menu's two modes; each passes its word to startGame.
  static constexpr const char* BUTTON_TIME_MODE = "Button_Time_Mode";
  static constexpr const char* BUTTON_SCORE_MODE = "Button_Score_Mode";
  // Play and the pause form.
  static constexpr const char* BUTTON_PAUSE = "Button_Pause";
  static constexpr const char* BUTTON_CONTINUE = "Button_Continue";
  // The game-over form: back to the menu.
  static constexpr const char* BUTTON_AGAIN = "Button_Again";
};

}  // namespace game::basketball
