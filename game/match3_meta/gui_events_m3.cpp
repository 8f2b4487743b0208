/*
 * Answers the settings and pause buttons with a click sound and the matching popup, and switches
 * off objects that bear a social button's name.
 */
#include "game/match3_meta/gui_events_m3.h"

#include "game/match3_core/m3_context.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

void Click() {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->click);
}

}  // namespace

void GUIEventsM3::Update() {
  const std::string& name = gameObject()->name;
  // The board keeps its social flag off, so these never show.
  if (name == "FaceBook" || name == "Share" || name == "FaceBookLogout") gameObject()->SetActive(false);
}

void GUIEventsM3::Settings() {
  Click();
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (menus && menus->Settings) menus->Settings->SetActive(true);
}

void GUIEventsM3::Pause() {
  Click();
  // The click has already sounded by now; outside play the press has no other effect.
  if (M3Context::GetGameStatus() != GameStateM3::Playing) return;
  engine::GameObject* canvas = engine::GameObject::Find("CanvasGlobal");
  // The popup is found by its name under the canvas, so renaming either one leaves the button
  // without effect.
  if (engine::GameObject* pause = canvas ? canvas->FindChild("MenuPause") : nullptr) pause->SetActive(true);
}
