#include "game/baby_home/hint.h"

#include "engine/animation/animator.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

void PlayOn(engine::GameObject* object, const char* state) {
  if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->Play(state, -1, 0);
}

}  // namespace

void Hint::StartCoroutineShowHint(Icon icon, std::string text) {
  if (numerator) StopRoutine(numerator);
  numerator = StartRoutine(ShowHint(std::move(icon), std::move(text)));
}

engine::Routine Hint::ShowHint(Icon icon, std::string text) {
  if (hintIcon) hintIcon->texture = std::move(icon);
  if (hintText) hintText->text = std::move(text);
  if (hint) hint->SetActive(true);
  // Also when a toast replaces one that was closing: the panel comes back to full size.
  PlayOn(hint.get(), MainPrefs::ANIMATION_OPEN);
  co_await engine::Seconds(HINT_WAIT_TIME);
  PlayOn(hint.get(), MainPrefs::ANIMATION_CLOSE);
  co_await engine::Seconds(HINT_CLOSE_TIME);
  if (hint) hint->SetActive(false);
}

}  // namespace game
