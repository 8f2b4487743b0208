#include "game/shared/dialog_set.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/time/time.h"

namespace game {

engine::GameObject* DialogSet::FormAt(int index) const {
  if (index < 0 || index >= static_cast<int>(forms.size())) return nullptr;
  return forms[index].get();
}

void DialogSet::ShowForm(int index) {
  engine::GameObject* form = FormAt(index);
  if (!form) {
    engine::Log::Error("Forms: no dialog " + std::to_string(index) + " in this scene");
    return;
  }
  form->SetActive(true);
  if (formBackground) formBackground->SetActive(true);
  currentFormIndex = index;
  isFormShowed = true;
  if (!tintsBackground) return;
  const bool shop = std::find(formsWithShopColor.begin(), formsWithShopColor.end(), index) != formsWithShopColor.end();
  backgroundColor = shop ? colorFormShop : colorAllForms;
}

void DialogSet::HideForm() { isClosingForm = true; }

void DialogSet::HideFormFast() {
  for (auto& form : forms)
    if (form) form->SetActive(false);
  if (formBackground) formBackground->SetActive(false);
  closeFormTimer = 0;
  isClosingForm = false;
  isFormShowed = false;
}

void DialogSet::Update() {
  if (!isClosingForm) return;
  closeFormTimer += engine::Time::deltaTime();
  if (closeFormTimer > CLOSE_TIMER_MAX_DELAY) HideFormFast();
}

}  // namespace game
