/*
 * Pins down how tagged strings turn into styled runs, how colour values are read, and how a label
 * measures what it shows. One table drives the parser: each source is parsed with BASE as the
 * outer style and its whole run list is compared, so text, style and run boundaries are checked
 * together. The last test goes through a label, which keeps the raw string beside the text it
 * shows.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

const TextStyle BASE{Color::White(), 20, false, false};

// The defaults match BASE, so an expected run spells out only what its tags change. A change to
// BASE has to be repeated here and in Bold and Italic.
TextStyle With(Color color, int size = 20, bool bold = false, bool italic = false) {
  return {color, size, bold, italic};
}
TextStyle Bold() { return With(Color::White(), 20, true); }
TextStyle Italic() { return With(Color::White(), 20, false, true); }

struct Case {
  const char* source;
  std::vector<TextRun> expected;
};

TEST(RichTextTest, ParsesTagsIntoStyledRuns) {
  const Color coins = Color::Rgb(0xFC, 0xF1, 0x2A);
  // A closing tag counts only for the innermost open one. In the misnested row the bold close
  // arrives inside the italics and becomes text, the italic close then matches, and the bold
  // opening, left without a partner, is text in BASE.
  const Case cases[] = {
      {"", {}},
      {"plain words", {{"plain words", BASE}}},
      {"<b>bold</b> rest", {{"bold", Bold()}, {" rest", BASE}}},
      {"WATCH VIDEO AD AND RECEIVE <color=#FCF12A>+50 COINS </color>",
       {{"WATCH VIDEO AD AND RECEIVE ", BASE}, {"+50 COINS ", With(coins)}}},
      {"<color=#FF000080>half</color>", {{"half", With(Color::Rgb(255, 0, 0, 128))}}},
      {"<color=red>a<color=#00FF00>b</color>c</color>",
       {{"a", With(Color::Rgb(255, 0, 0))}, {"b", With(Color::Rgb(0, 255, 0))}, {"c", With(Color::Rgb(255, 0, 0))}}},
      {"<size=40><i>big</i></size>", {{"big", With(Color::White(), 40, false, true)}}},
      {"<color=#FFD600>TITLE</color>\nline", {{"TITLE", With(Color::Rgb(255, 214, 0))}, {"\nline", BASE}}},
      // Neighbours of one style are one run.
      {"<b>a</b><b>b</b>", {{"ab", Bold()}}},
      // Unknown, malformed and misused tags stay as text.
      {"<u>under</u>", {{"<u>under</u>", BASE}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", BASE}}},
      {"<color=#12345>x</color>", {{"<color=#12345>x</color>", BASE}}},
      {"<size=0>x</size>", {{"<size=0>x</size>", BASE}}},
      {"<b=1>x</b>", {{"<b=1>x</b>", BASE}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", BASE}}},
      {"<<b>x</b>", {{"<", BASE}, {"x", Bold()}}},
      // Unclosed, stray and misnested tags never eat characters.
      {"<b>open", {{"<b>open", BASE}}},
      {"close</b>", {{"close</b>", BASE}}},
      {"<b><i>x</b></i>", {{"<b>", BASE}, {"x</b>", Italic()}}},
      {"<i>a<b>b</i>", {{"<i>a<b>b</i>", BASE}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ParseRichText(c.source, BASE), c.expected);
  }
}

TEST(RichTextTest, ColourValuesAreNamesOrHex) {
  EXPECT_EQ(ParseRichTextColor("orange"), Color::Rgb(255, 165, 0));
  EXPECT_EQ(ParseRichTextColor("#fcf12a"), Color::Rgb(0xFC, 0xF1, 0x2A));
  EXPECT_EQ(ParseRichTextColor("#0000FF40"), Color::Rgb(0, 0, 255, 0x40));
  // Names are matched by case, while hex digits are taken in either.
  EXPECT_FALSE(ParseRichTextColor("Red"));
  EXPECT_FALSE(ParseRichTextColor("#GG0000"));
  EXPECT_FALSE(ParseRichTextColor("#"));
}

TEST(RichTextTest, ALabelKeepsItsRawStringAndMeasuresWhatIsShown) {
  Text label;
  // A glyph measures half its font size here, so 20 gives 10 per glyph.
  label.fontSize = 20;
  label.text = "<color=#FFD600>AB</color>\n<size=40>CD</size>E";
  EXPECT_EQ(label.text, "<color=#FFD600>AB</color>\n<size=40>CD</size>E");
  EXPECT_EQ(label.shownText(), "AB\nCDE");
  // The widest line: two glyphs at 40 and one at 20.
  EXPECT_FLOAT_EQ(label.preferredWidth(), 2 * 20 + 10);
  // Without rich text the tags are characters like any other.
  label.supportRichText = false;
  // The é is two bytes in UTF-8 but one glyph: 3 + 1 + 4 makes the 8 glyphs measured below.
  label.text = "<b>é</b>";
  EXPECT_EQ(label.Runs().size(), 1u);
  EXPECT_FLOAT_EQ(label.preferredWidth(), 8 * 10);
}

}  // namespace
}  // namespace engine
