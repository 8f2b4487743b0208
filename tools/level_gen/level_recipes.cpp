#include "tools/level_gen/recipe_parts.h"

// Forty levels, easiest first: new square kinds, flows and goals come one at a time,
// then mix; colours rise from 3 to 6 and the limit tightens against the goals.
std::vector<LevelRecipe> FirstLevels() {
  std::vector<LevelRecipe> levels;

  // 1-2: plain boards, three colours.
  levels.push_back(Tutorial(Moves(20, 3, {Collect(0, 10)}, {{Board(5, 5)}}), 1));
  levels.push_back(Moves(20, 3, {Collect(1, 12), Collect(2, 12)}, {{Board(6, 6)}}));

  // 3: solid blocks, with a striped preset to teach.
  levels.push_back(Tutorial(
      Moves(22, 4, {Blocks("SolidBlock")},
            {{With(Board(6, 6), {{3, 1, "vS"}, {3, 4, "vS"}, {4, 2, "vS"}, {4, 3, "vS"}, {2, 2, "v@H1"}})}}),
      2));

  // 4: holes in the corners.
  levels.push_back(Moves(22, 4, {Collect(3, 15)},
                         {{With(Board(7, 7), {{0, 0, "#"}, {0, 6, "#"}, {6, 0, "#"}, {6, 6, "#"}})}}));

  // 5: against the clock.
  levels.push_back(Time(90, 4, {Collect(0, 20), Collect(1, 20)}, {{Board(7, 7)}}));

  // 6: jelly in the middle to spread.
  levels.push_back(Moves(24, 4, {Blocks("JellyBlock")},
                         {{With(Board(7, 7), {{2, 2, "vJ"}, {2, 3, "vJ"}, {2, 4, "vJ"}, {3, 2, "vJ"}, {3, 3, "vJ"},
                                              {3, 4, "vJ"}, {4, 2, "vJ"}, {4, 3, "vJ"}, {4, 4, "vJ"}})}}));

  // 7: sugar squares along the bottom.
  levels.push_back(Moves(24, 4, {Blocks("SugarSquare")},
                         {{{"v v v v v v v", "v v v v v v v", "v v v v v v v", "v v v v v v v", "v v v v v v v",
                            "vG vG vG v vG vG vG", "vG vG vG vG vG vG vG"}}}));

  // 8: the first ingredients, with holes to steer them.
  levels.push_back(Moves(25, 4, {Ingredients(2), Collect(2, 10)},
                         {{{"# v v v v v v #", "v v v v v v v v", "v v v v v v v v", "v v v v v v v v",
                            "v v v v v v v v", "v v v v v v v v", "# v v v v v v #"}}}));

  // 9: two stars to reach, a package preset to teach.
  levels.push_back(Tutorial(Moves(25, 5, {Stars(2)}, {{With(Board(8, 8), {{4, 3, "v@K2"}})}}), 3));

  // 10: wire cages in the middle row.
  levels.push_back(Moves(25, 5, {Collect(4, 15)},
                         {{With(Board(8, 8), {{4, 1, "vW"}, {4, 2, "vW"}, {4, 5, "vW"}, {4, 6, "vW"}})}}));

  // 11: double solid blocks.
  levels.push_back(Moves(26, 5, {Blocks("SolidBlock")},
                         {{{"v v v v v v v v", "v v v v v v v v", "v vS2 vS2 v v vS2 vS2 v", "v vS2 vS2 v v vS2 vS2 v",
                            "v v v v v v v v", "v v v v v v v v", "v v v vS vS v v v", "v v v v v v v v"}}}));

  // 12: items rise from the bottom.
  levels.push_back(Moves(25, 5, {Collect(0, 18), Collect(3, 18)}, {{Board(8, 8, "^")}}));

  // 13: items flow to the left, past a wall of solid blocks.
  levels.push_back(Moves(26, 5, {Blocks("SolidBlock")},
                         {{With(Board(8, 8, "<"), {{1, 2, "<S"}, {2, 2, "<S"}, {3, 2, "<S2"}, {4, 2, "<S2"},
                                                   {5, 2, "<S"}, {6, 2, "<S"}})}}));

  // 14: items flow to the right over jelly.
  levels.push_back(Moves(26, 5, {Blocks("JellyBlock")},
                         {{With(Board(8, 8, ">"), {{0, 7, ">J"}, {3, 7, ">J"}, {4, 7, ">J"}, {7, 7, ">J"}, {3, 3, ">J"}})}}));

  // 15: a ring of sugar against the clock.
  levels.push_back(Time(80, 5, {Blocks("SugarSquare")},
                        {{{"v v v v v v v v", "v vG vG vG vG vG vG v", "v vG v v v v vG v", "v vG v v v v vG v",
                           "v vG v v v v vG v", "v vG v v v v vG v", "v vG vG vG vG vG vG v", "v v v v v v v v"}}}));

  // 16: thriving blocks grow when left alone.
  levels.push_back(Moves(26, 5, {Collect(1, 20), Collect(2, 20)},
                         {{With(Board(8, 8), {{5, 2, "vT"}, {5, 5, "vT"}})}}));

  // 17: spirals among solid blocks.
  levels.push_back(Moves(26, 5, {Blocks("SolidBlock")},
                         {{With(Board(8, 8), {{3, 1, "vP"}, {3, 6, "vP"}, {4, 3, "vS"}, {4, 4, "vS"}, {5, 3, "vS"},
                                              {5, 4, "vS"}, {6, 1, "vP"}, {6, 6, "vP"}})}}));

  // 18: big blocks.
  levels.push_back(Moves(27, 5, {Collect(3, 22)},
                         {{With(Board(8, 8), {{3, 1, "vB"}, {3, 2, "vb"}, {4, 1, "vb"}, {4, 2, "vb"}, {3, 5, "vB"},
                                              {3, 6, "vb"}, {4, 5, "vb"}, {4, 6, "vb"}})}}));

  // 19: undestroyable corners; their flow points off the board so nothing depends on them.
  levels.push_back(Moves(27, 5, {Collect(0, 22)},
                         {{With(Board(8, 8), {{0, 0, "<U"}, {0, 7, ">U"}, {7, 0, "vU"}, {7, 7, "vU"}})}}));

  // 20: a teleport carries the second column's items to the other half.
  levels.push_back(Moves(28, 5, {Collect(2, 25), Blocks("SolidBlock")},
                         {{.rows = With(Board(9, 9), {{0, 4, "#"}, {1, 4, "#"}, {2, 4, "#"}, {3, 4, "#"}, {4, 4, "#"},
                                                      {5, 4, "#"}, {6, 4, "#"}, {7, 4, "#"}, {8, 4, "#"},
                                                      {4, 2, "vS"}, {4, 6, "vS"}, {5, 7, "vS2"}}),
                           .teleports = {{{8, 1}, {0, 6}}}}}));

  // 21: two boards of solid blocks.
  levels.push_back(Moves(30, 5, {Blocks("SolidBlock")},
                         {{With(Board(7, 7), {{3, 1, "vS"}, {3, 3, "vS"}, {3, 5, "vS"}, {4, 2, "vS"}, {4, 4, "vS"}})},
                          {With(Board(7, 7), {{2, 0, "vS2"}, {2, 6, "vS2"}, {5, 2, "vS"}, {5, 3, "vS"}, {5, 4, "vS"}})}}));

  // 22: a diamond; enter points sit below the holes.
  levels.push_back(Moves(28, 5, {Blocks("JellyBlock")},
                         {{{"# # # v v # # #", "# # v v v v # #", "# v v vJ vJ v v #", "v v vJ v v vJ v v",
                            "v v vJ v v vJ v v", "# v v vJ vJ v v #", "# # v v v v # #", "# # # v v # # #"}}}));

  // 23: six colours against the clock.
  levels.push_back(Time(100, 6, {Collect(4, 20), Collect(5, 20)}, {{Board(8, 8)}}));

  // 24: two boards with their own ingredients.
  levels.push_back(Moves(46, 6, {Ingredients(5)},
                         {{With(Board(7, 7), {{0, 2, "v@I"}, {0, 5, "v@I"}})},
                          {With(Board(7, 7), {{0, 1, "v@i"}, {0, 3, "v@I"}, {0, 5, "v@i"}})}}));

  // 25: time bombs.
  levels.push_back(Tutorial(Moves(26, 5, {Collect(2, 20)},
                                  {{.rows = With(Board(8, 8), {{2, 2, "v@X0"}, {2, 5, "v@X1"}, {5, 3, "v@X3"}}),
                                    .bombTimer = 12}}),
                            5));

  // 26: marmalades from the start help spread jelly.
  {
    LevelRecipe recipe = Moves(29, 5, {Blocks("JellyBlock")},
                           {{With(Board(8, 8), {{7, 0, "vJ"}, {7, 7, "vJ"}, {0, 3, "vJ"}, {0, 4, "vJ"}, {4, 2, "vJ"},
                                                {4, 5, "vJ"}, {7, 3, "vJ"}, {7, 4, "vJ"}})}});
    recipe.marmalade = true;
    levels.push_back(recipe);
  }

  // 27: caged jelly.
  levels.push_back(Moves(31, 5, {Blocks("JellyBlock")},
                         {{With(Board(8, 8), {{3, 3, "vJW"}, {3, 4, "vJW"}, {4, 3, "vJW"}, {4, 4, "vJW"}, {6, 1, "vJ"},
                                              {7, 3, "vJ"}, {1, 4, "vJ"}, {6, 6, "vJ"}})}}));

  // 28: three boards: blocks, sugar, then both.
  levels.push_back(Moves(32, 5, {Blocks("SolidBlock"), Blocks("SugarSquare")},
                         {{With(Board(7, 7), {{3, 2, "vS"}, {3, 4, "vS"}, {5, 3, "vS2"}})},
                          {With(Board(7, 7), {{6, 1, "vG"}, {6, 2, "vG"}, {6, 4, "vG"}, {6, 5, "vG"}})},
                          {With(Board(7, 7), {{4, 1, "vS"}, {4, 5, "vS"}, {6, 3, "vG"}, {5, 3, "vG"}})}}));

  // 29: one long chain snaking through teleports.
  levels.push_back(Moves(28, 5, {Collect(1, 20)},
                         {{.rows = Board(6, 7, ">"),
                           .teleports = {{{0, 6}, {1, 0}}, {{1, 6}, {2, 0}}, {{2, 6}, {3, 0}}, {{3, 6}, {4, 0}},
                                         {{4, 6}, {5, 0}}}}}));

  // 30: a score to reach, with a multicolour preset.
  levels.push_back(Moves(25, 5, {Stars(2, true), Collect(3, 15)}, {{With(Board(8, 8), {{7, 4, "v@M"}})}}));

  // 31: big and double solid blocks among thriving ones.
  levels.push_back(Moves(28, 5, {Blocks("SolidBlock")},
                         {{With(Board(8, 8), {{2, 3, "vB"}, {2, 4, "vb"}, {3, 3, "vb"}, {3, 4, "vb"}, {5, 1, "vS2"},
                                              {5, 6, "vS2"}, {6, 3, "vT"}, {6, 4, "vS"}})}}));

  // 32: ingredients rise to the top.
  levels.push_back(Moves(28, 5, {Ingredients(3), Collect(4, 15)}, {{Board(8, 8, "^")}}));

  // 33: jelly against the clock, six colours.
  levels.push_back(Time(70, 6, {Blocks("JellyBlock")},
                        {{With(Board(8, 8), {{3, 3, "vJ"}, {3, 4, "vJ"}, {4, 3, "vJ"}, {4, 4, "vJ"}})}}));

  // 34: two boards, each with a teleport.
  levels.push_back(Moves(30, 6, {Blocks("SolidBlock")},
                         {{.rows = With(Board(8, 7), {{0, 3, "#"}, {1, 3, "#"}, {2, 3, "#"}, {3, 3, "#"}, {4, 3, "#"},
                                                      {5, 3, "#"}, {6, 3, "#"}, {7, 3, "#"}, {3, 5, "vS"}, {4, 1, "vS"}}),
                           .teleports = {{{7, 0}, {0, 6}}}},
                          {.rows = With(Board(8, 8), {{5, 2, "vS2"}, {5, 5, "vS2"}, {7, 0, "v"}}),
                           .teleports = {{{7, 7}, {3, 0}}}}}));

  // 35: spirals among sugar.
  levels.push_back(Moves(28, 6, {Blocks("SugarSquare")},
                         {{With(Board(8, 8), {{6, 1, "vG"}, {6, 2, "vP"}, {6, 3, "vG"}, {6, 4, "vG"}, {6, 5, "vP"},
                                              {6, 6, "vG"}, {7, 0, "vG"}, {7, 7, "vG"}})}}));

  // 36: a funnel: both sides flow into the middle column.
  levels.push_back(Moves(30, 6, {Collect(0, 20), Collect(5, 20)},
                         {{Fill(9, 1, "> > > > v < < < <")}}));

  // 37: preset items and triple solid blocks.
  levels.push_back(Moves(28, 6, {Blocks("SolidBlock")},
                         {{With(Board(8, 8), {{3, 2, "vS3"}, {3, 5, "vS3"}, {6, 1, "v@0"}, {6, 2, "v@1"}, {6, 3, "v@0"},
                                              {7, 1, "v@2"}, {7, 2, "v@0"}, {7, 3, "v@2"}})}}));

  // 38: undestroyable sides, big blocks and wire.
  levels.push_back(Moves(30, 6, {Collect(2, 24)},
                         {{With(Board(9, 8), {{0, 0, "<U"}, {0, 7, ">U"}, {3, 2, "vB"}, {3, 3, "vb"}, {4, 2, "vb"},
                                              {4, 3, "vb"}, {6, 5, "vW"}, {6, 6, "vW"}, {8, 0, "vU"}, {8, 7, "vU"}})}}));

  // 39: jelly, thriving blocks and time bombs.
  levels.push_back(Moves(30, 6, {Blocks("JellyBlock")},
                         {{.rows = With(Board(9, 9), {{8, 0, "vJ"}, {8, 8, "vJ"}, {4, 4, "vJ"}, {2, 2, "vT"}, {2, 6, "vT"},
                                                      {6, 3, "v@X1"}, {6, 5, "v@X4"}}),
                           .bombTimer = 15}}));

  // 40: the finale: two boards with teleports, blocks and cages.
  levels.push_back(Moves(32, 6, {Blocks("SolidBlock")},
                         {{.rows = With(Board(8, 7), {{0, 3, "#"}, {1, 3, "#"}, {2, 3, "#"}, {3, 3, "#"}, {4, 3, "#"},
                                                      {5, 3, "#"}, {6, 3, "#"}, {7, 3, "#"}, {3, 1, "vS2"}, {4, 5, "vS"},
                                                      {7, 2, "vW"}, {7, 4, "vW"}}),
                           .teleports = {{{7, 1}, {0, 5}}}},
                          {.rows = With(Board(8, 8), {{3, 2, "vS"}, {3, 5, "vS"}, {5, 3, "vW"}, {5, 4, "vS2"}}),
                           .teleports = {}}}));
  return levels;
}
