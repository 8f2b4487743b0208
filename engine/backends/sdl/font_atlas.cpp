/*
 * Bakes glyph atlases on first use and draws or measures lines of UTF-8 text from them. Decode
 * turns bytes into code points, BakedFor finds or makes the atlas for a size step and weight, and
 * the metrics are then scaled from the baked size to the one asked for. Baking uploads a texture,
 * so even measuring needs a current GL context. Without the regular font the public methods return
 * fallback values and draw nothing.
 */
#include "engine/backends/sdl/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/backends/sdl/texture_cache.h"
#include "engine/log/log.h"

namespace engine::sdl {
namespace {
constexpr int kFirst = 32;
constexpr int kCount = 224;  // 32..255
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which is what ok() tests.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sizes are baked in steps so a few atlases serve every label.
int Bucket(float pixelSize) {
  // The half-pixel margin avoids a larger atlas for tiny excesses: 14.5 uses 14, while 14.6 uses
  // 16. Sizes beyond the last step are enlarged from 128.
  static const int sizes[] = {10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};
  for (int s : sizes)
    if (pixelSize <= s + 0.5f) return s;
  return 128;
}
}  // namespace

// One atlas and its metrics. It owns the texture, so it must be destroyed while the GL context is
// current.
struct FontAtlas::Baked {
  int size = 0;
  int width = 0, height = 0;
  GLuint texture = 0;
  stbtt_bakedchar chars[kCount];
  float ascent = 0, lineHeight = 0;
  ~Baked() {
    if (texture) glDeleteTextures(1, &texture);
  }
};

FontAtlas::FontAtlas() : regular_(ReadFile(kRegular)), bold_(ReadFile(kBold)) {
  if (regular_.empty()) Log::Error(std::string("Text: cannot read the font ") + kRegular);
  if (bold_.empty()) bold_ = regular_;
}

// Defined here because destroying the unique_ptrs needs the complete Baked type.
FontAtlas::~FontAtlas() = default;

std::vector<char32_t> FontAtlas::Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xC3 >> 5 is 6, so one. A stray continuation byte
    // matches nothing and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) |
    // 0x29 is 233.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) bad = true;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(bad ? U'?' : cp);
    // After a broken sequence just one byte is skipped, so a valid character right behind it is
    // still read.
    i += bad ? 1 : extra + 1;
  }
  return out;
}

FontAtlas::Baked& FontAtlas::BakedFor(float pixelSize, bool bold) {
  int size = Bucket(pixelSize);
  auto key = std::make_pair(size, bold);
  auto it = baked_.find(key);
  if (it != baked_.end()) return *it->second;
  auto b = std::make_unique<Baked>();
  b->size = size;
  b->width = size <= 32 ? 512 : 1024;
  b->height = size <= 48 ? 512 : 1024;
  if (size > 80) b->height = 2048;
  std::vector<unsigned char> alpha(static_cast<std::size_t>(b->width) * b->height);
  auto& font = bold ? bold_ : regular_;
  stbtt_BakeFontBitmap(font.data(), 0, static_cast<float>(size), alpha.data(), b->width, b->height, kFirst, kCount,
                       b->chars);
  stbtt_fontinfo info;
  stbtt_InitFont(&info, font.data(), 0);
  int asc, desc, gap;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
  b->ascent = asc * scale;
  // stb_truetype gives the descent as a negative number, so subtracting it adds to the height.
  b->lineHeight = (asc - desc + gap) * scale;
  // White pixels with the glyph's coverage as alpha let the quad's colour tint the text.
  std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
  for (std::size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
  b->texture = UploadRgba(0, b->width, b->height, rgba.data(), true);
  return *baked_.emplace(key, std::move(b)).first->second;
}

float FontAtlas::LineHeight(float pixelSize) {
  if (!ok()) return pixelSize;
  Baked& b = BakedFor(pixelSize, false);
  // Text of size 18 uses the atlas baked at 20, so its metrics are multiplied by 0.9.
  return b.lineHeight * pixelSize / b.size;
}

float FontAtlas::Ascent(float pixelSize) {
  if (!ok()) return pixelSize;
  Baked& b = BakedFor(pixelSize, false);
  return b.ascent * pixelSize / b.size;
}

float FontAtlas::Measure(std::string_view utf8, float pixelSize, bool bold) {
  if (!ok()) return 0;
  Baked& b = BakedFor(pixelSize, bold);
  float k = pixelSize / b.size, w = 0;
  for (char32_t cp : Decode(utf8)) {
    // The same fallback to '?' as in Draw, so the measured width agrees with how far the pen
    // moves.
    int index = (cp >= kFirst && cp < kFirst + kCount) ? static_cast<int>(cp) - kFirst : '?' - kFirst;
    w += b.chars[index].xadvance * k;
  }
  return w;
}

float FontAtlas::Draw(QuadBatch& batch, std::string_view utf8, float x, float y, float pixelSize, const Color& color,
                      bool bold) {
  if (!ok()) return x;
  Baked& b = BakedFor(pixelSize, bold);
  float k = pixelSize / b.size;
  for (char32_t cp : Decode(utf8)) {
    int index = (cp >= kFirst && cp < kFirst + kCount) ? static_cast<int>(cp) - kFirst : '?' - kFirst;
    const stbtt_bakedchar& g = b.chars[index];
    // Baked offsets are y-down from the baseline; the screen is y-up.
    float x0 = x + g.xoff * k, x1 = x0 + (g.x1 - g.x0) * k;
    float yTop = y - g.yoff * k, yBottom = yTop - (g.y1 - g.y0) * k;
    const Vector2 corners[4] = {{x0, yBottom}, {x1, yBottom}, {x1, yTop}, {x0, yTop}};
    float u0 = static_cast<float>(g.x0) / b.width, u1 = static_cast<float>(g.x1) / b.width;
    float v0 = static_cast<float>(g.y0) / b.height, v1 = static_cast<float>(g.y1) / b.height;
    const Vector2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // A space needs no quad, but the pen still advances below.
    if (cp != U' ') batch.Quad(b.texture, corners, uvs, color);
    x += g.xadvance * k;
  }
  return x;
}

}  // namespace engine::sdl
