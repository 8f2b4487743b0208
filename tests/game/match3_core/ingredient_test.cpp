#include <gtest/gtest.h>

#include "game/match3_core/level_assets.h"
#include "tests/game/match3_core/target_fixture.h"

namespace {

TEST(Ingredients, SpawnForTheirGoalAndCountWhenAFallLandsThemOnTheBottom) {
  GoalWorld world;
  // With a limit below 6 an ingredient is due at every chance: two at most at once, and
  // never more than the goal still asks for.
  world.manager->levelData->limit = 3;
  auto goal = MakeGoal("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, 3,
                       {IngredientSprite(0)}, std::string(INGREDIENT_TEMPLATE));
  world.BuildWithGoals(FieldFromRows({"v* v* v*", "v v v", "v v v"}), {goal});
  std::vector<ItemM3*> ingredients;
  for (ItemM3* item : world.board->GetItems())
    if (item->currentType == ItemsTypesM3::INGREDIENT) ingredients.push_back(item);
  ASSERT_EQ(ingredients.size(), 2u);
  for (ItemM3* item : ingredients) EXPECT_NE(item->square->row, 2) << "never spawned on a chain end";
  // Clearing the squares under one lets it fall; its landing on the bottom row counts.
  ItemM3* ingredient = ingredients.front();
  const int col = ingredient->square->col;
  for (int row = ingredient->square->row + 1; row < 3; ++row) {
    ItemM3* below = world.ItemAt(col, row);
    ASSERT_NE(below, nullptr);
    below->DestroyItem(false, false, nullptr, false);
  }
  world.rt.RunUntil([&] { return world.Flights() > 0; }, 3);
  world.LandFlights();
  EXPECT_EQ(goal->count, 2);
}

}  // namespace
