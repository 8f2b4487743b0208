#pragma once
// The rules of the slot machine as plain data: three reels of three cells holding symbol
// indices, the step that rolls them, the middle-row win and the forced win.
#include <array>
#include <optional>

#include "engine/time/random.h"

namespace game {

// Reel c holds cells 3c (where a symbol comes in), 3c + 1 (its middle) and 3c + 2.
using SlotCells = std::array<int, 9>;

struct SlotRules {
  static constexpr int REEL_COUNT = 3;
  static constexpr std::array<int, 3> MIDDLE_ROW = {1, 4, 7};
};

// Moves every reel on by one cell; each entry cell draws a symbol from [0, entryChoices).
void StepReels(SlotCells& cells, int entryChoices, engine::RandomSource& random);
bool MiddleRowMatches(const SlotCells& cells);
void ShowInMiddleRow(SlotCells& cells, int symbol);
// One spin in `loseChanse` is made a win: the symbol, drawn from [0, symbolCount), that
// fills the middle row; none for the other spins.
std::optional<int> ForcedWinSymbol(int loseChanse, int symbolCount, engine::RandomSource& random);

}  // namespace game
