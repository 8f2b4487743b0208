/*
 * Hands the end of an ingredient's fall to the bottom check.
 */
#include "game/match3_core/item_ingredient.h"

#include "game/match3_core/target.h"

void ItemIngredient::OnStopFall() { Target::CheckBottom(); }
