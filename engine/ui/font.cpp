/*
 * Rasterises characters with FreeType on demand, packs them into shared atlas pages and measures
 * text from the same glyphs. Get is the centre: it chooses a face, rounds the size, looks in
 * glyphs_ and, on a miss, renders through ToRgba and stores the pixels with Place. Measure adds up
 * the advances Get returns, while Picture and PictureTexture turn one character into a sprite or a
 * separate texture. Impl owns the FreeType library, opens each face the first time it is needed
 * and switches between sizes. With keepPixels_ off, glyphs still get their metrics and atlas
 * places, but no pixels are copied.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_SIZES_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/log/log.h"

namespace engine {
namespace {

// Transparent pixels kept around each glyph, so filtering never reads a neighbour.
constexpr int PADDING = 2;
// Glyphs are rasterised at whole pixel sizes between these.
constexpr int MIN_PIXELS = 4;
constexpr int MAX_PIXELS = 400;
// The text face's size for a picture of a character the picture face lacks.
constexpr int PICTURE_FALLBACK_PIXELS = 128;
constexpr char32_t VARIATION_SELECTOR_16 = 0xFE0F;

int FaceIndex(Fonts::Face face) { return static_cast<int>(face); }

}  // namespace

// Holds the FreeType handles, with faces and opened indexed by FaceIndex. A null face whose opened
// flag is set means that opening failed and will not be tried again.
struct Fonts::Impl {
  FT_Library library = nullptr;
  FT_Face faces[3] = {nullptr, nullptr, nullptr};
  bool opened[3] = {false, false, false};
  // The picture face's bitmap strike: its pixels per em.
  float emojiPixels = 109;

  ~Impl() {
    // A missing bold face is the regular one: done once. A face takes its sizes with it.
    for (int i = 0; i < 3; ++i)
      if (faces[i] && std::find(faces, faces + i, faces[i]) == faces + i) FT_Done_Face(faces[i]);
    // Comes last, because the faces belong to the library.
    if (library) FT_Done_FreeType(library);
  }

  // One size object per face and pixel size: a size's hinting set-up program runs when
  // the size is first asked for, not again each time the text switches back to it.
  std::map<std::pair<FT_Face, int>, FT_Size> sizes;

  // Must run before a text glyph is loaded, since a face has one active size and the previous
  // caller may have left another. A new size object is made active first, because
  // FT_Set_Pixel_Sizes fills in whichever one is active.
  void UseSize(FT_Face face, int pixels) {
    const std::pair key{face, pixels};
    if (auto it = sizes.find(key); it != sizes.end()) {
      FT_Activate_Size(it->second);
      return;
    }
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) == 0) {
      FT_Activate_Size(size);
      sizes.emplace(key, size);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
  }

  FT_Face Open(Face which) {
    const int i = FaceIndex(which);
    if (opened[i]) return faces[i];
    // Set before the attempt, so a missing font is logged once and not for each character drawn.
    opened[i] = true;
    if (!library && FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      Log::Error("Text: FreeType cannot start");
      return nullptr;
    }
    if (!library) return nullptr;
    const char* path = which == Face::Regular ? REGULAR_FILE : which == Face::Bold ? BOLD_FILE : EMOJI_FILE;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
      Log::Error(std::string(which == Face::Emoji ? "Pictures" : "Text") + ": cannot read the font " + path +
                 " (scripts/setup installs it)");
      // A missing bold face borrows the regular one.
      if (which == Face::Bold) faces[i] = Open(Face::Regular);
      return faces[i];
    }
    if (which == Face::Emoji) {
      // A colour bitmap font has fixed strikes: take the largest.
      if (face->num_fixed_sizes > 0) {
        int best = 0;
        for (int s = 1; s < face->num_fixed_sizes; ++s)
          if (face->available_sizes[s].y_ppem > face->available_sizes[best].y_ppem) best = s;
        FT_Select_Size(face, best);
        // Strike sizes are in 64ths of a pixel: 6976 gives 109 pixels per em.
        emojiPixels = static_cast<float>(face->available_sizes[best].y_ppem) / 64.0f;
      } else {
        FT_Set_Pixel_Sizes(face, 0, 128);
        emojiPixels = 128;
      }
    }
    faces[i] = face;
    return face;
  }
};

Fonts::Fonts()
    : impl_(std::make_unique<Impl>()), keepPixels_(!Runtime::Current() || Runtime::Current()->options().glyphPixels) {}
Fonts::~Fonts() = default;

Fonts& Fonts::Current() { return Runtime::Current()->GetService<Fonts>(); }

bool Fonts::HasText() { return impl_->Open(Face::Regular) != nullptr; }
bool Fonts::HasPictures() { return impl_->Open(Face::Emoji) != nullptr; }

// Turns UTF-8 into code points, with a question mark for each byte that does not start a complete,
// well-formed sequence. Only one byte is skipped after an error, so decoding picks up again at the
// next good character.
std::vector<char32_t> Fonts::Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9, the lead leaves 3, and (3 << 6) |
    // 0x29 gives E9, which is é.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) bad = true;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(bad ? U'?' : cp);
    i += bad ? 1 : extra + 1;
  }
  return out;
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph, and opens a page when
// the next shelf would not fit. A 10 by 12 glyph takes a 14 by 16 cell. An empty bitmap, such as a
// space, returns a glyph without a page. The caller must fill in bearings and advance afterwards,
// since the result is a fresh Glyph.
Glyph Fonts::Place(const std::uint8_t* rgba, int w, int h) {
  Glyph g;
  w = std::min(w, PAGE_SIZE - 2 * PADDING);
  h = std::min(h, PAGE_SIZE - 2 * PADDING);
  if (w <= 0 || h <= 0) return g;
  if (shelfX_ + w + 2 * PADDING > PAGE_SIZE) {
    shelfTop_ += shelfHeight_;
    shelfHeight_ = 0;
    shelfX_ = 0;
  }
  // Checked after the shelf wrap, because moving down a shelf may be what runs off the page.
  // Earlier pages stay in pages_ but receive no more glyphs.
  if (pages_.empty() || shelfTop_ + h + 2 * PADDING > PAGE_SIZE) {
    auto page = std::make_shared<Texture2D>(PAGE_SIZE, PAGE_SIZE, "Font_Atlas_" + std::to_string(pages_.size()), true);
    pages_.push_back(std::move(page));
    shelfTop_ = shelfHeight_ = shelfX_ = 0;
  }
  Texture2D& page = *pages_.back();
  const int x0 = shelfX_ + PADDING, y0 = shelfTop_ + PADDING;
  // rgba may be null when pixels are not kept; the loop condition then stops before reading it.
  for (int row = 0; keepPixels_ && row < h; ++row)
    std::memcpy(&page.rgba()[(static_cast<std::size_t>(y0 + row) * PAGE_SIZE + x0) * 4],
                &rgba[static_cast<std::size_t>(row) * w * 4], static_cast<std::size_t>(w) * 4);
  page.Apply();
  shelfX_ += w + 2 * PADDING;
  shelfHeight_ = std::max(shelfHeight_, h + 2 * PADDING);
  g.page = pages_.back();
  // Pixel rows count from the top but the rectangle counts from the bottom, so y is flipped here.
  // PictureTexture undoes this flip.
  g.rect = {static_cast<float>(x0), static_cast<float>(PAGE_SIZE - y0 - h), static_cast<float>(w),
            static_cast<float>(h)};
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  return g;
}

namespace {

// A FreeType bitmap as RGBA rows from the top: coverage as white with alpha, colour
// (premultiplied BGRA) as plain RGBA.
std::vector<std::uint8_t> ToRgba(const FT_Bitmap& bitmap) {
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
  // 255 / alpha in 16.16, so un-premultiplying takes no division per pixel.
  static constexpr auto INVERSE = [] {
    std::array<std::uint32_t, 256> t{};
    // Adding half of the divisor rounds to nearest. Entry 0 stays zero and is not used, as fully
    // transparent pixels are skipped.
    for (unsigned a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
    return t;
  }();
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch and not by width, because FreeType may pad them.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::uint8_t* p = &out[static_cast<std::size_t>(y) * w * 4];
    switch (bitmap.pixel_mode) {
      case FT_PIXEL_MODE_BGRA:
        for (int x = 0; x < w; ++x, p += 4, row += 4) {
          const unsigned a = row[3];
          if (a == 0) continue;
          const std::uint32_t k = INVERSE[a];
          // With alpha 128 the factor is 130560, so a stored 64 becomes 128. The largest product,
          // 255 times the entry for alpha 1, still fits in 32 bits after rounding is added.
          const std::uint32_t r = (row[2] * k + 32768) >> 16, g = (row[1] * k + 32768) >> 16,
                              b = (row[0] * k + 32768) >> 16;
          // Clamped because a colour value larger than its alpha would come out above 255.
          p[0] = static_cast<std::uint8_t>(r > 255 ? 255 : r);
          p[1] = static_cast<std::uint8_t>(g > 255 ? 255 : g);
          p[2] = static_cast<std::uint8_t>(b > 255 ? 255 : b);
          p[3] = static_cast<std::uint8_t>(a);
        }
        break;
      case FT_PIXEL_MODE_MONO:
        for (int x = 0; x < w; ++x, p += 4) {
          p[0] = p[1] = p[2] = 255;
          // Eight pixels share a byte, with the leftmost in the highest bit.
          p[3] = ((row[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0;
        }
        break;
      default:  // FT_PIXEL_MODE_GRAY
        for (int x = 0; x < w; ++x, p += 4) {
          p[0] = p[1] = p[2] = 255;
          p[3] = row[x];
        }
        break;
    }
  }
  return out;
}

}  // namespace

// Returns the glyph scaled to the exact size asked for, although it is rasterised at a whole one.
// A size of 20.4 uses the 20-pixel bitmap with k = 1.02, and 500 uses the 400-pixel limit with k =
// 1.25. Fractional sizes that round alike therefore share one atlas entry.
Glyph Fonts::Get(char32_t codepoint, float pixelSize, bool bold, float outline) {
  const int pixels = std::clamp(static_cast<int>(std::lround(pixelSize)), MIN_PIXELS, MAX_PIXELS);
  const float k = pixelSize > 0 ? pixelSize / static_cast<float>(pixels) : 1.0f;
  // Outline widths are cached in quarter pixels, to limit the number of variants. Dividing by k
  // first means that scaling the glyph back up restores the width asked for.
  const int outlineQuarters = std::max(0, static_cast<int>(std::lround(outline / k * 4)));
  Face which = bold ? Face::Bold : Face::Regular;
  FT_Face face = impl_->Open(which);
  // The text face comes first, then the picture face, then a question mark from the text face.
  // Characters that both faces lack thus share the question mark's cache entry. With no usable
  // face the result is an empty glyph.
  if (!face || FT_Get_Char_Index(face, codepoint) == 0) {
    FT_Face emoji = impl_->Open(Face::Emoji);
    if (emoji && FT_Get_Char_Index(emoji, codepoint) != 0)
      which = Face::Emoji;
    else if (face)
      codepoint = U'?';
    else
      return {};
  }
  // Takes the glyph by value, so the cached one keeps its raster size. The atlas rectangle is left
  // alone, since it addresses real pixels.
  auto scaled = [k](Glyph g, float by) {
    by *= k;
    g.left *= by;
    g.top *= by;
    g.width *= by;
    g.height *= by;
    g.advance *= by;
    return g;
  };

  if (which == Face::Emoji) {
    // One bitmap per picture, at the strike's size; every text size scales it.
    const auto key = std::make_tuple(FaceIndex(Face::Emoji), 0, 0, codepoint);
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
      FT_Face emoji = impl_->Open(Face::Emoji);
      Glyph g;
      // Without pixels to keep, the strike's compressed image is not even decoded.
      const FT_Int32 load = FT_LOAD_COLOR | (keepPixels_ ? 0 : FT_LOAD_BITMAP_METRICS_ONLY);
      // A face with bitmap strikes delivers a finished bitmap; other formats must be rendered
      // first.
      if (FT_Load_Char(emoji, codepoint, load) == 0 &&
          (emoji->glyph->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph(emoji->glyph, FT_RENDER_MODE_NORMAL) == 0)) {
        const FT_Bitmap& bitmap = emoji->glyph->bitmap;
        const std::vector<std::uint8_t> rgba = keepPixels_ ? ToRgba(bitmap) : std::vector<std::uint8_t>{};
        g = Place(rgba.data(), static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        g.left = static_cast<float>(emoji->glyph->bitmap_left);
        g.top = static_cast<float>(emoji->glyph->bitmap_top);
        g.advance = static_cast<float>(emoji->glyph->advance.x) / 64.0f;
        g.color = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
      }
      // Stored even when loading failed, so a broken picture is not tried again on each draw.
      it = glyphs_.emplace(key, g).first;
    }
    // The rounding cancels out: at size 54.5 with a 109-pixel strike, 55 / 109 times k = 54.5 / 55
    // gives exactly 0.5.
    Glyph g = scaled(it->second, static_cast<float>(pixels) / impl_->emojiPixels);
    // An outline pass draws nothing of a picture.
    if (outlineQuarters > 0) g.page = nullptr;
    return g;
  }

  const auto key = std::make_tuple(FaceIndex(which), pixels, outlineQuarters, codepoint);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return scaled(it->second, 1);
  face = impl_->Open(which);
  Glyph g;
  impl_->UseSize(face, pixels);
  // Stroking needs vector outlines, so embedded bitmaps are refused when there is an outline.
  if (FT_Load_Char(face, codepoint, outlineQuarters > 0 ? FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT) == 0) {
    g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    if (outlineQuarters == 0) {
      // Without pixels to keep the glyph is not drawn: loading presets its bitmap's size.
      if (!keepPixels_ || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const std::vector<std::uint8_t> rgba = keepPixels_ ? ToRgba(bitmap) : std::vector<std::uint8_t>{};
        // Saved because Place returns a new Glyph, which would lose the advance. A space keeps its
        // width this way even though it has no page.
        const float advance = g.advance;
        g = Place(rgba.data(), static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        g.advance = advance;
        g.left = static_cast<float>(face->glyph->bitmap_left);
        g.top = static_cast<float>(face->glyph->bitmap_top);
      }
    } else {
      // The border of the outline, stroked outwards and inwards by the width.
      FT_Glyph glyph = nullptr;
      FT_Stroker stroker = nullptr;
      if (FT_Get_Glyph(face->glyph, &glyph) == 0 && FT_Stroker_New(impl_->library, &stroker) == 0) {
        // The stroker's radius is in 64ths of a pixel, so a quarter is 16: a width of 1.5 is 6
        // quarters, or 96.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlineQuarters * 16), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The final 1 in both calls lets FreeType destroy the glyph it replaces. The variable then
        // holds the newest glyph, and the single FT_Done_Glyph below frees whatever is left, on
        // failure too.
        if (FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0 &&
            FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
          auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
          std::vector<std::uint8_t> rgba = ToRgba(bitmapGlyph->bitmap);
          const float advance = g.advance;
          g = Place(rgba.data(), static_cast<int>(bitmapGlyph->bitmap.width), static_cast<int>(bitmapGlyph->bitmap.rows));
          g.advance = advance;
          g.left = static_cast<float>(bitmapGlyph->left);
          g.top = static_cast<float>(bitmapGlyph->top);
        }
      }
      if (stroker) FT_Stroker_Done(stroker);
      if (glyph) FT_Done_Glyph(glyph);
    }
  }
  // A glyph that failed to load is cached as well, and later calls return it without trying again.
  it = glyphs_.emplace(key, g).first;
  return scaled(it->second, 1);
}

// Scales the font's design units by the exact size, without the rounding Get does. If the regular
// face cannot be opened, fixed ratios keep layout working; here and in the next two methods they
// agree, as 0.93 + 0.24 = 1.17.
float Fonts::Ascent(float pixelSize) {
  FT_Face face = impl_->Open(Face::Regular);
  return face ? static_cast<float>(face->ascender) * pixelSize / face->units_per_EM : pixelSize * 0.93f;
}

float Fonts::Descent(float pixelSize) {
  FT_Face face = impl_->Open(Face::Regular);
  // FreeType gives the descender as negative below the baseline; the sign is turned so that
  // callers get a positive distance.
  return face ? -static_cast<float>(face->descender) * pixelSize / face->units_per_EM : pixelSize * 0.24f;
}

float Fonts::LineHeight(float pixelSize) {
  FT_Face face = impl_->Open(Face::Regular);
  return face ? static_cast<float>(face->height) * pixelSize / face->units_per_EM : pixelSize * 1.17f;
}

// Sums advances without kerning or line breaks. Measuring also rasterises: each new character ends
// up in the atlas.
float Fonts::Measure(std::string_view utf8, float pixelSize, bool bold) {
  float w = 0;
  for (char32_t cp : Decode(utf8)) {
    // The selector only asks for picture style and has no width of its own; passed to Get, it
    // could be counted as a question mark.
    if (cp == VARIATION_SELECTOR_16) continue;
    w += Get(cp, pixelSize, bold).advance;
  }
  return w;
}

// Uses only the first code point; the rest of a sequence is ignored. The result is cached under
// the whole string, null included, so a missing picture is logged once. An empty string gives null
// without a message.
std::shared_ptr<Sprite> Fonts::Picture(std::string_view utf8) {
  auto found = pictures_.find(utf8);
  if (found != pictures_.end()) return found->second;
  std::vector<char32_t> cps = Decode(utf8);
  std::shared_ptr<Sprite> sprite;
  if (!cps.empty()) {
    const char32_t cp = cps.front();
    FT_Face emoji = impl_->Open(Face::Emoji);
    FT_Face text = impl_->Open(Face::Regular);
    Glyph g;
    if (emoji && FT_Get_Char_Index(emoji, cp) != 0)
      g = Get(cp, impl_->emojiPixels);
    else if (text && FT_Get_Char_Index(text, cp) != 0)
      g = Get(cp, PICTURE_FALLBACK_PIXELS);
    if (g.page) {
      sprite = Sprite::Create(g.page, g.rect);
      sprite->name = "Glyph_" + std::string(utf8);
    } else {
      Log::Error("Pictures: no picture for '" + std::string(utf8) + "'");
    }
  }
  pictures_.emplace(std::string(utf8), sprite);
  return sprite;
}

// Copies the picture out of the shared page into a texture of its own, a new one on each call.
// With keepPixels_ off the texture has the right size but nothing is copied into it.
std::shared_ptr<Texture2D> Fonts::PictureTexture(std::string_view utf8) {
  std::shared_ptr<Sprite> sprite = Picture(utf8);
  if (!sprite || !sprite->texture) return nullptr;
  const Texture2D& page = *sprite->texture;
  const int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
  // Turns the bottom-up rectangle back into a row counted from the top. For a glyph placed at row
  // 2, yMax is the page height minus 2, so top is 2 again.
  const int x0 = static_cast<int>(sprite->rect.x), top = page.height() - static_cast<int>(sprite->rect.yMax());
  auto texture = std::make_shared<Texture2D>(w, h, sprite->name);
  for (int row = 0; keepPixels_ && row < h; ++row)
    std::memcpy(&texture->rgba()[static_cast<std::size_t>(row) * w * 4],
                &page.rgba()[(static_cast<std::size_t>(top + row) * page.width() + x0) * 4], static_cast<std::size_t>(w) * 4);
  texture->Apply();
  return texture;
}

}  // namespace engine
