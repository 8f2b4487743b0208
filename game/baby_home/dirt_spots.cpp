#include "game/baby_home/dirt_spots.h"

#include <algorithm>
#include <cmath>

#include "engine/time/mathf.h"
#include "engine/time/random.h"

namespace game {
namespace {

constexpr int SIZE = 64;
constexpr float EXTENT = SIZE;
constexpr int SPOTS = 14;
// Steps of the value that repaint the spots.
constexpr int LEVELS = 40;
const engine::Color MUD = engine::Color::Rgb(120, 80, 45);
// The palest body is dirty at 0.33: its spots still show plainly.
constexpr float STRENGTH_PER_DIRT = 2.2f;

}  // namespace

std::shared_ptr<engine::Texture2D> DirtSpots::For(float dirtyValue) {
  const int level = static_cast<int>(std::lround(engine::Mathf::Clamp01(dirtyValue) * LEVELS));
  if (level == 0) return nullptr;
  if (!texture_) texture_ = std::make_shared<engine::Texture2D>(SIZE, SIZE, "Dirt_Spots");
  if (level != level_) {
    level_ = level;
    Paint(std::min(1.0f, STRENGTH_PER_DIRT * static_cast<float>(level) / LEVELS));
  }
  return texture_;
}

void DirtSpots::Paint(float strength) {
  // The same spots every time, whatever the game's own draws.
  engine::RandomSource random(7);
  struct Spot {
    float x, y, radius;
  } spots[SPOTS];
  for (Spot& s : spots) s = {random.Range(0.0f, EXTENT), random.Range(0.0f, EXTENT), random.Range(3.0f, 7.0f)};
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      float mud = 0;
      for (const Spot& s : spots) {
        // Wrapped, so the spots run on across the texture's seams.
        const float dx = std::min(std::abs(static_cast<float>(x) - s.x), EXTENT - std::abs(static_cast<float>(x) - s.x));
        const float dy = std::min(std::abs(static_cast<float>(y) - s.y), EXTENT - std::abs(static_cast<float>(y) - s.y));
        const float d = std::sqrt(dx * dx + dy * dy) / s.radius;
        mud = std::max(mud, engine::Mathf::Clamp01((1.2f - d) * 2.5f));
      }
      engine::Color c = engine::Color::Lerp(engine::Color::White(), MUD, mud * strength);
      c.a = 1;
      texture_->SetPixel(x, y, c);
    }
  }
  texture_->Apply();
}

}  // namespace game
