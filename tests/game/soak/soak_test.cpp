// Random play over every game. The length and the seed come from the environment, so the
// long form and a replay of a failing seed run the same test:
//   BIMBLY_SOAK_FRAMES=1000000 BIMBLY_SOAK_SEED=7 build/test/tests/game_tests --gtest_filter='Soak*'
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "soak.h"

namespace game::testing {
namespace {

long FromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  long n = std::strtol(value, &end, 10);
  return *end == '\0' && n >= 0 ? n : fallback;
}

TEST(SoakTest, RandomPlayOverEveryGameLosesNothing) {
  SoakOptions options;
  options.frames = FromEnvironment("BIMBLY_SOAK_FRAMES", 50000);
  options.seed = static_cast<unsigned>(FromEnvironment("BIMBLY_SOAK_SEED", 20261227));
  Soak soak(options);
  soak.Run();

  std::printf("soak: seed %u, %ld frames, %d restarts\n", options.seed, soak.framesPlayed(), soak.restarts());
  for (const auto& [game, v] : soak.visits())
    std::printf("  %-32s %3d visits, objects %ld -> %ld, heap %ld -> %ld KiB\n", game.c_str(), v.visits,
                v.firstObjects, v.lastObjects, v.firstHeap / 1024, v.lastHeap / 1024);
  for (const std::string& f : soak.faults()) ADD_FAILURE() << f;
  EXPECT_GT(soak.visits().size(), 0u);
  // Coming home from a game the last time leaves no more behind than the second time did.
  for (const auto& [game, v] : soak.visits()) {
    if (v.measured < 3) continue;
    EXPECT_LE(v.lastObjects - v.firstObjects, 100) << game << ": objects pile up per visit (seed " << options.seed << ")";
    EXPECT_LE(v.lastHeap - v.firstHeap, 256L << 10) << game << ": the heap grows per visit (seed " << options.seed << ")";
  }
}

}  // namespace
}  // namespace game::testing
