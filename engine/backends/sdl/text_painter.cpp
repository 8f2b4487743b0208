/*
 * Turns styled runs of text into glyph quads in two stages. LayOutText cuts the runs into words,
 * packs them into lines and gives each line its width, height and ascent. DrawText places those
 * lines in a rectangle and passes each piece to DrawPiece, which queues a quad per visible glyph.
 * Positions are in pixels with y growing upwards, so lines go down the screen by subtracting
 * heights.
 */
#include "engine/backends/sdl/text_painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Splits text into words that keep their trailing spaces, and new lines as their own piece.
std::vector<std::string> Words(const std::string& s) {
  // Every space closes a word, so "go  on" with two spaces gives "go ", " " and "on".
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == '\n') {
      if (!cur.empty()) out.push_back(cur);
      out.push_back("\n");
      cur.clear();
      continue;
    }
    cur += c;
    if (c == ' ') {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Draws one piece's glyphs from `x` on the baseline `y` (pixels); `outline` > 0 draws
// the glyphs' borders of that width instead.
void DrawPiece(Fonts& fonts, TextureCache& textures, QuadBatch& batch, const std::string& text, float x, float y,
               float pixelSize, bool bold, const Color& color, float outline) {
  // Whole pixels keep letters sharp.
  y = std::round(y);
  for (char32_t cp : Fonts::Decode(text)) {
    if (cp == 0xFE0F) continue;  // the emoji variation selector: the picture already shows
    // The pen `x` keeps its fraction and only the quad is rounded, so rounding errors do not add
    // up along the line.
    const Glyph g = fonts.Get(cp, pixelSize, bold, outline);
    if (g.page && cp != U' ') {
      const float x0 = std::round(x + g.left), yTop = y + std::round(g.top);
      const float x1 = x0 + g.width, yBottom = yTop - g.height;
      const Vector2 corners[4] = {{x0, yBottom}, {x1, yBottom}, {x1, yTop}, {x0, yTop}};
      const float pw = static_cast<float>(g.page->width()), ph = static_cast<float>(g.page->height());
      const float u0 = g.rect.x / pw, u1 = g.rect.xMax() / pw;
      // The atlas rectangle counts from the page's bottom, v from its first row: on a page 256
      // high, y 200 to 220 gives vBottom 0.219 and vTop 0.141.
      const float vTop = 1 - g.rect.yMax() / ph, vBottom = 1 - g.rect.y / ph;
      const Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
      // A coloured glyph takes only the alpha, so it still fades with its label.
      batch.Quad(textures.Get(g.page), corners, uvs, g.color ? Color{1, 1, 1, color.a} : color);
    }
    x += g.advance;
  }
}

}  // namespace

std::vector<LaidLine> LayOutText(Fonts& font, const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                 float scale, float lineSpacing) {
  // Starting with one line means callers get at least one back, even for no runs.
  std::vector<LaidLine> lines(1);
  auto finishHeights = [&](LaidLine& l, float px) {
    l.height = std::max(l.height, font.LineHeight(px) * lineSpacing);
    l.ascent = std::max(l.ascent, font.Ascent(px));
  };
  for (const TextRun& run : runs) {
    float px = run.style.size * scale;
    for (const std::string& w : Words(run.text)) {
      if (w == "\n") {
        // The break's own run counts towards the height, so a blank line is as tall as its font
        // size.
        finishHeights(lines.back(), px);
        lines.emplace_back();
        continue;
      }
      float ww = font.Measure(w, px, run.style.bold);
      LaidLine* line = &lines.back();
      std::string trimmed = w;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      // The fit ignores trailing spaces: at width 90 of 100, a word of 8 plus a space of 4 still
      // stays. A line's first piece is not wrapped, so a word wider than `maxWidth` overflows on
      // its own line.
      float fit = font.Measure(trimmed, px, run.style.bold);
      if (wrap && !line->pieces.empty() && line->width + fit > maxWidth) {
        lines.emplace_back();
        line = &lines.back();
      }
      line->pieces.push_back({w, run.style, line->width, ww});
      line->width += ww;
      finishHeights(*line, px);
    }
  }
  for (auto& l : lines) {
    // No piece or break gave this line a height, as after a final new line; the last run's size
    // stands in.
    if (l.height == 0) {
      float px = (runs.empty() ? 14 : runs.back().style.size) * scale;
      l.height = font.LineHeight(px) * lineSpacing;
      l.ascent = font.Ascent(px);
    }
    // Trailing spaces do not count towards alignment.
    if (!l.pieces.empty()) {
      auto& last = l.pieces.back();
      std::string t = last.text;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      l.width = last.x + font.Measure(t, last.style.size * scale, last.style.bold);
    }
  }
  return lines;
}

void DrawText(Fonts& font, TextureCache& textures, QuadBatch& batch, const TextBlock& label, const Rect& r,
              float scale, float alpha) {
  auto lines = LayOutText(font, label.runs, r.width, label.wrap, scale, label.lineSpacing);
  float total = 0;
  for (auto& l : lines) total += l.height;
  // The anchor is read as a cell of a 3x3 grid: 5 gives column 2, row 1, the middle right.
  const int a = static_cast<int>(label.alignment);
  const int column = a % 3, row = a / 3;  // UpperLeft .. LowerRight
  // Centred text 40 high in a rectangle from y 100 to 160 starts at 150 and ends at 110.
  float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + total) / 2 : r.y + total;
  const bool truncate = label.truncate;
  float y = top;
  for (const LaidLine& l : lines) {
    // The first line is drawn even when it is too tall; later ones may stick out by half a pixel,
    // which absorbs rounding.
    if (truncate && y - l.height < r.y - 0.5f && &l != &lines.front()) break;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - l.width) / 2 : r.xMax() - l.width;
    float baseline = y - l.ascent;
    // The whole line's outline goes first, so that no piece's border covers a neighbour's letters.
    if (label.outlineWidth > 0) {
      Color c = label.outlineColor * label.tint;
      c.a *= alpha;
      for (const LaidPiece& p : l.pieces)
        DrawPiece(font, textures, batch, p.text, x + p.x, baseline, p.style.size * scale, p.style.bold, c,
                  label.outlineWidth * scale);
    }
    for (const LaidPiece& p : l.pieces) {
      Color c = p.style.color * label.tint;
      c.a *= alpha;
      DrawPiece(font, textures, batch, p.text, x + p.x, baseline, p.style.size * scale, p.style.bold, c, 0);
    }
    y -= l.height;
  }
}

void DrawText(Fonts& font, TextureCache& textures, QuadBatch& batch, const Text& label, const Rect& r, float scale,
              float alpha) {
  // The braces fill TextBlock by position, so their order must follow its members.
  DrawText(font, textures, batch,
           TextBlock{label.Runs(), label.alignment, label.horizontalOverflow == HorizontalWrapMode::Wrap,
                     label.verticalOverflow == VerticalWrapMode::Truncate, label.lineSpacing, label.outlineWidth,
                     label.outlineColor, label.transitionTint},
           r, scale, alpha);
}

}  // namespace engine::sdl
