#pragma once
// The authoring form of a match-3 level: boards as rows of cell tokens, goals by
// kind. The builder turns it into the stored records.
//
// A cell token is "#" for a hole, or a flow, an optional "*" enter point, layers and
// an optional "@" preset:
//   flow    v down, ^ up, < left, > right
//   layers  S solid, G sugar, W wire, T thriving, J jelly, U undestroyable, P spiral,
//           B big block anchor (top-left of 2x2), b covered by the big block up-left;
//           a digit after a letter repeats it ("S2": two solid layers)
//   preset  a digit k: plain item of colour k; I / i: ingredient look 0 / 1;
//           M multicolour; H, V, K, R, X then a colour: horizontal and vertical
//           striped, package, marmalade, time bomb
// Chain heads without "*" become enter points, so most boards need none written.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/match3_core/level_data_enums.h"

struct TeleportRecipe {
  glm::ivec2 entrance;  // row, column
  glm::ivec2 exit;      // row, column
};

struct FieldRecipe {
  std::vector<std::string> rows;
  std::vector<TeleportRecipe> teleports;
  int bombTimer = 15;
};

struct GoalRecipe {
  std::string kind;  // a name of the shared target list
  int count = 0;     // to collect; stars for Stars; ignored for goals counted from the level
  int color = -1;    // CollectItems: the item colour
  bool showScore = false;
};

struct LevelRecipe {
  LIMIT limitType = LIMIT::MOVES;
  int limit = 25;
  int colors = 5;
  std::vector<GoalRecipe> goals;  // the first names the level's target kind
  std::vector<FieldRecipe> fields;
  bool marmalade = false;
  int tutorial = 0;
};

// rows x cols cells of one token.
std::vector<std::string> Fill(int rows, int cols, const std::string& token);
// Replaces the token at (row, col).
void Put(std::vector<std::string>& rows, int row, int col, const std::string& token);

// The hand-written first levels, level 1 first.
std::vector<LevelRecipe> FirstLevels();
// The levels after them, generated from the kinds the first ones teach.
std::vector<LevelRecipe> GeneratedLevels(int first, int count);
// The shipped levels, level 1 first.
inline constexpr int SHIPPED_LEVELS = 120;
std::vector<LevelRecipe> ShippedLevels();
