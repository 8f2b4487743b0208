/*
 * Shows and hides a scene's dialogs by index, together with their shared background. Closing takes
 * two steps: HideForm starts the animation and raises a flag, then Update counts time until
 * HideFormFast switches everything off.
 */
#include "game/shared/dialog_set.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/shared/main_prefs.h"

namespace game {

// Gives null for an index out of range or a dialog already destroyed.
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
  if (formBackground) formBackground->gameObject()->SetActive(true);
  if (auto* animator = form->GetComponent<engine::Animator>()) animator->Play(MainPrefs::ANIMATION_OPEN, -1, 0);
  currentFormIndex = index;
  isFormShowed = true;
  if (!tintsBackground || !formBackground) return;
  const bool shop = std::find(formsWithShopColor.begin(), formsWithShopColor.end(), index) != formsWithShopColor.end();
  formBackground->color = shop ? colorFormShop : colorAllForms;
}

void DialogSet::HideForm() {
  if (engine::GameObject* form = FormAt(currentFormIndex))
    if (auto* animator = form->GetComponent<engine::Animator>()) animator->Play(MainPrefs::ANIMATION_CLOSE, -1, 0);
  // The countdown starts even if no dialog was found, and a repeated call does not restart it.
  isClosingForm = true;
}

void DialogSet::HideFormFast() {
  for (auto& form : forms)
    if (form) form->SetActive(false);
  if (formBackground) formBackground->gameObject()->SetActive(false);
  // Clearing the timer and flag also cancels a pending close.
  closeFormTimer = 0;
  isClosingForm = false;
  isFormShowed = false;
}

void DialogSet::Update() {
  if (!isClosingForm) return;
  closeFormTimer += engine::Time::deltaTime();
  // The limit must be exceeded: with frames of 0.25 s the third one hides the dialogs.
  if (closeFormTimer > CLOSE_TIMER_MAX_DELAY) HideFormFast();
}

}  // namespace game
