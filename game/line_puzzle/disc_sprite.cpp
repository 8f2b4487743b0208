/*
 * Draws the disc pixel by pixel on the first call and keeps the sprite in a runtime service, which
 * later calls return unchanged.
 */
#include "game/line_puzzle/disc_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace game {
namespace {

constexpr int DISC_PIXELS = 64;

struct DiscCache : engine::Service {
  std::shared_ptr<engine::Sprite> disc;
};

}  // namespace

std::shared_ptr<engine::Sprite> DiscSprite() {
  DiscCache& cache = engine::Runtime::Current()->GetService<DiscCache>();
  if (cache.disc) return cache.disc;
  auto texture = std::make_shared<engine::Texture2D>(DISC_PIXELS, DISC_PIXELS, "Disc");
  const float radius = DISC_PIXELS / 2.0f;
  for (int row = 0; row < DISC_PIXELS; ++row) {
    for (int column = 0; column < DISC_PIXELS; ++column) {
      const float dx = static_cast<float>(column) + 0.5f - radius, dy = static_cast<float>(row) + 0.5f - radius;
      engine::Color c = engine::Color::White();
      // Opacity falls over one pixel at the rim: a pixel centre 31.5 from the middle gives 1, 32
      // gives 0.5 and 32.5 gives 0.
      c.a = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      texture->SetPixel(column, row, c);
    }
  }
  texture->Apply();
  cache.disc = engine::Sprite::FromTexture(texture);
  cache.disc->name = "Disc";
  return cache.disc;
}

}  // namespace game
