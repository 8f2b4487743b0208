#include "engine/time/random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

constexpr std::uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;
// Any odd increment selects a stream; this is the one of the generator's published
// examples, which the tests use as a known answer.
constexpr std::uint64_t PCG_INCREMENT = (54ULL << 1) | 1;

constexpr std::uint32_t FLOAT_STEPS = (1u << 24) - 1;

std::uint64_t StartSeed() {
  try {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
  } catch (const std::exception&) {
    // No entropy source on this machine: the time still varies from run to run.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
}

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
  state_ = 0;
  NextBits();
  state_ += seed;
  NextBits();
}

std::uint32_t RandomSource::NextBits() {
  std::uint64_t old = state_;
  state_ = old * PCG_MULTIPLIER + PCG_INCREMENT;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  auto rot = static_cast<std::uint32_t>(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float RandomSource::FloatFromBits(std::uint32_t bits, float lo, float hi) {
  // The top 24 bits, so that both 0 and 1 are reached and every step is exact in a float.
  double t = static_cast<double>(bits >> 8) / FLOAT_STEPS;
  // Weighted ends rather than lo + (hi - lo) * t: the ends come out exactly and
  // hi - lo cannot overflow.
  auto v = static_cast<float>(static_cast<double>(lo) * (1 - t) + static_cast<double>(hi) * t);
  float min = lo < hi ? lo : hi;
  float max = lo < hi ? hi : lo;
  return v < min ? min : (v > max ? max : v);
}

std::optional<std::uint32_t> RandomSource::IndexFromBits(std::uint32_t bits, std::uint32_t count) {
  // Multiply-shift maps 2^32 inputs onto count outputs; rejecting the low products below
  // 2^32 mod count leaves each output exactly the same number of inputs.
  std::uint64_t product = static_cast<std::uint64_t>(bits) * count;
  auto low = static_cast<std::uint32_t>(product);
  if (low < count) {
    std::uint32_t threshold = (0u - count) % count;
    if (low < threshold) return std::nullopt;
  }
  return static_cast<std::uint32_t>(product >> 32);
}

std::uint32_t RandomSource::Index(std::uint32_t count) {
  for (;;) {
    if (auto index = IndexFromBits(NextBits(), count)) return *index;
  }
}

int RandomSource::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(static_cast<std::int64_t>(lo) + Index(span));
}

float RandomSource::Range(float lo, float hi) { return FloatFromBits(NextBits(), lo, hi); }

float RandomSource::value() { return FloatFromBits(NextBits(), 0.0f, 1.0f); }

std::size_t RandomSource::Pick(std::size_t count) {
  if (count == 0) return 0;
  return Index(count > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(count));
}

RandomSource& Random::Source() {
  static RandomSource source{StartSeed()};
  return source;
}

void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
int Random::Range(int lo, int hi) { return Source().Range(lo, hi); }
float Random::Range(float lo, float hi) { return Source().Range(lo, hi); }
float Random::value() { return Source().value(); }
std::size_t Random::Pick(std::size_t count) { return Source().Pick(count); }

}  // namespace engine
