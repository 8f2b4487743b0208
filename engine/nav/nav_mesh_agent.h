#pragma once
// Walks its object over the NavMeshArea toward a destination, in its Update and by
// scaled time, keeping the object's height. It speeds up and brakes within
// `acceleration`, stops `stoppingDistance` short of the end, and turns toward where it
// goes at `angularSpeed`.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;          // units per second
  float angularSpeed = 120;    // degrees per second
  float acceleration = 8;      // units per second²; 0 or less: full speed at once
  float stoppingDistance = 0;  // units
  // Holds the agent where it is; the path is kept for when it is cleared.
  bool isStopped = false;

  // Plans a way to `target` (to the nearest walkable point when it lies off the ground).
  // False, with the agent stopped and its path cleared, when no way leads there.
  bool SetDestination(const Vector3& target);
  const Vector3& destination() const { return destination_; }
  // Along the path; 0 before any path was planned.
  float remainingDistance() const { return remaining_; }
  const Vector3& velocity() const { return velocity_; }
  // Puts the object at `position` (the nearest walkable point) and clears the path.
  // False when no ground is walkable; the object then stays.
  bool Warp(const Vector3& position);
  void ResetPath();
  bool hasPath() const { return has_path_; }
  // Paths are planned at once.
  bool pathPending() const { return false; }
  const std::vector<Vector3>& pathCorners() const { return corners_; }

  void Update() override;
  void OnDisable() override { ResetPath(); }

 private:
  void TurnToward(const Vector3& direction, float dt);

  Vector3 destination_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  std::vector<Vector3> corners_;  // still ahead, the destination last
  float remaining_ = 0;
  float current_speed_ = 0;
  bool has_path_ = false;
};

}  // namespace engine
