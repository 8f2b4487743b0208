/*
 * Picks a random index for a list, giving 0 for one item or none.
 */
#include "game/match3_core/linq_utils.h"

#include "engine/time/random.h"

std::size_t NextRandomIndex(std::size_t count) {
  if (count <= 1) return 0;
  const int k = engine::Random::Range(0, static_cast<int>(count) - 1);
  return k == 0 ? 0 : static_cast<std::size_t>(k - 1);
}
