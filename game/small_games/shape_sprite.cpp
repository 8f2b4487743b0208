/*
 * Draws sprites by asking a yes-or-no shape test about each pixel. ShapeSprite maps the pixel grid
 * onto the square from -1 to 1, writes either the given colour or clear, and uploads the texture
 * before wrapping it in a sprite; edges are hard, with no blending. The functions in shapes build
 * those tests as closures that hold copies of their arguments, so a test stays usable after the
 * call that made it.
 */
#include "game/small_games/shape_sprite.h"

#include <cmath>
#include <numbers>

namespace game {

std::shared_ptr<engine::Sprite> ShapeSprite(const std::string& name, const engine::Color& color,
                                            const ShapeTest& inside, int size) {
  auto texture = std::make_shared<engine::Texture2D>(size, size, name);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Pixel centres; rows run from the top.
      const float x = (column + 0.5f) / size * 2 - 1;
      // For size 64, row 0 gives y = 0.984 and row 63 gives -0.984, so the picture is sampled
      // evenly about the centre.
      const float y = 1 - (row + 0.5f) / size * 2;
      texture->SetPixel(column, row, inside(x, y) ? color : engine::Color::Clear());
    }
  }
  texture->Apply();
  auto sprite = engine::Sprite::FromTexture(texture);
  sprite->name = name;
  return sprite;
}

namespace shapes {

ShapeTest Circle(float radius) {
  return [=](float x, float y) { return x * x + y * y <= radius * radius; };
}

ShapeTest Ring(float inner, float outer) {
  return [=](float x, float y) {
    // Squared distances are compared, which spares a square root; both rims belong to the ring.
    const float r2 = x * x + y * y;
    return r2 >= inner * inner && r2 <= outer * outer;
  };
}

ShapeTest Square(float half) {
  return [=](float x, float y) { return std::abs(x) <= half && std::abs(y) <= half; };
}

ShapeTest Diamond(float half) {
  return [=](float x, float y) { return std::abs(x) + std::abs(y) <= half; };
}

// The half width grows evenly from 0 at y = 0.8 to 0.85 at y = -0.7; 1.5 is that height.
ShapeTest Triangle() {
  // Apex at the top, base along y = -0.7.
  return [](float x, float y) { return y >= -0.7f && y <= 0.8f && std::abs(x) <= 0.85f * (0.8f - y) / 1.5f; };
}

ShapeTest Hexagon(float half) {
  return [=](float x, float y) {
    // 0.866 is about half the square root of 3: corners lie at x = ±half, flat edges at y = ±0.866
    // * half.
    return std::abs(y) <= half * 0.866f && std::abs(x) * 0.866f + std::abs(y) * 0.5f <= half * 0.866f;
  };
}

ShapeTest Cross(float halfWidth) {
  return [=](float x, float y) {
    // A point's distance from a diagonal is |x - y| or |x + y| divided by the square root of 2,
    // hence the 1.414.
    const bool onDiagonal = std::abs(x - y) <= halfWidth * 1.414f || std::abs(x + y) <= halfWidth * 1.414f;
    return onDiagonal && std::abs(x) <= 0.8f && std::abs(y) <= 0.8f;
  };
}

ShapeTest Plus(float halfWidth) {
  return [=](float x, float y) {
    return (std::abs(x) <= halfWidth && std::abs(y) <= 0.8f) || (std::abs(y) <= halfWidth && std::abs(x) <= 0.8f);
  };
}

ShapeTest Star(float inner, float outer) {
  // Five points, one straight up; the edge runs straight between a point and the next dip.
  return [=](float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    if (r <= inner) return true;
    if (r > outer) return false;
    const float sector = 2 * std::numbers::pi_v<float> / 5;
    float angle = std::atan2(x, y);  // 0 straight up
    // Folds the angle onto the nearest point of the star. For 80 degrees: 80 + 36 = 116, modulo 72
    // is 44, less 36 is 8, the offset from the point at 72.
    angle = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    const float share = std::abs(angle) / (sector / 2);  // 0 at a point, 1 at a dip
    return r <= outer + (inner - outer) * share;
  };
}

ShapeTest Heart() {
  return [](float x, float y) {
    // On the axis u = 0 the test below reduces to |v| <= 1, so the heart spans y from -0.92 to
    // 0.68.
    const float u = x * 1.25f, v = y * 1.25f + 0.15f;
    const float a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
  };
}

ShapeTest Bars(float halfHeight) {
  // The bars are centred on y = 0.3 and y = -0.3; a halfHeight of 0.1 fills 0.2 to 0.4 and its
  // mirror image.
  return [=](float x, float y) { return std::abs(x) <= 0.75f && std::abs(std::abs(y) - 0.3f) <= halfHeight; };
}

}  // namespace shapes
}  // namespace game
