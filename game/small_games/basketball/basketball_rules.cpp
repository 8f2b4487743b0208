/*
 * Works out scores, pay, intervals, texts, tag tests and blends without keeping any state. Results
 * depend on the arguments alone, except in RandomHsvColor, which draws from the engine's random
 * source.
 */
#include "game/small_games/basketball/basketball_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/time/random.h"

namespace game::basketball {

ShotScore ScoreShot(bool touchedRing, int streak) {
  if (touchedRing) return {1, 1};
  // From a streak of 1, three clean shots score 2, 4 and 6; a ring touch then scores 1 and sets
  // the streak back to 1.
  return {2 * streak, streak + 1};
}

int CoinsForScore(int score) {
  if (score < 10) return 0;
  // Dividing by 5.0 keeps the fraction for rounding: 12 pays 2 and 13 pays 3.
  return static_cast<int>(std::lround(score / 5.0));
}

float ShortenedInterval(float interval, float step, float minimum) { return std::max(interval - step, minimum); }

std::string TimeText(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::max(seconds, 0.0f));
  return text;
}

bool TagContains(const std::string& tag, const std::string& part) { return tag.find(part) != std::string::npos; }

bool TagEndsWith(const std::string& tag, const std::string& suffix) {
  // The size test comes first, since the subtraction would wrap around for a tag shorter than the
  // suffix.
  return tag.size() >= suffix.size() && tag.compare(tag.size() - suffix.size(), suffix.size(), suffix) == 0;
}

engine::Vector3 SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float lengthFrom = glm::length(from), lengthTo = glm::length(to);
  const float length = lengthFrom + (lengthTo - lengthFrom) * t;
  if (lengthFrom < 1e-6f || lengthTo < 1e-6f) return from + (to - from) * t;
  const engine::Vector3 a = from / lengthFrom, b = to / lengthTo;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  if (angle < 1e-4f) return glm::normalize(a + (b - a) * t) * length;
  const engine::Vector3 direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
  return direction * length;
}

engine::Color RandomHsvColor() {
  const float h = engine::Random::value() * 6, s = engine::Random::value(), v = engine::Random::value();
  // Should the random value be exactly 1, h is 6, and the cap keeps the index inside the six rows.
  const int sector = std::min(static_cast<int>(h), 5);
  const float f = h - static_cast<float>(sector);
  const float p = v * (1 - s), q = v * (1 - s * f), u = v * (1 - s * (1 - f));
  const float rgb[6][3] = {{v, u, p}, {q, v, p}, {p, v, u}, {p, q, v}, {u, p, v}, {v, p, q}};
  return {rgb[sector][0], rgb[sector][1], rgb[sector][2], 1};
}

}  // namespace game::basketball
