/*
 * Hooks the click in Start; url is read at each click, so a later change to it counts.
 */
#include "game/line_puzzle/framework/spare/open_link_button_zm.h"

#include "engine/ui/button.h"
#include "platform/services.h"

namespace game {

void OpenLinkButtonZM::Start() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Add(*this, [this](engine::GameObject*) { platform::Services::Urls().OpenURL(url); });
}

}  // namespace game
