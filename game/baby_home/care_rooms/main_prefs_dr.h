#pragma once
// Every name of the diaper room.
namespace game {

struct MainPrefsDR {
  static constexpr const char* CLASS_OBJECT = "Class_Object_DR";
  static constexpr const char* BUTTON_GO_HOME = "Button_Go_Home";
  static constexpr const char* BUTTON_GO_HOME_OK = "Button_Go_Home_OK";
  static constexpr const char* BUTTON_FORM_X = "Button_Form_X";
};

}  // namespace game
