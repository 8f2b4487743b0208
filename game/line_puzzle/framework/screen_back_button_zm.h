#pragma once
// A button that goes back one screen, faded in when the player leaves the home screen
// and out when they return to it. Only its look fades: it takes clicks throughout.
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace game {

class ScreenBackButtonZM : public UIMonoBehaviourZM {
 public:
  float fadeDuration = 0.5f;  // seconds

  void Start() override;

 private:
  void OnSwitchingScreens(const std::string& fromId, const std::string& toId);

  engine::ResetOnCopy<engine::Subscription> switching_;
};

}  // namespace game
