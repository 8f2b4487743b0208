/*
 * Holds the bonus shapes as one table, built on first use, and hands out matchers that share one
 * combiner prepared from it. The number after each kind sets the order of the search, not its
 * place in the list.
 */
#include "game/match3_core/bonus_patterns.h"

#include <memory>

const std::vector<ItemCombineBehaviour>& BonusPatterns() {
  // Bigger shapes first: a shape that holds a smaller one must be tried before it.
  static const std::vector<ItemCombineBehaviour> patterns = {
      {ItemsTypesM3::MULTICOLOR, 0, {PatternFromRows({"xxxxx", ".....", ".....", ".....", "....."})}},
      {ItemsTypesM3::PACKAGE,
       1,
       {PatternFromRows({"x....", "x....", "xxx..", ".....", "....."}),
        PatternFromRows({"xxx..", ".x...", ".x...", ".....", "....."}),
        PatternFromRows({".x...", "xxx..", ".x...", ".....", "....."})}},
      {ItemsTypesM3::VERTICAL_STRIPED, 2, {PatternFromRows({"x....", "x....", "x....", "x....", "....."})}},
      {ItemsTypesM3::HORIZONTAL_STRIPED, 3, {PatternFromRows({"xxxx.", ".....", ".....", ".....", "....."})}},
  };
  return patterns;
}

BonusPatternMatcher BonusPatternsMatcher() {
  static const auto combiner = std::make_shared<const BonusItemCombiner>(BonusPatterns());
  // Each matcher holds its own reference to the combiner, so copies stay cheap and keep it alive.
  return [combiner = combiner](const CombineGroup& group, std::vector<CellPos>& matched) {
    return combiner->GetBonusCombine(group, matched);
  };
}
