#pragma once
// The chain's rules as plain functions: the trail the head leaves, where the other balls
// lie along it, the trail left once the head is lost, the sideways speed of a drag, when a
// contact with a block is a hit, and when the score pays the baby.
#include <vector>

#include "engine/core/math.h"

namespace game::runner::chain_rules {

// Makes point 0 the head's position and fixes a new point once the head is `resolution`
// from point 1; a one-point trail gets a copy of it.
void AdvanceTrail(std::vector<engine::Vector3>& trail, const engine::Vector3& head, float resolution);

// Where `count` balls behind the head lie: `spacing` apart along the trail from point 0;
// balls the trail is too short for wait at its last point. The trail keeps only the
// points up to the end of the last segment walked (at least two).
std::vector<engine::Vector3> LayBalls(std::vector<engine::Vector3>& trail, int count, float spacing);

// After the head at `oldHead` is lost and the ball at `newHead` leads: drops the trail
// points ahead of the new head, so the first point left is the last one still ahead of
// it or level with it.
void TrimTrailAhead(std::vector<engine::Vector3>& trail, const engine::Vector3& oldHead,
                    const engine::Vector3& newHead);

// Sideways speed for a pointer that moved `dx` world units since the last physics step:
// `dragSpeed` x dx, truncated towards zero, clamped to [minSpeed, maxSpeed].
int HorizontalSpeed(float dx, float dragSpeed, int minSpeed, int maxSpeed);

// A contact normal, as the block hears it, that meets the block's underside.
bool MeetsUnderside(const engine::Vector3& normal);

struct BlockContact {
  engine::Vector3 normal{0, 0, 0};
  bool taggedBall = false;
  // The other object carries a Ball that is the chain's head.
  bool isHead = false;
  bool pauseRunning = false;
};
// Whether a block's contact costs the chain its head.
bool IsHit(const BlockContact& contact);

// Points at which the baby is paid.
inline constexpr int MAX_SCORE_FOR_COIN = 30;
bool PaysAt(int score);

}  // namespace game::runner::chain_rules
