// The one font engine: FreeType draws emoji in colour from Noto Color Emoji and letters
// from DejaVu, into shared atlas pages; an Image shows a picture as its sprite.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/test_runtime.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

// CountPixels tests alpha before it compares channels, so coloured is never above inked and a
// faint pixel counts in neither.
struct PixelCount {
  int inked = 0;     // alpha above a half
  int coloured = 0;  // inked, and its channels far apart (not grey)
};

// The pixels of a sprite's rect (counted from the page's bottom) in its page.
PixelCount CountPixels(const Texture2D& page, const Rect& rect) {
  PixelCount n;
  // Sprite rects measure y upwards while the rows of rgba() run from the top down, so the rect's
  // upper edge gives the first row. On a page 100 high, a rect with y 10 and height 20 has yMax 30
  // and covers rows 70 to 89.
  const int top = page.height() - static_cast<int>(rect.yMax());
  for (int y = top; y < top + static_cast<int>(rect.height); ++y)
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x) {
      // Four bytes a pixel, row after row. The cast makes the whole index std::size_t, so it is
      // not worked out in int.
      const std::uint8_t* p = &page.rgba()[(static_cast<std::size_t>(y) * page.width() + x) * 4];
      if (p[3] < 128) continue;
      ++n.inked;
      // Grey has equal channels and a spread of 0, while a pixel of 230, 140, 40 has 190 and
      // counts as coloured.
      const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
      if (spread > 60) ++n.coloured;
    }
  return n;
}

class FontTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  // Members are built in the order they are declared, so the runtime above is already up when
  // Fonts::Current() is asked. Keep rt first.
  Fonts& fonts = Fonts::Current();
};

TEST_F(FontTest, AKnownEmojiRendersToColourPixelsInTheAtlas) {
  ASSERT_TRUE(fonts.HasPictures()) << "fonts-noto-color-emoji is installed by scripts/setup";
  std::shared_ptr<Sprite> bottle = fonts.Picture("🍼");
  ASSERT_NE(bottle, nullptr);
  ASSERT_NE(bottle->texture, nullptr);
  EXPECT_EQ(bottle->texture->width(), Fonts::PAGE_SIZE);
  EXPECT_GE(bottle->rect.width, 64) << "the picture face's own size";
  EXPECT_GE(bottle->rect.height, 64);
  const PixelCount n = CountPixels(*bottle->texture, bottle->rect);
  const int area = static_cast<int>(bottle->rect.width * bottle->rect.height);
  // The bounds follow the sprite's own size: at 64 x 64 the area is 4096, so more than 409 pixels
  // must be inked, and not all of them.
  EXPECT_GT(n.inked, area / 10) << "the bottle has ink";
  EXPECT_LT(n.inked, area) << "and a transparent surround";
  EXPECT_GT(n.coloured, 50) << "in colour (its orange teat), not a grey mask";
  EXPECT_FALSE(rt.LogContains("Pictures"));
}

TEST_F(FontTest, PicturesAreCachedAndShareAtlasPages) {
  std::shared_ptr<Sprite> bath = fonts.Picture("🛁");
  // This compares the pointers, so a second sprite with equal contents would fail.
  EXPECT_EQ(fonts.Picture("🛁"), bath) << "the same text gives the same sprite";
  std::shared_ptr<Sprite> moon = fonts.Picture("🌙");
  ASSERT_NE(bath, nullptr);
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(bath->texture, moon->texture) << "one atlas page";
  // Two rects are apart when one ends before the other begins on either axis. Edges that touch
  // still pass.
  const bool apart = bath->rect.xMax() <= moon->rect.x || moon->rect.xMax() <= bath->rect.x ||
                     bath->rect.yMax() <= moon->rect.y || moon->rect.yMax() <= bath->rect.y;
  EXPECT_TRUE(apart) << "in cells of their own";
  EXPECT_NE(fonts.Picture("❌"), nullptr) << "a variation selector after the character is fine: ❌️";
  EXPECT_NE(fonts.Picture("✖️"), nullptr);
}

TEST_F(FontTest, LettersAreWhiteCoverageThatTheLabelTints) {
  ASSERT_TRUE(fonts.HasText());
  const Glyph a = fonts.Get(U'A', 32);
  ASSERT_NE(a.page, nullptr);
  EXPECT_FALSE(a.color);
  EXPECT_GT(a.advance, 15);
  EXPECT_LT(a.advance, 32);
  EXPECT_GT(a.top, 18) << "a capital stands well above the baseline";
  const PixelCount n = CountPixels(*a.page, a.rect);
  EXPECT_GT(n.inked, 20);
  // The label's colour can tint a glyph faithfully only if its pixels carry no hue of their own,
  // so none may count as coloured.
  EXPECT_EQ(n.coloured, 0);
  EXPECT_EQ(fonts.Get(U'A', 32).rect, a.rect) << "rasterised once per size";
  // A factor of 1.8 rather than 2 leaves room for heights rounded to whole pixels.
  EXPECT_GT(fonts.Get(U'A', 64).height, a.height * 1.8f);
}

