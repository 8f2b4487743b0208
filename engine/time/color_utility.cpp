/*
 * Converts colours to and from hex text, two digits for each channel.
 */
#include "engine/time/color_utility.h"

#include <cmath>

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// NaN reads as 0 so a broken colour still writes valid text.
int ToByte(float channel) {
  // Negated on purpose: comparisons such as > and <= are false for NaN, so channel <= 0 would let
  // it through to lround.
  if (!(channel > 0)) return 0;
  if (channel >= 1) return 255;
  return static_cast<int>(std::lround(channel * 255.0f));
}

}  // namespace

namespace ColorUtility {

std::optional<Color> TryParseHtmlString(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha keeps its 255 when the text has only three pairs.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    int high = HexValue(text[1 + 2 * i]);
    int low = HexValue(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    // In "#FF8000" the second pair is '8' and '0', which gives 8 * 16 + 0 = 128.
    bytes[i] = high * 16 + low;
  }
  return Color::Rgb(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string ToHtmlStringRGBA(const Color& color) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  for (float channel : {color.r, color.g, color.b, color.a}) {
    int byte = ToByte(channel);
    // The high four bits come first: 128 gives the digits 8 and 0.
    out += DIGITS[byte >> 4];
    out += DIGITS[byte & 15];
  }
  return out;
}

}  // namespace ColorUtility

}  // namespace engine
