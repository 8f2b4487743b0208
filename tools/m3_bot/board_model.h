#pragma once
// A copy of one board as plain values, for trying a swap without touching the scene:
// the swap, the lines it makes, the bonuses they leave, what the cleared items break, the
// fall along each square's flow, and the cascades among the colours already known (new
// items come in unknown, so they never match).
#include <array>
#include <vector>

#include "game/match3_core/level_data_enums.h"

class FieldBoardM3;
class ItemM3;

struct ModelCell {
  bool square = false;      // a square of the board (no hole)
  bool takesItems = false;  // no block on top
  bool item = false;
  ItemM3* source = nullptr;  // the scene's item when the copy was made
  ItemsTypesM3 kind = ItemsTypesM3::NONE;
  int color = -1;  // -1: no colour, or not known yet
  bool caged = false;
  int blockLayers = 0;  // hits before a solid, thriving or big block is gone
  bool undestroyable = false;
  bool sugar = false;
  bool jelly = false;
  int next = -1;  // where an item falls; -1 at a chain end
  int bombTimer = -1;
};

struct BoardModel {
  int rows = 0;
  int cols = 0;
  std::vector<ModelCell> cells;  // col + row * cols
  bool marmalade = false;        // a square of four of one colour also matches

  int At(int col, int row) const { return col + row * cols; }
};

inline constexpr int MODEL_COLOURS = 6;

// What one swap does on the copy.
struct SwapOutcome {
  std::array<int, MODEL_COLOURS> collected{};  // cleared items by colour
  int cleared = 0;
  int blockHits = 0;
  int cagesBroken = 0;
  int jellySpread = 0;
  int sugarHit = 0;
  int bombsCleared = 0;
  int lowestBombTimer = -1;  // of the bombs cleared
  int ingredientSteps = 0;   // squares the ingredients fell
  int ingredientsOut = 0;    // ingredients that reached a chain end
  int bonusesMade = 0;       // striped and package items
  int multicoloursMade = 0;
  int bonusesFired = 0;
};

BoardModel CopyBoard(const FieldBoardM3& board, bool marmalade);
// The swap of cells a and b, with up to `cascades` falls and new lines after it.
SwapOutcome TrySwap(BoardModel model, int a, int b, int cascades = 3);
