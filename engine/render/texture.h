#pragma once
// Pixel images (RGBA, 8 bits a channel, rows from the top) and sprites cut from them.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Pixel storage whose new bytes come zeroed from calloc and are not written again: a large
// page costs memory only where something is drawn on it. Only for buffers sized once (a
// resize within the capacity would not clear the bytes it takes back).
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};
using PixelBuffer = std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>>;

class Texture2D {
 public:
  // Opaque white, or with `clear` transparent black.
  Texture2D(int width, int height, std::string name = "", bool clear = false);
  ~Texture2D();
  // Loaded from an image resource (PNG or JPEG under assets/); cached; nullptr when
  // missing or not a readable image.
  static std::shared_ptr<Texture2D> Load(const std::string& resourcePath);
  // A flat colour, for art made of colours.
  static std::shared_ptr<Texture2D> Solid(const Color& color, int width = 4, int height = 4, std::string name = "");

  std::string name;
  int width() const { return width_; }
  int height() const { return height_; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  const PixelBuffer& rgba() const { return rgba_; }
  PixelBuffer& rgba() { return rgba_; }
  // Bumped on every change so a back-end knows to upload it again.
  std::uint64_t version() const { return version_; }
  void Apply() { ++version_; }
  // Whether any pixel's alpha is below 1; looked at again after each Apply().
  bool hasTranslucentPixels() const;

  // Replaces size and pixels with a PNG or JPEG image; false (texture unchanged) when
  // the bytes are not one.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> EncodeToPNG() const;
  // Without alpha; `quality` 1-100.
  std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
  // Copies `source` (screen pixels, origin bottom-left) of the last frame shown into
  // this texture with its bottom-left corner at (destX, destY) counted from the
  // texture's bottom-left; what falls outside either is left out. Call Apply() after.
  void ReadPixels(const Rect& source, int destX, int destY);

 private:
  int width_;
  int height_;
  PixelBuffer rgba_;
  std::uint64_t version_ = 1;
  mutable std::uint64_t translucent_version_ = 0;
  mutable bool translucent_ = false;
};

class Sprite {
 public:
  // `rect` in texture pixels; pivot as a share of the rect (0.5, 0.5 is the centre).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  // The whole texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100);

  std::string name;
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  // Nine-slice borders in pixels (left, bottom, right, top).
  Vector4 border{0, 0, 0, 0};
  // Size in world units.
  Vector2 bounds() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
