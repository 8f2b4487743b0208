#pragma once
// The shapes that make bonus items, as the bonus templates carry them: a line of five
// makes a multicolour, an L, a T or a cross of three by three a package, a line of four a striped
// item standing the way the line stood.
#include <vector>

#include "game/match3_core/bonus_item_combiner.h"
#include "game/match3_core/combine_scan.h"

const std::vector<ItemCombineBehaviour>& BonusPatterns();

// The match scan's matcher over these patterns, prepared once.
BonusPatternMatcher BonusPatternsMatcher();
