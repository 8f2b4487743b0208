/*
 * Draws from seeded random numbers to check that NextRandomIndex and NextRandom favour the front
 * of a list.
 */
#include "game/match3_core/linq_utils.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/time/random.h"

namespace {

TEST(NextRandom, ShortListsAlwaysGiveTheFirst) {
  engine::Random::InitState(7);
  for (std::size_t n = 1; n <= 3; ++n)
    for (int i = 0; i < 50; ++i) EXPECT_EQ(NextRandomIndex(n), 0u) << n;
}

TEST(NextRandom, FourGiveTheFirstTwiceInThreeAndNeverTheLastTwo) {
  engine::Random::InitState(11);
  std::map<std::size_t, int> seen;
  const int DRAWS = 3000;
  for (int i = 0; i < DRAWS; ++i) ++seen[NextRandomIndex(4)];
  // Checked before the reads below, because operator[] would add a missing index to the map.
  EXPECT_EQ(seen.size(), 2u);
  // Of 3000 draws about 2000 should give index 0 and 1000 index 1, each within 150.
  EXPECT_NEAR(seen[0], DRAWS * 2 / 3, DRAWS / 20);
  EXPECT_NEAR(seen[1], DRAWS / 3, DRAWS / 20);
  const std::vector<char> items{'a', 'b', 'c', 'd'};
  const char picked = NextRandom(items);
  EXPECT_TRUE(picked == 'a' || picked == 'b');
}

}  // namespace
