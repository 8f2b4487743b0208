#pragma once
// Text drawn from the DejaVu font (fonts-dejavu-core), baked with stb_truetype into one
// glyph atlas per pixel size. Latin-1 is covered; other characters show as '?'.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/quad_batch.h"

namespace engine::sdl {

class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  bool ok() const { return !regular_.empty(); }

  // Width in pixels of one line of text at `pixelSize`.
  float Measure(std::string_view utf8, float pixelSize, bool bold = false);
  // Line height (ascent + descent + gap) at `pixelSize`.
  float LineHeight(float pixelSize);
  float Ascent(float pixelSize);
  // Draws one line with its baseline at `y`; returns the pen's x after it.
  float Draw(QuadBatch& batch, std::string_view utf8, float x, float y, float pixelSize, const Color& color,
             bool bold = false);

  static std::vector<char32_t> Decode(std::string_view utf8);

 private:
  struct Baked;
  Baked& BakedFor(float pixelSize, bool bold);
  std::vector<unsigned char> regular_, bold_;
  std::map<std::pair<int, bool>, std::unique_ptr<Baked>> baked_;
};

}  // namespace engine::sdl
