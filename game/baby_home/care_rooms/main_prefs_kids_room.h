/*
 * Keeps the strings by which the room's code finds and tells apart its objects in one place. The
 * scene builders create objects under these names and the root and animator hooks look them up
 * again, so changing a value here moves both sides, while a literal typed elsewhere would not
 * follow.
 */
#pragma once
// Every name of the kids room: objects, controls, colliders, animator states and tuning.
namespace game {

struct MainPrefsKidsRoom {
  static constexpr const char* CLASS_OBJECT = "Class_Object_Kid_Room";
  static constexpr const char* PLAYER = "Player";
  static constexpr const char* COLLIDER_DONT_MAKE_STEPS = "Dont_Make_Steps";
  static constexpr const char* COINS = "Coins";
  // Looked up by the coin's exit hook; if no object has this name, the coin vanishes uncounted.
  static constexpr const char* VALUES_KID_ROOM = "Values_Kid_Room";
  static constexpr const char* AUDIO_COIN_COLLECT = "Audio_Coin_Collect";
  static constexpr const char* TEXT_COINS = "Text_Coins_Kid_Room";
  // Instantiate adds "(Clone)" to the template's name, so this must change along with the name
  // given in RewardCoinTemplate.
  static constexpr const char* COIN_REWARD_TOY = "Coin_Reward_Toy(Clone)";
  // Seconds between the toys' reward checks.
  static constexpr float MAX_COIN_REWARD_TOY_TIME = 10;

  // Shared by all four toy panels, so the name alone does not tell which toy is being left.
  static constexpr const char* BUTTON_TOY_EXIT = "Button_Toy_Exit";
  static constexpr const char* BUTTON_GO_HOME = "Button_Go_Home";
  static constexpr const char* BUTTON_UPRIGHT = "Button_Upright";
  static constexpr const char* BUTTON_SITTED = "Button_Sitted";
  static constexpr const char* BUTTON_PLAYROOM_STYLE = "Button_Playroom_Style";
  static constexpr const char* BUTTON_PLAYROOM_STYLE_X = "Button_Playroom_Style_X";
  static constexpr const char* BUTTON_GO_HOME_OK = "Button_Go_Home_OK";
  static constexpr const char* BUTTON_FORM_X = "Button_Form_X";

  // The numbers do not match the toys' names throughout: the second collider belongs to
  // "Toy_BasketSwing_01".
  static constexpr const char* COLLIDER_SWING_01 = "Collider_Swing_1";
  static constexpr const char* COLLIDER_SWING_02 = "Collider_Swing_2";
  static constexpr const char* COLLIDER_SLIDE = "Collider_Slide";
  static constexpr const char* COLLIDER_CAROUSEL = "Collider_Carousel";
  static constexpr const char* TOY_SWING_01 = "Toy_Swing_01";
  static constexpr const char* TOY_BASKETSWING_01 = "Toy_BasketSwing_01";
  static constexpr const char* TOY_SLIDE = "Toy_Slide";
  // Also the key by which MainKidsRoom finds the carousel's manager.
  static constexpr const char* TOY_CAROUSEL = "Toy_Carousel";

  static constexpr const char* BUTTON_CAROUSEL_SPEED_UP = "Button_Speed_Up_Carousel";
  static constexpr const char* BUTTON_SLIDE_SLIDE_DOWN = "Button_Slide_Slide_Down";
  static constexpr const char* BUTTON_SPEED_UP_SWING_01 = "Button_Speed_Up_Swing_01";
  static constexpr const char* BUTTON_SPEED_UP_SWING_02 = "Button_Speed_Up_Swing_02";

  // State names must match those in the animator controllers letter for letter, since the compiler
  // cannot check them.
  static constexpr const char* ANIM_STATE_SWING_0 = "Swing_0";
  static constexpr const char* ANIM_STATE_SWING_1 = "Swing_1";
  static constexpr const char* ANIM_STATE_SLIDE_IDLE = "Slide_Idle";
  static constexpr const char* ANIM_STATE_CAROUSEL_IDLE = "Carousel_Idle";
  static constexpr const char* ANIM_STATE_SWING_0_FUN = "Swing_0_Fun";
  static constexpr const char* ANIM_STATE_SWING_1_FUN = "Swing_1_Fun";
  static constexpr const char* ANIM_STATE_SLIDE_DOWN = "Slide_Down";
  static constexpr const char* ANIM_STATE_CUBE_SLIDE_DOWN = "Cube_Slide_Down";
  static constexpr const char* ANIM_STATE_CAROUSEL_FUN = "Carousel_Fun";

  // Local height of a ball's shadow.
  static constexpr float Y_BALL_SHADOW = 0.01f;
};

}  // namespace game
