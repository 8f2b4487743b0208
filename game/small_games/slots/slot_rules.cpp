/*
 * Works on the nine cell indices alone, with randomness passed in, so the same draws give the same
 * result.
 */
#include "game/small_games/slots/slot_rules.h"

namespace game {

void StepReels(SlotCells& cells, int entryChoices, engine::RandomSource& random) {
  for (int reel = 0; reel < SlotRules::REEL_COUNT; ++reel) {
    const int entry = 3 * reel;
    // Copies run from the far end towards the entry so no symbol is overwritten early: {4, 7, 2}
    // drawing 5 becomes {5, 4, 7}.
    cells[entry + 2] = cells[entry + 1];
    cells[entry + 1] = cells[entry];
    cells[entry] = random.Range(0, entryChoices);
  }
}

bool MiddleRowMatches(const SlotCells& cells) {
  const auto& row = SlotRules::MIDDLE_ROW;
  return cells[row[0]] == cells[row[1]] && cells[row[1]] == cells[row[2]];
}

void ShowInMiddleRow(SlotCells& cells, int symbol) {
  for (int cell : SlotRules::MIDDLE_ROW) cells[cell] = symbol;
}

std::optional<int> ForcedWinSymbol(int loseChanse, int symbolCount, engine::RandomSource& random) {
  // The symbol is drawn only when the first draw, 0 to 9 for a loseChanse of 10, comes out 0.
  if (random.Range(0, loseChanse) != 0) return std::nullopt;
  return random.Range(0, symbolCount);
}

}  // namespace game
