#pragma once
// Every name of the bonus room (the stroller ride). The two stroller side colliders are
// named in the scene but never looked up.
namespace game {

struct MainPrefsStrollerRoom {
  static constexpr const char* CLASS_OBJECT = "Class_Object_Stroller_Room";
  // The stroller: the object that moves and picks the coins up.
  static constexpr const char* PLAYER = "Player_Stroller";
  static constexpr const char* COLLIDER_DONT_MAKE_STEPS = "Dont_Make_Steps";
  static constexpr const char* STROLLER_LEFT_COLLIDER = "Stroller_Left_C";
  static constexpr const char* STROLLER_RIGHT_COLLIDER = "Stroller_Right_C";
  static constexpr const char* TEXT_COINS = "Text_Coins_Stroller_Room";
  static constexpr const char* VALUES_STROLLER_ROOM = "Values_Stroller_Room";
  static constexpr const char* COINS = "Coins";
  static constexpr const char* BUTTON_GO_HOME = "Button_Go_Home";
  static constexpr const char* BUTTON_GO_HOME_OK = "Button_Go_Home_OK";
  static constexpr const char* BUTTON_FORM_X = "Button_Form_X";
  static constexpr const char* AUDIO_COIN_COLLECT = "Audio_Coin_Collect";
  // Local height of the ball's shadow.
  static constexpr float Y_BALL_SHADOW = 0.021f;
};

}  // namespace game