TEST_F(FontTest, MeasuresComeFromTheFace) {
  EXPECT_GT(fonts.Measure("Bimbly", 30), fonts.Measure("Bim", 30));
  // Twice the size need not measure exactly twice as wide, hence the slack of 3.
  EXPECT_NEAR(fonts.Measure("Bimbly", 60), 2 * fonts.Measure("Bimbly", 30), 3);
  EXPECT_GT(fonts.Measure("W", 20, true), fonts.Measure("W", 20)) << "bold is wider";
  EXPECT_NEAR(fonts.LineHeight(100), fonts.Ascent(100) + fonts.Descent(100), 5);
  // An emoji inside a text is drawn (and measured) from the picture face.
  const Glyph milk = fonts.Get(U'🍼', 30);
  EXPECT_TRUE(milk.color);
  EXPECT_GT(milk.advance, 25);
  EXPECT_LT(milk.advance, 45);
}

TEST_F(FontTest, AnOutlineIsAWiderBorderOfTheLetter) {
  const Glyph plain = fonts.Get(U'O', 40);
  const Glyph border = fonts.Get(U'O', 40, false, 3);
  ASSERT_NE(border.page, nullptr);
  // A border of 3 on both sides would add 6 to the width; asking for more than 4 leaves some
  // slack.
  EXPECT_GT(border.width, plain.width + 4);
  EXPECT_FLOAT_EQ(border.advance, plain.advance) << "the pen moves as for the letter";
  EXPECT_EQ(fonts.Get(U'🍼', 40, false, 3).page, nullptr) << "pictures have no outline";
}

TEST_F(FontTest, ACharacterNoFaceHasShowsAQuestionMark) {
  // U+10FFFD lies in a private use area, so no standard character is assigned to it.
  const Glyph unknown = fonts.Get(U'\U0010FFFD', 24);
  EXPECT_EQ(unknown.rect, fonts.Get(U'?', 24).rect);
  // The literal is split because b is a hex digit and would otherwise join the \xff escape. The
  // bad byte becomes one question mark and decoding goes on after it.
  EXPECT_EQ(Fonts::Decode("a\xff" "b"), (std::vector<char32_t>{U'a', U'?', U'b'}));
  EXPECT_EQ(Fonts::Decode("é🍼"), (std::vector<char32_t>{U'é', U'🍼'}));
}

TEST_F(FontTest, AnImageShowsAGlyphAsItsSpriteInItsShape) {
  Image* image = test::MakeImage("Picture", test::MakeCanvas(), {0, 0}, {100, 60});
  // The checks below dereference image->sprite, so a failure has to stop the test here.
  ASSERT_TRUE(image->ShowGlyph("🛒"));
  EXPECT_EQ(image->sprite, fonts.Picture("🛒"));
  EXPECT_TRUE(image->preserveAspect);
  EXPECT_EQ(image->sprite->name, "Glyph_🛒");
  // Unlike the sprite's atlas page, this texture is just as wide as the picture, so the count
  // below starts at 0, 0 and takes in all of it.
  const std::shared_ptr<Texture2D> own = fonts.PictureTexture("🛒");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->width(), static_cast<int>(image->sprite->rect.width));
  EXPECT_GT(CountPixels(*own, {0, 0, static_cast<float>(own->width()), static_cast<float>(own->height())}).coloured, 50);
}

// The game's headless mode keeps no glyph pixels: text lays out as it does with them, and
// the atlas pages stay clear.
TEST(FontPixelsTest, WithoutGlyphPixelsTextLaysOutTheSameOnClearPages) {
  // Holds plain values and no pointers, so the first result can outlive the runtime it was
  // measured in.
  struct Layout {
    float width;
    Rect letter, picture;
  };
  // Fonts::Current() is asked anew on each call, because the two calls run under different
  // runtimes.
  auto layOut = [] {
    Fonts& fonts = Fonts::Current();
    return Layout{fonts.Measure("Baby 🍼", 40), fonts.Get(U'B', 40).rect, fonts.Picture("🍼")->rect};
  };
  Layout kept;
  {
    // The inner scope destroys this runtime before the second one is made.
    TestRuntime rt;
    kept = layOut();
  }
  RuntimeOptions options;
  options.glyphPixels = false;
  Runtime rt(std::move(options));
  const Layout bare = layOut();
  // Exact equality is meant here: leaving out the pixels must not shift a measure or an atlas cell
  // at all.
  EXPECT_EQ(bare.width, kept.width);
  EXPECT_EQ(bare.letter, kept.letter);
  EXPECT_EQ(bare.picture, kept.picture);
  for (const auto& page : Fonts::Current().pages())
    EXPECT_EQ(CountPixels(*page, {0, 0, static_cast<float>(page->width()), static_cast<float>(page->height())}).inked, 0);
}

}  // namespace
}  // namespace engine
