#pragma once
// The hub's numbered dialogs, on "Class_Object". The shop-coloured background goes behind
// the recording, shop and bath-style dialogs.
#include "game/shared/dialog_set.h"

namespace game {

class Forms : public DialogSet {
 public:
  static constexpr int FORM_GAMES = 0;
  static constexpr int FORM_REC = 1;
  static constexpr int FORM_LEVEL_UP = 2;
  static constexpr int FORM_ABOUT = 3;
  static constexpr int FORM_RATE = 4;
  static constexpr int FORM_EXIT = 5;
  static constexpr int FORM_SHOP = 6;
  static constexpr int FORM_SHARE = 7;
  static constexpr int FORM_HOW_TO_PLAY = 8;
  static constexpr int FORM_BATH_STYLE = 9;

  Forms() { formsWithShopColor = {FORM_REC, FORM_SHOP, FORM_BATH_STYLE}; }
};

}  // namespace game
