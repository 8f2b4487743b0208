/*
 * Builds level recipes by nesting calls: goal helpers and boards go into a moves or timed level,
 * which can then be wrapped to carry a tutorial number.
 */
#pragma once
// Short forms for writing level recipes.
#include <initializer_list>

#include "tools/level_gen/level_recipe.h"

inline GoalRecipe Collect(int color, int count) { return {.kind = "CollectItems", .count = count, .color = color}; }
// The count stays 0 because the target list takes the count of these kinds from the level itself.
inline GoalRecipe Blocks(const char* kind) { return {.kind = kind}; }
inline GoalRecipe Ingredients(int count) { return {.kind = "Ingredients", .count = count}; }
inline GoalRecipe Stars(int stars, bool score = false) { return {.kind = "Stars", .count = stars, .showScore = score}; }

inline LevelRecipe Moves(int limit, int colors, std::vector<GoalRecipe> goals, std::vector<FieldRecipe> fields) {
  return {.limitType = LIMIT::MOVES, .limit = limit, .colors = colors, .goals = std::move(goals), .fields = std::move(fields)};
}

inline LevelRecipe Time(int seconds, int colors, std::vector<GoalRecipe> goals, std::vector<FieldRecipe> fields) {
  return {.limitType = LIMIT::TIME, .limit = seconds, .colors = colors, .goals = std::move(goals), .fields = std::move(fields)};
}

inline std::vector<std::string> Board(int rows, int cols, const char* flow = "v") { return Fill(rows, cols, flow); }

struct CellRecipe {
  int row;
  int col;
  const char* token;
};

// Works on its own copy of the rows and applies the cells in order, so a later cell at the same
// place replaces an earlier one.
inline std::vector<std::string> With(std::vector<std::string> rows, std::initializer_list<CellRecipe> cells) {
  for (const auto& cell : cells) Put(rows, cell.row, cell.col, cell.token);
  return rows;
}

inline LevelRecipe Tutorial(LevelRecipe recipe, int tutorial) {
  recipe.tutorial = tutorial;
  return recipe;
}
