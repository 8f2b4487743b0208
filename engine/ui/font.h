#pragma once
// The one font engine of the game: FreeType draws every letter and every picture.
// Text comes from DejaVu Sans (regular and bold, Debian's fonts-dejavu-core), pictures from
// Noto Color Emoji (Debian's fonts-noto-color-emoji; colour bitmaps loaded with
// FT_LOAD_COLOR). A glyph is rasterised once per pixel size (and outline width) and kept
// in shared RGBA atlas pages, which the window back-end uploads as textures; an Image
// shows a picture as a sprite cut from a page (Image::ShowGlyph).
//
// Sizes are pixels. One instance per runtime (Fonts::Current()).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"

namespace engine {

// One rasterised glyph and where it is drawn from the pen, in pixels at the size asked.
struct Glyph {
  // The atlas page holding its pixels; null for a glyph without ink (a space).
  std::shared_ptr<Texture2D> page;
  // In page pixels, counted from the page's bottom (as a sprite's rect).
  Rect rect;
  // From the pen to the image's left edge, from the baseline up to its top edge, and the
  // image's drawn size.
  float left = 0, top = 0, width = 0, height = 0;
  // How far the pen moves on.
  float advance = 0;
  // A colour picture: drawn in its own colours (a tint gives it only its alpha).
  bool color = false;
};

class Fonts : public Service {
 public:
  enum class Face { Regular, Bold, Emoji };

  // The font files, as Debian installs them.
  static constexpr const char* REGULAR_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* BOLD_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* EMOJI_FILE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // Width and height of an atlas page, pixels.
  static constexpr int PAGE_SIZE = 1024;

  Fonts();
  ~Fonts() override;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The current runtime's font engine.
  static Fonts& Current();

  // Whether the text faces and the picture face were found (an error is logged once if not).
  bool HasText();
  bool HasPictures();

  // The glyph of `codepoint` at `pixelSize` (rounded to whole pixels): from the text face,
  // or from the picture face when the text face has none (an emoji inside a label). With
  // `outline` > 0 (pixels): the glyph's border of that width, for drawing under the glyph.
  // A codepoint neither face has gives '?'. The returned copy stays valid.
  Glyph Get(char32_t codepoint, float pixelSize, bool bold = false, float outline = 0);

  // Vertical metrics of the text face at `pixelSize`.
  float Ascent(float pixelSize);
  float Descent(float pixelSize);  // below the baseline, positive
  float LineHeight(float pixelSize);
  // Width of one line of text at `pixelSize`, pixels.
  float Measure(std::string_view utf8, float pixelSize, bool bold = false);

  // The picture of the first character of `utf8` (an emoji; a following variation selector
  // is skipped) as a sprite cut from an atlas page, at the picture face's own size (about
  // 128 pixels). A character the picture face lacks is drawn from the text face in white.
  // Cached: the same text gives the same sprite. Null when no face could be read.
  std::shared_ptr<Sprite> Picture(std::string_view utf8);
  // The same picture as a texture of its own (for a RawImage); a new copy each call.
  std::shared_ptr<Texture2D> PictureTexture(std::string_view utf8);

  // The atlas pages made so far, in order.
  const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }

  // UTF-8 to code points; a malformed byte gives '?'.
  static std::vector<char32_t> Decode(std::string_view utf8);

 private:
  struct Impl;
  // Copies a bitmap of w x h RGBA pixels (rows from the top) into a page; returns the glyph
  // with its page and rect set.
  Glyph Place(const std::uint8_t* rgba, int w, int h);
  std::unique_ptr<Impl> impl_;
  bool keepPixels_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  // The shelf being filled on the last page: its top row (from the page's top), height and
  // the next free column.
  int shelfTop_ = 0, shelfHeight_ = 0, shelfX_ = 0;
  std::map<std::tuple<int, int, int, char32_t>, Glyph> glyphs_;  // face, pixels, outline, codepoint
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> pictures_;
};

}  // namespace engine
