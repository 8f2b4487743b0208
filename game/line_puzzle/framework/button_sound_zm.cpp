/*
 * Hooks the button in Awake but looks for the sound manager at each click, so a click without one
 * is silent.
 */
#include "game/line_puzzle/framework/button_sound_zm.h"

#include "engine/ui/button.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"

namespace game {

void ButtonSoundZM::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Add(*this, [this](engine::GameObject*) { PlaySound(); });
}

void ButtonSoundZM::PlaySound() {
  if (SoundManagerZM::Exists()) SoundManagerZM::Instance()->Play(soundId);
}

}  // namespace game
