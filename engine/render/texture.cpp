#include "engine/render/texture.h"

#include <algorithm>

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture2D::Texture2D(int width, int height, std::string n)
    : name(std::move(n)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<std::size_t>(width_) * height_ * 4, 255) {}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& color, int width, int height, std::string name) {
  auto t = std::make_shared<Texture2D>(width, height, std::move(name));
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, color);
  return t;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::Rgb(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->name = texture ? texture->name : "";
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
  Rect r{0, 0, static_cast<float>(texture ? texture->width() : 1), static_cast<float>(texture ? texture->height() : 1)};
  return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace engine
