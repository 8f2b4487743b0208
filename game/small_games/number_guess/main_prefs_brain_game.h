/*
 * Holds the object names that tie the built tree to the code using it: the scene builder assigns
 * them, the dispatcher matches presses by them and the game finds its labels by them.
 */
#pragma once
// Every name of the number-guessing game: its controls and its labels' objects.
namespace game {

struct MainPrefsBrainGame {
  static constexpr const char* MAIN_CAMERA = "Main Camera";
  // The digit keys share a prefix that the dispatcher spells out separately, so both must change
  // together. The single character after it is the digit typed into the entry.
  static constexpr const char* BUTTON_0 = "Button_Square_0";
  static constexpr const char* BUTTON_1 = "Button_Square_1";
  static constexpr const char* BUTTON_2 = "Button_Square_2";
  static constexpr const char* BUTTON_3 = "Button_Square_3";
  static constexpr const char* BUTTON_4 = "Button_Square_4";
  static constexpr const char* BUTTON_5 = "Button_Square_5";
  static constexpr const char* BUTTON_6 = "Button_Square_6";
  static constexpr const char* BUTTON_7 = "Button_Square_7";
  static constexpr const char* BUTTON_8 = "Button_Square_8";
  static constexpr const char* BUTTON_9 = "Button_Square_9";
  static constexpr const char* BUTTON_DEL = "Button_Square_Del";
  static constexpr const char* BUTTON_GUESS = "Button_Square_Guess";
  static constexpr const char* BUTTON_BACK = "X";
  static constexpr const char* BUTTON_BRAIN_GAME_NEW_GAME = "Button_Brain_Game_New_Game";
  static constexpr const char* BUTTON_GAME_BRAIN_X = "Button_Game_Brain_X";
  static constexpr const char* TEXT_BALL = "Text_Ball";
  static constexpr const char* TEXT_INFO_GUESS = "Text_Info_Guess";
  static constexpr const char* TEXT_INFO_GUESS_STATUS = "Text_Info_Guess_Status";
};

}  // namespace game
