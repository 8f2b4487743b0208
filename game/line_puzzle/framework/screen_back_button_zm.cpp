/*
 * Wires a button to the screen manager's Back and fades its canvas group as screens switch. Only
 * moves to or from the home screen start a fade; a move between two other screens leaves the alpha
 * as it is.
 */
#include "game/line_puzzle/framework/screen_back_button_zm.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/line_puzzle/framework/screen_manager_zm.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {

void ScreenBackButtonZM::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Add(*this, [](engine::GameObject*) {
      if (ScreenManagerZM* screens = ScreenManagerZM::Instance()) screens->Back();
    });
  }
  // Showing the first screen raises no switch event, so the starting alpha has to be set here.
  CG()->alpha = 0;
  if (ScreenManagerZM* screens = ScreenManagerZM::Instance()) {
    *switching_ = screens->OnSwitchingScreens.Add(
        [this](const std::string& fromId, const std::string& toId) { OnSwitchingScreens(fromId, toId); });
  }
}

void ScreenBackButtonZM::OnSwitchingScreens(const std::string& fromId, const std::string& toId) {
  const std::string& home = ScreenManagerZM::Instance()->HomeScreenId();
  UIAnimationZM* fade = nullptr;
  if (toId == home)
    fade = UIAnimationZM::Alpha(CG(), 1, 0, fadeDuration);
  else if (fromId == home)
    fade = UIAnimationZM::Alpha(CG(), 0, 1, fadeDuration);
  if (!fade) return;
  fade->style = UIAnimationZM::Style::EaseOut;
  fade->Play();
}

}  // namespace game
