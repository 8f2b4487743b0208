/*
 * Draws random colours until one would not complete a line around the square.
 */
#include "game/match3_core/color_generator.h"

#include <set>

#include "engine/time/random.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/square_m3.h"

int ColorGenerator::GenColor(const SquareM3* square, int, int, bool) {
  const LevelData* level = LevelInPlay();
  const int n = level ? level->colorLimit : LevelData().colorLimit;
  if (n < 1) return 0;
  std::set<int> lining;
  for (int k = 0; k < n && square; ++k) {
    if (square->GetMatchColorAround(k) >= 2) lining.insert(k);
  }
  // Redraws only while at least two colours are free, so the loop can end: with n = 4, two lining
  // colours allow it and three don't.
  int k = engine::Random::Range(0, n);
  while (lining.count(k) && static_cast<int>(lining.size()) < n - 1) k = engine::Random::Range(0, n);
  return k;
}
