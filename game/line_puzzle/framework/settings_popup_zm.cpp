#include "game/line_puzzle/framework/settings_popup_zm.h"

#include "game/line_puzzle/framework/sound_manager_zm.h"

namespace game {

void SettingsPopupZM::Start() {
  SoundManagerZM* sounds = SoundManagerZM::Instance();
  ToggleSliderZM* music = musicToggle.get();
  ToggleSliderZM* effects = soundToggle.get();
  if (!sounds || !music || !effects) {
    engine::Log::Error("[SettingsPopup] " + gameObject()->name + " needs a sound manager and both switches");
    return;
  }
  // Each switch announces its default on its own first frame; that step runs here, before
  // the stored state is shown and listened to, so it cannot overwrite the stored settings.
  music->Initialize();
  effects->Initialize();
  music->SetToggle(sounds->IsMusicOn, false);
  effects->SetToggle(sounds->IsSoundEffectsOn, false);
  engine::WeakRef<SettingsPopupZM> self = this;
  music->OnValueChanged = [self](bool on) {
    if (SettingsPopupZM* popup = self.get()) popup->OnMusicValueChanged(on);
  };
  effects->OnValueChanged = [self](bool on) {
    if (SettingsPopupZM* popup = self.get()) popup->OnSoundEffectsValueChanged(on);
  };
}

void SettingsPopupZM::OnMusicValueChanged(bool isOn) {
  if (SoundManagerZM::Exists()) SoundManagerZM::Instance()->SetSoundTypeOnOff(SoundManagerZM::SoundType::Music, isOn);
}

void SettingsPopupZM::OnSoundEffectsValueChanged(bool isOn) {
  if (SoundManagerZM::Exists())
    SoundManagerZM::Instance()->SetSoundTypeOnOff(SoundManagerZM::SoundType::SoundEffect, isOn);
}

}  // namespace game
