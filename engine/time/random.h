#pragma once
// Seedable random numbers that are the same on every compiler and standard library:
// the generator is PCG32 (64-bit state, one fixed stream) and the mappings to ints and
// floats are our own, so a seed replays the same game everywhere.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);

  // In [lo, hi); lo when hi <= lo. Every value is equally likely.
  int Range(int lo, int hi);
  // In [lo, hi], both ends included (either order of the ends).
  float Range(float lo, float hi);
  // In [0, 1], both ends included.
  float value();
  // An index in [0, count); 0 when count is 0, so check for an empty list first.
  // Counts above 2^32 - 1 pick among the first 2^32 - 1.
  std::size_t Pick(std::size_t count);

  // The generator's raw 32-bit output.
  std::uint32_t NextBits();

  // The mappings from raw output, public so their extremes can be checked directly.
  // One of 2^24 evenly spaced points from lo to hi, both ends included.
  static float FloatFromBits(std::uint32_t bits, float lo, float hi);
  // An index in [0, count) for count >= 1, or empty when these bits must be rejected and
  // a new draw taken (that keeps every index equally likely).
  static std::optional<std::uint32_t> IndexFromBits(std::uint32_t bits, std::uint32_t count);

 private:
  std::uint32_t Index(std::uint32_t count);

  std::uint64_t state_ = 0;
};

// The process-wide source. Seeded from the system at start; tests and replays seed it
// with InitState. Main thread only.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  static int Range(int lo, int hi);
  static float Range(float lo, float hi);
  static float value();
  static std::size_t Pick(std::size_t count);
  // For code that takes a source to draw from.
  static RandomSource& Source();
};

}  // namespace engine
