#include "game/baby_home/character_controller.h"

#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"

namespace game {

void CharacterController::Initialize(Main* m) {
  main = m;
  IsInitialized = true;
}

void CharacterController::ForceSleeping() {
  IsSleeping = true;
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (!values) return;
  values->EnableGUIButtons(false, CharacterValues::BUTTON_SLEEP);
  values->EnableGUIButton(true, CharacterValues::BUTTON_GAMES);
  values->CheckForSleepButtonVideoAd();
}

void CharacterController::SetCrying(bool crying) { IsCrying = crying; }

void CharacterController::SetDirty(bool dirty) { IsDirty = dirty; }

}  // namespace game
