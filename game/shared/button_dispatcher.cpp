#include "game/shared/button_dispatcher.h"

#include <algorithm>

#include "game/shared/main_prefs.h"

namespace game {

void ButtonDispatcher::Listen(engine::Button& button) {
  button.onClick.Add(*this, [this](engine::GameObject* object) { CanvasButtonEvent(object); });
}

void ButtonDispatcher::CanvasButtonEvent(engine::GameObject* buttonObject) {
  if (!buttonObject) return;
  const std::string& name = buttonObject->name;
  if (playClick && std::find(silentControls.begin(), silentControls.end(), name) == silentControls.end()) playClick();
  for (const Row& row : atOnce) {
    if (row.prefix ? !name.starts_with(row.name) : name != row.name) continue;
    if (row.action) row.action(*buttonObject);
    if (row.then == Then::Animate) UpdateCurrentAnimatiorAndStart(buttonObject);
    return;
  }
  UpdateCurrentAnimatiorAndStart(buttonObject);
}

void ButtonDispatcher::CanvasButtonStartEvent(const std::string& buttonName) {
  auto it = afterClick.find(buttonName);
  if (it == afterClick.end()) return;
  // A copy: the action may change the tables.
  auto action = it->second;
  action();
}

void ButtonDispatcher::UpdateCurrentAnimatiorAndStart(engine::GameObject* buttonObject) {
  currentAnimator = buttonObject->GetComponent<engine::Animator>();
  isAnimationStarted = true;
  StartAnimationClick();
}

void ButtonDispatcher::StartAnimationClick() {
  if (currentAnimator) currentAnimator->Play(MainPrefs::ANIMATION_CLICK, MainPrefs::ANIMATION_LAYER_0, 0);
}

bool ButtonDispatcher::IsPlayingAnimation() {
  if (!currentAnimator) return true;
  const engine::AnimatorStateInfo info = currentAnimator->GetCurrentAnimatorStateInfo(MainPrefs::ANIMATION_LAYER_0);
  // Only the click counts: switching a control off sends its animator back to its resting
  // loop, whose time would otherwise run a stale action once the control shows again.
  return !info.IsName(MainPrefs::ANIMATION_CLICK) || normalizedLength > info.normalizedTime;
}

void ButtonDispatcher::Update() {
  if (!isAnimationStarted || IsPlayingAnimation()) return;
  isAnimationStarted = false;
  CanvasButtonStartEvent(currentAnimator->gameObject()->name);
}

}  // namespace game
