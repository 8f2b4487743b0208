/*
 * Works out the chain's geometry and scoring rules from plain values, with no scene access. The
 * trail is a list of points starting at the head: AdvanceTrail grows it at the front, LayBalls
 * measures along it and cuts the unused tail, and TrimTrailAhead drops the front when the lead
 * passes to another ball. The contact tests build on one another, IsHit using MeetsUnderside.
 */
#include "game/small_games/runner/chain_rules.h"

#include <algorithm>
#include <cmath>

namespace game::runner::chain_rules {

using engine::Vector3;

namespace {

constexpr float TINY_LENGTH = 0.00001f;

// A near-zero vector gives a zero direction instead of a division by almost nothing.
Vector3 DirectionOf(const Vector3& v, float length) { return length > TINY_LENGTH ? v / length : Vector3{0, 0, 0}; }

}  // namespace

void AdvanceTrail(std::vector<Vector3>& trail, const Vector3& head, float resolution) {
  if (trail.empty()) return;
  trail[0] = head;
  if (trail.size() == 1) {
    trail.push_back(trail[0]);
    return;
  }
  const Vector3 step = trail[0] - trail[1];
  // The copy goes in behind point 0, which keeps moving with the head while the copy stays fixed.
  if (glm::dot(step, step) >= resolution * resolution) trail.insert(trail.begin() + 1, trail[0]);
}

std::vector<Vector3> LayBalls(std::vector<Vector3>& trail, int count, float spacing) {
  std::vector<Vector3> placed;
  if (trail.empty() || count <= 0) {
    if (trail.size() > 2) trail.resize(2);
    return placed;
  }
  placed.reserve(static_cast<std::size_t>(count));
  // Distance left to the next ball, carried across segments. With spacing 0.75 and segments of 0.5
  // and 1, the first leaves 0.25 to go, so the balls land 0.25 and 1 into the second.
  float toGo = spacing;
  std::size_t lastEnd = 1;
  for (std::size_t i = 0; i + 1 < trail.size() && static_cast<int>(placed.size()) < count; ++i) {
    lastEnd = i + 1;
    const Vector3 segment = trail[i + 1] - trail[i];
    float length = glm::length(segment);
    // Normal just after AdvanceTrail has fixed a point, as points 0 and 1 then coincide.
    if (length == 0) continue;
    const Vector3 direction = DirectionOf(segment, length);
    Vector3 at = trail[i];
    while (toGo <= length && static_cast<int>(placed.size()) < count) {
      at += direction * toGo;
      placed.push_back(at);
      length -= toGo;
      toGo = spacing;
    }
    toGo -= length;
  }
  while (static_cast<int>(placed.size()) < count) placed.push_back(trail.back());
  if (trail.size() > lastEnd + 1) trail.resize(lastEnd + 1);
  return placed;
}

void TrimTrailAhead(std::vector<Vector3>& trail, const Vector3& oldHead, const Vector3& newHead) {
  if (trail.empty()) return;
  const Vector3 back = oldHead - newHead;
  const Vector3 direction = DirectionOf(back, glm::length(back));
  std::size_t keepFrom = trail.size() - 1;
  for (std::size_t i = 0; i < trail.size(); ++i) {
    // True for the first point level with or behind the new head; the point before it is kept too.
    // For a chain heading up with its new head at y 2, points at 3, 2.5 and 1.5 become 2.5 and
    // 1.5. If both heads coincide the direction is zero and the whole trail stays.
    if (glm::dot(direction, newHead - trail[i]) >= 0) {
      keepFrom = i == 0 ? 0 : i - 1;
      break;
    }
  }
  trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(keepFrom));
}

int HorizontalSpeed(float dx, float dragSpeed, int minSpeed, int maxSpeed) {
  const float speed = std::trunc(dragSpeed * dx);
  // Clamped while still a float, so a huge drag cannot overflow the int; minSpeed must not exceed
  // maxSpeed.
  return static_cast<int>(std::clamp(speed, static_cast<float>(minSpeed), static_cast<float>(maxSpeed)));
}

// Strict, so an exact 45 degree corner contact does not count.
bool MeetsUnderside(const Vector3& normal) { return normal.y > 0 && std::abs(normal.x) < std::abs(normal.y); }

bool IsHit(const BlockContact& contact) {
  return MeetsUnderside(contact.normal) && contact.taggedBall && contact.isHead && !contact.pauseRunning;
}

// Holds at 30 and 60, and also at 0.
bool PaysAt(int score) { return score % MAX_SCORE_FOR_COIN == 0; }

}  // namespace game::runner::chain_rules
