/*
 * Checks the conversion between Color and hex text in both directions. Parsing needs a leading '#'
 * and exactly six or eight hex digits, while writing yields eight upper-case digits without the
 * '#', so the round trip has to add it.
 */
#include "engine/time/color_utility.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine {
namespace {

TEST(ColorUtilityTest, ParsesSixAndEightDigitHex) {
  struct Case {
    const char* text;
    Color color;
  };
  const Case cases[] = {
      {"#FF0000", Color::Rgb(255, 0, 0)},
      {"#00ff0080", Color::Rgb(0, 255, 0, 128)},
      {"#AbCdEf", Color::Rgb(0xab, 0xcd, 0xef)},
      {"#000000", Color::Black()},
      {"#ffffffff", Color::White()},
      {"#12345600", Color::Rgb(0x12, 0x34, 0x56, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ColorUtility::TryParseHtmlString(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.color);
  }
}

TEST(ColorUtilityTest, RefusesEverythingElse) {
  // Signs, spaces and a 0x prefix are listed because the C number parsers would accept them.
  // Three- and four-digit short forms and colour names are refused too.
  const char* bad[] = {"",         "#",          "FF0000",    "#FFF",       "#FFFF",     "#GG0000",
                       "#FF00001", "#FF0000 ",   " #FF0000",  "red",        "#+F0000",   "#0x0000",
                       "#FF0000FF0", "##FF0000", "#FF 000",   "#ff0000zz"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text).has_value());
  }
}

TEST(ColorUtilityTest, WritesUpperCaseRgbaThatParsesBack) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::Red()), "FF0000FF");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::Rgb(0xab, 0xcd, 0xef, 0x12)), "ABCDEF12");
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // 2 clamps to FF, while -1 and NaN both become 00. Half of 255 is 127.5, which rounds up to 128,
  // or 80 in hex.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color{2, -1, nan, 0.5f}), "FF000080") << "out-of-range channels clamp";

  // Red and alpha take each byte value in turn and green runs the other way, so a rounding loss at
  // any of the 256 levels would show.
  for (int v = 0; v < 256; ++v) {
    Color c = Color::Rgb(v, 255 - v, v / 2, v);
    std::string text = ColorUtility::ToHtmlStringRGBA(c);
    text.insert(text.begin(), '#');
    auto back = ColorUtility::TryParseHtmlString(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(*back, c) << v;
  }
}

}  // namespace
}  // namespace engine
