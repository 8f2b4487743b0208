/*
 * Creates, loads, edits and encodes RGBA textures, and cuts sprites from them. Image files reach a
 * texture through the loader registered here: Load asks Resources, which calls LoadResource on a
 * cache miss, and that decodes the file with LoadImage. Pixel edits do not raise the version
 * themselves, so a caller finishes a batch of SetPixel or ReadPixels with Apply(). The version
 * also tells hasTranslucentPixels when its remembered answer is stale.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/image_codec.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 127.5, then 128. The
// clamp keeps the result within 0 to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<Texture2D> LoadResource(const std::string& path) {
  auto file = Resources::Resolve(path, {".png", ".jpg", ".jpeg"});
  if (!file) return nullptr;
  const std::optional<std::string> bytes = Resources::ReadFile(*file);
  // The 1x1 size is a placeholder that LoadImage replaces. The name is the last path segment,
  // "Wall_2" for "Walls/Wall_2"; without a slash, npos + 1 wraps to 0 and the whole path is kept.
  auto texture = std::make_shared<Texture2D>(1, 1, path.substr(path.find_last_of('/') + 1));
  if (!bytes || !texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})) {
    Log::Error("Texture '" + path + "' is not a readable PNG or JPEG image");
    return nullptr;
  }
  return texture;
}

// Runs during static initialisation; the comma expression only gives the constant a value to hold.
const bool LOADER_REGISTERED = (Resources::RegisterLoader<Texture2D>(LoadResource), true);
}  // namespace

// Sizes below 1 become 1, so the buffer always starts with at least one pixel and the clamps in
// GetPixel have a valid range.
Texture2D::Texture2D(int width, int height, std::string n, bool clear)
    : name(std::move(n)), width_(std::max(1, width)), height_(std::max(1, height)) {
  const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * 4;
  // The sized constructor uses the allocator's empty construct, leaving the zeroes from calloc
  // untouched. Passing a fill value here would write every byte and commit the memory.
  if (clear)
    rgba_ = PixelBuffer(bytes);
  else
    rgba_.assign(bytes, 255);
}

// Defined here so that every user of textures links this file and with it the loader.
Texture2D::~Texture2D() { (void)LOADER_REGISTERED; }

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& resourcePath) {
  return Resources::Load<Texture2D>(resourcePath);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
  // Decoding finishes before any member changes, which is what leaves the texture intact on
  // failure.
  auto image = ImageCodec::Decode(bytes.data(), bytes.size());
  if (!image) return false;
  width_ = image->width;
  height_ = image->height;
  rgba_.assign(image->rgba.begin(), image->rgba.end());
  Apply();
  return true;
}

bool Texture2D::hasTranslucentPixels() const {
  // The versions start at 1 and 0, so the first call always scans. Later calls reuse the answer
  // until Apply() raises the version.
  if (translucent_version_ != version_) {
    translucent_version_ = version_;
    translucent_ = false;
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. The scan
    // stops at the first value below 255.
    for (std::size_t i = 3; i < rgba_.size() && !translucent_; i += 4) translucent_ = rgba_[i] < 255;
  }
  return translucent_;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePng(width_, height_, 4, rgba_.data()); }

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
  return ImageCodec::EncodeJpg(width_, height_, 4, rgba_.data(), quality);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  Runtime* rt = Runtime::Current();
  if (!rt) return;
  FrameImage frame = rt->backend().CaptureFrame(*rt);
  // The copy loop indexes the frame without further checks, so a buffer shorter than three bytes
  // per pixel must be turned away here.
  if (frame.rgb.size() < static_cast<std::size_t>(frame.width) * frame.height * 3) {
    Log::Error("ReadPixels: the back-end gave an incomplete frame");
    return;
  }
  // Far-off values are clamped before the conversion, which would be undefined for them.
  auto pixel = [](float v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
  const int sx0 = pixel(source.x), sy0 = pixel(source.y), w = pixel(source.width), h = pixel(source.height);
  // With every operand held to 1e8 in size, the sums and differences below cannot overflow an int.
  destX = std::clamp(destX, -100000000, 100000000);
  destY = std::clamp(destY, -100000000, 100000000);
  // The part of the region inside both the frame and this texture.
  const int col0 = std::max({0, -sx0, -destX}), col1 = std::min({w, frame.width - sx0, width_ - destX});
  // For a region 100 rows high at y -10, a frame 50 high and a texture 80 high with destY 0, this
  // gives rows 10 to 60, which read frame rows 0 to 49. An empty overlap gives an end at or below
  // the start, and the loops do nothing.
  const int row0 = std::max({0, -sy0, -destY}), row1 = std::min({h, frame.height - sy0, height_ - destY});
  const bool clipped = col0 > 0 || row0 > 0 || col1 < w || row1 < h;
  for (int row = row0; row < row1; ++row) {
    // Both sides count rows from the bottom here; the stores count from the top.
    const int sy = sy0 + row, dy = destY + row;
    for (int col = col0; col < col1; ++col) {
      // Row 0 from the bottom is the last stored row: in a frame 100 high, sy 0 reads stored row
      // 99. The cast comes first so that the product is computed in size_t.
      const std::uint8_t* src =
          &frame.rgb[(static_cast<std::size_t>(frame.height - 1 - sy) * frame.width + sx0 + col) * 3];
      std::uint8_t* dst = &rgba_[(static_cast<std::size_t>(height_ - 1 - dy) * width_ + destX + col) * 4];
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      // The frame has three channels, so the copied pixels are made opaque.
      dst[3] = 255;
    }
  }
  if (clipped) Log::Warning("ReadPixels: part of the region lies outside the frame or the texture and was left out");
}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& color, int width, int height, std::string name) {
  // The constructor may raise the size to 1, so the loops use the texture's own size and not the
  // arguments.
  auto t = std::make_shared<Texture2D>(width, height, std::move(name));
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, color);
  return t;
}

Color Texture2D::GetPixel(int x, int y) const {
  // Reading outside the texture gives the nearest edge pixel, while SetPixel ignores such
  // coordinates. In both, y counts from the top, unlike in ReadPixels.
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
  // The name must be read before the next line moves the texture away.
  s->name = texture ? texture->name : "";
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // Zero, negative and NaN values fall back to 100, since Sprite::bounds() divides by this.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
  // The size is taken before the texture is moved into Create. Without a texture the rectangle is
  // 1x1.
  Rect r{0, 0, static_cast<float>(texture ? texture->width() : 1), static_cast<float>(texture ? texture->height() : 1)};
  return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace engine
