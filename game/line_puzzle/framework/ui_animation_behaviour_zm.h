#pragma once
// An interface component with a shake of its own that does nothing. Used by nothing in
// the app.
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace game {

class UIAnimationBehaviourZM : public UIMonoBehaviourZM {
 public:
  void Shake() {}
};

}  // namespace game
