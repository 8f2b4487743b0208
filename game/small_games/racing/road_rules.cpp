/*
 * Holds the road generator's choices without touching the scene: the caller keeps the state and
 * passes it in. The two spot pickers first gather the allowed indices and then draw once, so no
 * draw is repeated.
 */
#include "game/small_games/racing/road_rules.h"

#include <algorithm>
#include <cmath>

namespace game::road_rules {
namespace {

std::optional<std::size_t> PickAmong(const std::vector<std::size_t>& candidates, engine::RandomSource& random) {
  if (candidates.empty()) return std::nullopt;
  return candidates[random.Pick(candidates.size())];
}

}  // namespace

std::array<engine::Vector3, 6> ScenerySpots(const engine::Vector3& left, const engine::Vector3& right) {
  const engine::Vector3 step{10, 0, 0};
  // With anchors at x = -15 and 15 this gives -15, -25, -35, 15, 25, 35.
  return {left, left - step, left - 2.0f * step, right, right + step, right + 2.0f * step};
}

std::optional<std::size_t> PickCarSpot(const std::vector<engine::Vector3>& spots, float previousCarX,
                                       engine::RandomSource& random) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < spots.size(); ++i)
    if (spots[i].x != previousCarX) candidates.push_back(i);
  return PickAmong(candidates, random);
}

std::optional<std::size_t> PickGoldSpot(const std::vector<engine::Vector3>& spots,
                                        const engine::Vector3& previousCarPos, engine::RandomSource& random) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const engine::Vector3 d = spots[i] - previousCarPos;
    // Squared distance: a spot within about 0.00001 of the car counts as the car's own.
    if (glm::dot(d, d) >= 1e-10f) candidates.push_back(i);
  }
  return PickAmong(candidates, random);
}

int NextLampSide(float& lampCounter, int& turn) {
  lampCounter += 1;
  if (std::fmod(lampCounter, 3.0f) != 0) return 0;
  // Flipped before use, so turn must start at 1 for the first lamp to be on the left: tile 3 gives
  // -1, tile 6 gives 1.
  turn = -turn;
  return turn < 0 ? -1 : 1;
}

// A pool of 12 with a cap of 20 gains 8; one already over the cap gains 0 and is not trimmed.
int GoldToAdd(int inPool, int cap) { return std::max(0, cap - inPool); }

}  // namespace game::road_rules
