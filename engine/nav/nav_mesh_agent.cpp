/*
 * Plans a path over the NavMeshArea and moves the object along it frame by frame. SetDestination
 * turns the area's flat path into corners at the object's height; Update then picks a speed,
 * spends that frame's travel on the corners ahead and turns the object. Corners are removed as
 * they are reached, so the list holds only what is left. ResetPath ends a walk from every side:
 * arrival, failure, warping or disabling.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_area.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float ARRIVED = 1e-4f;

// The area works on the ground plane, so world z becomes the 2D y.
Vector2 Flat(const Vector3& p) { return {p.x, p.z}; }

float PathLength(const Vector3& from, const std::vector<Vector3>& corners) {
  float length = 0;
  Vector3 at = from;
  for (const Vector3& c : corners) {
    length += glm::length(c - at);
    at = c;
  }
  return length;
}

}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& target) {
  const NavMeshArea& area = NavMeshArea::Current();
  const Vector3 here = transform()->position();
  const auto goal = area.NearestWalkable(Flat(target));
  const auto start = area.NearestWalkable(Flat(here));
  const auto path = goal && start ? area.FindPath(*start, *goal) : std::nullopt;
  if (!path) {
    ResetPath();
    return false;
  }
  destination_ = {goal->x, here.y, goal->y};
  corners_.clear();
  // An agent standing off the ground first walks to the nearest walkable point, where the planned
  // path starts.
  if (glm::length(*start - Flat(here)) > ARRIVED) corners_.push_back({start->x, here.y, start->y});
  for (const Vector2& c : *path) corners_.push_back({c.x, here.y, c.y});
  remaining_ = PathLength(here, corners_);
  has_path_ = true;
  return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  const auto spot = NavMeshArea::Current().NearestWalkable(Flat(position));
  if (!spot) return false;
  // Reset only once a spot is known, so a failed warp leaves the current path running.
  ResetPath();
  transform()->SetPosition({spot->x, position.y, spot->y});
  remaining_ = 0;
  return true;
}

// Leaves destination_ and remaining_ alone, so the last distance can still be read after arrival.
void NavMeshAgent::ResetPath() {
  corners_.clear();
  has_path_ = false;
  current_speed_ = 0;
  velocity_ = {0, 0, 0};
}

void NavMeshAgent::TurnToward(const Vector3& direction, float dt) {
  const Vector3 flat{direction.x, 0, direction.z};
  // Also covers a zero heading, from which no rotation could be built.
  if (glm::length(flat) < 1e-6f || angularSpeed <= 0) return;
  const Quaternion current = transform()->rotation();
  const Quaternion target = Quat::LookRotation(flat);
  const float angle = Quat::Angle(current, target);
  const float step = angularSpeed * dt;
  // At 120 degrees per second and a dt of 0.02 the step is 2.4 degrees. A smaller angle snaps to
  // the target, which also avoids dividing by a zero angle.
  transform()->SetRotation(angle <= step ? target : Quat::Slerp(current, target, step / angle));
}

void NavMeshAgent::Update() {
  if (!has_path_) return;
  const float dt = Time::deltaTime();
  // The speed drops to zero at once, so the agent accelerates from rest when released.
  if (isStopped) {
    current_speed_ = 0;
    velocity_ = {0, 0, 0};
    return;
  }
  if (dt <= 0) return;

  Vector3 here = transform()->position();
  remaining_ = PathLength(here, corners_);
  const float toGo = remaining_ - stoppingDistance;
  if (toGo <= ARRIVED) {
    ResetPath();
    return;
  }

  // The fastest speed from which the agent can still brake in time.
  const float braking = acceleration > 0 ? std::sqrt(2 * acceleration * toGo) : speed;
  // From v² = 2 * a * d: with acceleration 8 and 0.25 units to go, at most sqrt(4) = 2 units per
  // second.
  const float wanted = std::max(0.0f, std::min(speed, braking));
  if (acceleration > 0) {
    const float change = acceleration * dt;
    current_speed_ = std::clamp(wanted, current_speed_ - change, current_speed_ + change);
  } else {
    current_speed_ = wanted;
  }

  // Capped so a long frame cannot overrun the stopping distance.
  float travel = std::min(current_speed_ * dt, toGo);
  Vector3 heading{0, 0, 0};
  // Travel left over at a corner carries into the next leg: 1 unit over legs of 0.4 and 2 ends 0.6
  // into the second.
  while (travel > 0 && !corners_.empty()) {
    Vector3 leg = corners_.front() - here;
    leg.y = 0;
    const float legLength = glm::length(leg);
    if (legLength <= travel) {
      here = {corners_.front().x, here.y, corners_.front().z};
      travel -= legLength;
      // A corner at the current spot is dropped without changing the heading, which avoids a
      // division by zero.
      if (legLength > 0) heading = leg / legLength;
      corners_.erase(corners_.begin());
    } else {
      heading = leg / legLength;
      here += heading * travel;
      travel = 0;
    }
  }
  transform()->SetPosition(here);
  remaining_ = PathLength(here, corners_);
  velocity_ = heading * current_speed_;
  TurnToward(heading, dt);
  if (corners_.empty() || remaining_ - stoppingDistance <= ARRIVED) ResetPath();
}

}  // namespace engine
