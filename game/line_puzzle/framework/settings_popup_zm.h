#pragma once
// The puzzle's settings: two switches for music and sound effects. They show the sound
// manager's state the first time the popup opens and change it at once; the file keeps
// it at the next pause or exit.
#include "game/line_puzzle/framework/popup_zm.h"
#include "game/line_puzzle/framework/toggle_slider_zm.h"

namespace game {

class SettingsPopupZM : public PopupZM {
 public:
  engine::WeakRef<ToggleSliderZM> musicToggle;
  engine::WeakRef<ToggleSliderZM> soundToggle;

  void OnMusicValueChanged(bool isOn);
  void OnSoundEffectsValueChanged(bool isOn);

  void Start() override;
};

}  // namespace game
