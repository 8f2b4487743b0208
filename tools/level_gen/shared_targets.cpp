/*
 * Builds the one list of goal kinds that the levels share. Each entry pairs a kind's name with how
 * it is collected, where its count comes from, its prefabs and its two texts. The names are what
 * level recipes use to pick a goal.
 */
#include "game/match3_core/level_assets.h"
#include "tools/level_gen/level_builder.h"

namespace {

// Each kind takes two text indices in a row, textIndex for the description and the next for the
// failed text: 100 gives 100 and 101. A new kind therefore has to start at least two above the
// highest one in use, here at 112.
TargetContainer Kind(std::string name, CollectingTypes action, SetCount count, std::vector<std::string> prefabs,
                     std::string description, std::string failed, int textIndex) {
  TargetContainer kind;
  kind.name = std::move(name);
  kind.collectAction = action;
  kind.setCount = count;
  kind.prefabs = std::move(prefabs);
  kind.localization = LocalizationIndexFolder{{std::move(description), textIndex}, {std::move(failed), textIndex + 1}};
  return kind;
}

}  // namespace

// The order fixes the indices that goal entries use. No kind lets a board change
// while it is open, so multi-board levels always wait for their per-board goals.
TargetEditorScriptable SharedTargets() {
  TargetEditorScriptable list;
  list.targets = {
      Kind("CollectItems", CollectingTypes::Destroy, SetCount::Manually, {std::string(ITEM_TEMPLATE)},
           "Collect the items", "Items left", 100),
      Kind("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, {std::string(INGREDIENT_TEMPLATE)},
           "Bring the ingredients down", "Ingredients left", 102),
      Kind("JellyBlock", CollectingTypes::Spread, SetCount::FromLevel, {BlockTemplate(SquareTypesM3::JellyBlock)},
           "Spread the jelly everywhere", "Squares left", 104),
      Kind("SolidBlock", CollectingTypes::Destroy, SetCount::FromLevel, {BlockTemplate(SquareTypesM3::SolidBlock)},
           "Break the blocks", "Blocks left", 106),
      Kind("SugarSquare", CollectingTypes::Clear, SetCount::FromLevel, {BlockTemplate(SquareTypesM3::SugarSquare)},
           "Clear the sugar squares", "Sugar squares left", 108),
      Kind("Stars", CollectingTypes::Destroy, SetCount::Manually, {}, "Reach the stars", "Stars left", 110),
  };
  return list;
}
