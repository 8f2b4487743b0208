#include "game/baby_home/hint.h"

namespace game {

void Hint::StartCoroutineShowHint(Icon icon, std::string text) {
  if (numerator) StopRoutine(numerator);
  numerator = StartRoutine(ShowHint(std::move(icon), std::move(text)));
}

engine::Routine Hint::ShowHint(Icon icon, std::string text) {
  shownIcon = std::move(icon);
  shownText = std::move(text);
  if (hint) hint->SetActive(true);
  co_await engine::Seconds(HINT_WAIT_TIME);
  co_await engine::Seconds(HINT_CLOSE_TIME);
  if (hint) hint->SetActive(false);
}

}  // namespace game
