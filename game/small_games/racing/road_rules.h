#pragma once
// The road generator's rules as plain functions: where scenery stands, which lane spot a
// traffic car or a piece of gold takes, which tiles get a lamp, how much gold the pool
// gains. Draws come from the given source so that a seed replays a road.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/random.h"

namespace game::road_rules {

// The six scenery spots of a tile from its inner left and right anchors, in fill order.
std::array<engine::Vector3, 6> ScenerySpots(const engine::Vector3& left, const engine::Vector3& right);

// A spot drawn uniformly among those whose x differs from the last car's x, so that two
// consecutive cars never share a lane; none when no spot qualifies (the tile gets no car).
std::optional<std::size_t> PickCarSpot(const std::vector<engine::Vector3>& spots, float previousCarX,
                                       engine::RandomSource& random);

// A spot drawn uniformly among those other than the car's; none when no spot qualifies.
std::optional<std::size_t> PickGoldSpot(const std::vector<engine::Vector3>& spots,
                                        const engine::Vector3& previousCarPos, engine::RandomSource& random);

// The lamp of the next created tile: counts the tile and returns -1 (left), +1 (right) or
// 0 (none). Every third tile gets one, the sides alternating, the first on the left.
int NextLampSide(float& lampCounter, int& turn);

// Pieces to add to a gold pool holding `inPool` so that it holds `cap`.
int GoldToAdd(int inPool, int cap);

}  // namespace game::road_rules
