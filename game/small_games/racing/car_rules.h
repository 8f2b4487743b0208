#pragma once
// The driving rules of the racing cars as plain functions: lanes, what a swipe does, when a
// hit is fatal, and which way a traffic car swerves around what is ahead of it.
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace game::car_rules {

inline constexpr float LANE_WIDTH = 4;
inline constexpr float EDGE_LANE = 8;

// The lane nearest to x: a multiple of 4 within -8..8.
float NearestLane(float x);
// The lane one step to the right (direction +1) or left (-1) of the lane nearest to x;
// none beyond the edge lanes.
std::optional<float> LaneAfterTurn(float x, int direction);

// What one release of the pointer asks of the player's car. Distances are fractions of the
// screen (press minus release); a press at x = 0 is no press at all.
struct SwipeAction {
  bool boost = false;
  int turn = 0;  // +1 right, -1 left, 0 none
  bool operator==(const SwipeAction&) const = default;
};
SwipeAction ActionForRelease(float xDistance, float yDistance, float pressX, float horizontalThreshold,
                             float verticalThreshold);

// A hit ends the race when it used up the health or the car drove at cruising speed or more.
bool IsFatalHit(float healthAfterHit, float currentSpeed, float playerSpeed);

// Whether a ray from origin along direction hits something within length.
using RayHit = std::function<bool(const engine::Vector3& origin, const engine::Vector3& direction, float length)>;

// The sideways move (+4 right, -4 left, 0 stay) of a forward traffic car at `position` that
// has something ahead. `v` in [0, 1] picks a side when both are free (above 0.5: left).
float ChooseLaneChange(const engine::Vector3& position, float v, const RayHit& ray);

}  // namespace game::car_rules
