/*
 * Checks the seedable generator RandomSource and the static Random facade over one shared
 * instance. The raw 32 bits are pinned to a known sequence, and the mappings from bits to an index
 * or a float are then tested directly at extreme inputs, which random draws would rarely reach.
 * Drawing tests cover range, spread and repeatability. Equal seeds match only while the draws are
 * made in the same order.
 */
#include "engine/time/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The generator's published reference output for seed 42 on stream 54: if this holds,
// every build replays the same numbers.
TEST(RandomSourceTest, GeneratorMatchesTheReferenceSequence) {
  RandomSource source(42);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t bits : expected) EXPECT_EQ(source.NextBits(), bits);
}

// Mixes the four kinds of draw, so a change in how many bits any of them uses shifts everything
// after it. The integers are small enough for a float to hold exactly.
std::vector<float> Draws(RandomSource& source) {
  std::vector<float> out;
  for (int i = 0; i < 200; ++i) {
    out.push_back(static_cast<float>(source.Range(-1000, 1000)));
    out.push_back(source.Range(-2.5f, 7.5f));
    out.push_back(source.value());
    out.push_back(static_cast<float>(source.Pick(17)));
  }
  return out;
}

TEST(RandomSourceTest, SameSeedGivesTheSameSequence) {
  RandomSource a(1234), b(1234), other(1235);
  std::vector<float> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  EXPECT_NE(first, Draws(other));
  // The source has already been used, so this shows that Seed restarts the sequence completely.
  a.Seed(1234);
  EXPECT_EQ(Draws(a), first);
}

TEST(RandomSourceTest, IntRangeStaysInsideAndNeverReturnsTheUpperBound) {
  struct Case {
    int lo, hi;
  };
  const Case cases[] = {{0, 1}, {0, 2}, {-5, 5}, {10, 13}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX},
                        {INT_MIN, INT_MAX}, {-1, 0}};
  RandomSource source(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << ")");
    // Widened before subtracting, because INT_MAX - INT_MIN overflows an int.
    std::int64_t span = static_cast<std::int64_t>(c.hi) - c.lo;
    // Only ranges of up to 16 values are checked for full coverage; for wider ones the vector
    // stays empty and the check is skipped.
    std::vector<bool> seen(span <= 16 ? span : 0, false);
    for (int i = 0; i < 5000; ++i) {
      int v = source.Range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      if (!seen.empty()) seen[v - c.lo] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
  }
}

TEST(RandomSourceTest, EmptyIntRangeGivesLo) {
  RandomSource source(7);
  EXPECT_EQ(source.Range(5, 5), 5);
  // A reversed range counts as empty and gives the first argument; the bounds are not swapped.
  EXPECT_EQ(source.Range(5, -3), 5);
  EXPECT_EQ(source.Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(source.Pick(0), 0u);
  EXPECT_EQ(source.Pick(1), 0u);
}

TEST(RandomSourceTest, IntRangeIsEvenlySpread) {
  RandomSource source(99);
  int counts[6] = {};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[source.Range(0, 6)];
  // Each face is expected 10000 times, give or take 500. The fixed seed makes the outcome the same
  // on each run.
  for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
}

TEST(RandomSourceTest, IndexMappingOfExtremeBitsStaysBelowCount) {
  // The index is the high half of bits times count: for 6, the largest bits give just under 6 *
  // 2^32, so the index is 5.
  const std::uint32_t counts[] = {1, 2, 3, 6, 7, 1000, 1u << 31, (1u << 31) + 1, UINT32_MAX};
  const std::uint32_t bits[] = {0, 1, 2, 0x7fffffff, 0x80000000, UINT32_MAX - 1, UINT32_MAX};
  for (std::uint32_t count : counts) {
    SCOPED_TRACE(count);
    // The largest output lands on the last index, never on count itself.
    EXPECT_EQ(RandomSource::IndexFromBits(UINT32_MAX, count), count - 1);
    for (std::uint32_t b : bits) {
      auto index = RandomSource::IndexFromBits(b, count);
      // An empty result means these bits were rejected, which is allowed for counts that do not
      // divide 2^32 evenly.
      if (index) {
        EXPECT_LT(*index, count);
      }
    }
  }
  // The low half of the product is 0, below 2^32 mod 6 = 4, so it is refused; keeping it would
  // favour some indices.
  EXPECT_EQ(RandomSource::IndexFromBits(0, 6), std::nullopt) << "2^32 mod 6 low products are rejected";
  EXPECT_EQ(RandomSource::IndexFromBits(0, 4), 0u) << "a power of two needs no rejection";
}

TEST(RandomSourceTest, FloatMappingReachesBothEndsExactly) {
  struct Case {
    float lo, hi;
  };
  // The bounds may be reversed or equal. Between -FLT_MAX and FLT_MAX the difference overflows a
  // float, so the mapping cannot simply scale hi - lo.
  const Case cases[] = {{0, 1}, {0.1f, 0.7f}, {-3, 5}, {5, -3}, {-FLT_MAX, FLT_MAX}, {FLT_MAX, FLT_MAX}, {1, 1},
                        {1e-30f, 2e-30f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << "]");
    EXPECT_EQ(RandomSource::FloatFromBits(0, c.lo, c.hi), c.lo);
    EXPECT_EQ(RandomSource::FloatFromBits(0xff, c.lo, c.hi), c.lo) << "the low 8 bits are not used";
    EXPECT_EQ(RandomSource::FloatFromBits(UINT32_MAX, c.lo, c.hi), c.hi);
    float min = c.lo < c.hi ? c.lo : c.hi;
    float max = c.lo < c.hi ? c.hi : c.lo;
    for (std::uint32_t b : {0x100u, 0x7fffffffu, 0x80000000u, UINT32_MAX - 0x100u}) {
      float v = RandomSource::FloatFromBits(b, c.lo, c.hi);
      EXPECT_GE(v, min);
      EXPECT_LE(v, max);
    }
  }
  // With both ends included, the upper 24 bits give 8388608 / 16777215, slightly over a half,
  // hence the tolerant comparison.
  EXPECT_FLOAT_EQ(RandomSource::FloatFromBits(0x80000000u, 0, 1), 0.5f);
}

TEST(RandomSourceTest, FloatDrawsStayInsideTheRange) {
  RandomSource source(3);
  for (int i = 0; i < 10000; ++i) {
    float v = source.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    float r = source.Range(0.1f, 0.7f);
    ASSERT_GE(r, 0.1f);
    ASSERT_LE(r, 0.7f);
  }
}

TEST(RandomTest, FacadeDrawsFromOneSeedableSource) {
  Random::InitState(2024);
  // Both sources must make the same calls in the same order, or they drift apart.
  RandomSource reference(2024);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Random::Range(0, 100), reference.Range(0, 100));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::value(), reference.value());
    EXPECT_EQ(Random::Pick(9), reference.Pick(9));
  }
  EXPECT_EQ(&Random::Source(), &Random::Source());
  Random::InitState(2024);
  // Reseeding rewinds the shared source after the draws above, so its next bits are the first of
  // that seed.
  EXPECT_EQ(Random::Source().NextBits(), RandomSource(2024).NextBits());
}

}  // namespace
}  // namespace engine
