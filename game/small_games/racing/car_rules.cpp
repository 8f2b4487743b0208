/*
 * Works out lanes, swipe results, fatal hits and swerves from the arguments alone and keeps no
 * state. LaneAfterTurn builds on NearestLane and returns an absolute x, while ChooseLaneChange
 * returns an offset to add to the car's x. The swerve looks at the world only through the ray
 * callback: first the sides beside the car, then, in TrySide, the space around the target point.
 */
#include "game/small_games/racing/car_rules.h"

#include <cmath>

#include "engine/time/mathf.h"

namespace game::car_rules {
namespace {

constexpr float SIDE_RAY = 4;
constexpr float TARGET_RAY = 10;
const engine::Vector3 RAY_LIFT{0, 0.5f, 0};

// The move to the side `sign` (+1 right, -1 left) when nothing lies near its target point.
float TrySide(const engine::Vector3& origin, float sign, const RayHit& ray) {
  const engine::Vector3 target = origin + engine::Vector3{sign * LANE_WIDTH, 0, 0};
  // Probes 10 units both ways along the road, so a car coming up from behind blocks the move too.
  if (ray(target, engine::Vec3::forward, TARGET_RAY) || ray(target, engine::Vec3::back, TARGET_RAY)) return 0;
  return sign * LANE_WIDTH;
}

}  // namespace

float NearestLane(float x) {
  // With x = 5, 1.25 rounds to 1 and gives lane 4; x = 11 gives 12, which the clamp brings back to
  // 8.
  const float lane = engine::Mathf::Round(x / LANE_WIDTH) * LANE_WIDTH;
  return engine::Mathf::Clamp(lane, -EDGE_LANE, EDGE_LANE);
}

std::optional<float> LaneAfterTurn(float x, int direction) {
  const float end = NearestLane(x) + static_cast<float>(direction) * LANE_WIDTH;
  if (std::fabs(end) > EDGE_LANE) return std::nullopt;
  return end;
}

SwipeAction ActionForRelease(float xDistance, float yDistance, float pressX, float horizontalThreshold,
                             float verticalThreshold) {
  SwipeAction action;
  if (pressX == 0) return action;
  action.boost = std::fabs(yDistance) >= verticalThreshold;
  // The distance is press minus release, so a swipe to the right is negative and gives +1. A
  // diagonal swipe can boost and turn at once.
  if (std::fabs(xDistance) > horizontalThreshold) action.turn = xDistance < 0 ? 1 : -1;
  return action;
}

bool IsFatalHit(float healthAfterHit, float currentSpeed, float playerSpeed) {
  return healthAfterHit <= 0 || currentSpeed >= playerSpeed;
}

float ChooseLaneChange(const engine::Vector3& position, float v, const RayHit& ray) {
  // Rounded to whole units so that a car at 7.6 still counts as being in the edge lane 8 and is
  // not sent off the road.
  const float lane = engine::Mathf::Round(position.x);
  const engine::Vector3 origin = position + RAY_LIFT;
  if (lane <= -EDGE_LANE) return ray(origin, engine::Vec3::right, SIDE_RAY) ? 0 : TrySide(origin, 1, ray);
  if (lane >= EDGE_LANE) return ray(origin, engine::Vec3::left, SIDE_RAY) ? 0 : TrySide(origin, -1, ray);
  const bool right = ray(origin, engine::Vec3::right, SIDE_RAY);
  const bool left = ray(origin, engine::Vec3::left, SIDE_RAY);
  if (right && left) return 0;
  if (right) return TrySide(origin, -1, ray);
  if (left) return TrySide(origin, 1, ray);
  return v > 0.5f ? TrySide(origin, -1, ray) : TrySide(origin, 1, ray);
}

}  // namespace game::car_rules
