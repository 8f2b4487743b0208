#pragma once
// Finds a swap that would make a bonus of a kind, for the tutorial to show how it is
// made: points the move finder's hint at it and returns the items involved.
#include <vector>

#include "game/match3_core/combine.h"
#include "game/match3_core/level_data_enums.h"

class FieldBoardM3;
class ItemM3;

namespace BonusItemPrediction {

// The items of a move on the board in play that makes `kind`; empty when there is none.
std::vector<ItemM3*> IsItemPredicted(ItemsTypesM3 kind);
// Tries every item with its right-hand neighbour (horizontal) or the one below it; the
// board's colours are left as they were.
std::vector<ItemM3*> PridictCombines(FieldBoardM3& field, bool horizontal, ItemsTypesM3 kind);
// The group makes the kind; either striped kind answers a striped one.
bool GetConditionByType(const Combine& combine, ItemsTypesM3 kind);

}  // namespace BonusItemPrediction
