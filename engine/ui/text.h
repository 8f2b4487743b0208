#pragma once
// A label. The string may carry rich-text tags (see rich_text.h); text keeps the raw
// string, as set, and Runs() gives what is drawn. Letters are drawn by the font engine
// (font.h), which measures them too; an emoji in the text shows as its picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  Text() { color = Color::Rgb(50, 50, 50); }

  std::string text;
  // Canvas units.
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = true;
  // A border of `outlineWidth` canvas units around every letter, drawn under it; 0: none.
  float outlineWidth = 0;
  Color outlineColor = Color::Rgb(40, 40, 40);

  // The style of untagged text: colour, size and font style of the label.
  TextStyle baseStyle() const;
  // The text split into runs of one style (one run when rich text is off).
  std::vector<TextRun> Runs() const;
  // The shown characters, tags removed.
  std::string shownText() const;
  // Width of the widest line without wrapping, from an average glyph advance.
  float preferredWidth() const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
};

}  // namespace engine
