#include "game/line_puzzle/game_manager_zm.h"

#include <string>

#include "engine/ui/text.h"

namespace game {

void GameManagerZM::GiveHints(int amount) {
  HintAmount += amount;
  UpdateHintAmountText();
}

void GameManagerZM::UpdateHintAmountText() {
  if (engine::Text* label = hintAmountText.get()) label->text = HintAmount <= 0 ? "+" : std::to_string(HintAmount);
}

}  // namespace game
