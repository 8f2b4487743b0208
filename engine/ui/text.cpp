/*
 * Splits a label into styled runs and derives its plain text and an estimated width from them.
 */
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {
namespace {

// Share of the font size one glyph advances, on average, and how much bold widens it.
constexpr float GLYPH_ADVANCE = 0.5f;
constexpr float BOLD_WIDENING = 1.1f;

// UTF-8 bytes of the form 10xxxxxx continue a character, so a two-byte letter is counted once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TextStyle Text::baseStyle() const {
  return {color, fontSize, fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic,
          fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic};
}

std::vector<TextRun> Text::Runs() const {
  if (supportRichText) return ParseRichText(text, baseStyle());
  if (text.empty()) return {};
  return {{text, baseStyle()}};
}

std::string Text::shownText() const {
  std::string out;
  for (const TextRun& r : Runs()) out += r.text;
  return out;
}

float Text::preferredWidth() const {
  float widest = 0, line = 0;
  for (const TextRun& r : Runs()) {
    // Size 14 advances 7 per character, or 7.7 in bold. The line total carries over from run to
    // run, as a style change does not break the line.
    float advance = GLYPH_ADVANCE * static_cast<float>(r.style.size) * (r.style.bold ? BOLD_WIDENING : 1.0f);
    for (char c : r.text) {
      if (c == '\n') {
        widest = std::max(widest, line);
        line = 0;
      } else if (!IsContinuationByte(c)) {
        line += advance;
      }
    }
  }
  return std::max(widest, line);
}

}  // namespace engine
