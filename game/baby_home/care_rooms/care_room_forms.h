#pragma once
// The care rooms' dialog sets: the shared dialog set with each room's dialogs and colour
// rule. Only the kids room colours the background (its style dialog with the shop colour).
#include "game/shared/dialog_set.h"

namespace game {

class FormsKidsRoom : public DialogSet {
 public:
  static constexpr int FORM_GO_HOME = 0;
  static constexpr int FORM_COLLECT_ALL_COINS = 1;
  static constexpr int FORM_PLAYROOM_STYLE = 2;

  FormsKidsRoom() { formsWithShopColor = {FORM_PLAYROOM_STYLE}; }
};

// Holds both colours but never changes the background's.
class FormsStrollerRoom : public DialogSet {
 public:
  static constexpr int FORM_GO_HOME = 0;
  static constexpr int FORM_COLLECT_ALL_COINS = 1;

  FormsStrollerRoom() { tintsBackground = false; }
};

class FormsDR : public DialogSet {
 public:
  static constexpr int FORM_GO_HOME = 0;

  FormsDR() { tintsBackground = false; }
};

}  // namespace game
