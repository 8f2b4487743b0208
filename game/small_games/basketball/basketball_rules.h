#pragma once
// The basketball game's rules as plain functions: what a ball through the hoop scores,
// what a game pays, how the launch interval shortens, and how the clock reads.
#include <string>

#include "engine/core/math.h"

namespace game::basketball {

// A ball that dropped through the hoop: 1 point after a ring touch, which starts the
// clean-shot streak again; otherwise twice the streak, which then grows by one.
struct ShotScore {
  int points;
  int nextStreak;
};
ShotScore ScoreShot(bool touchedRing, int streak);

// Coins (and as many experience points) a game of `score` points pays the baby: none
// below 10 points, otherwise score / 5 rounded to the nearest whole number.
int CoinsForScore(int score);

// The launch interval after one level-up: `step` seconds shorter, never below `minimum`.
float ShortenedInterval(float interval, float step, float minimum);

// Seconds left as the time mode shows them, with one decimal ("59.9").
std::string TimeText(float seconds);

// The tag test of the balls ("Ball", "BallSpecial") and of special balls (by suffix).
bool TagContains(const std::string& tag, const std::string& part);
bool TagEndsWith(const std::string& tag, const std::string& suffix);

// Spherical interpolation of two vectors: the direction turns, the length changes
// linearly; t clamps to [0, 1]. (The hoop's scale grows and shrinks by it.)
engine::Vector3 SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t);

// A colour of uniformly random hue, saturation and value, opaque.
engine::Color RandomHsvColor();

}  // namespace game::basketball
