#pragma once
// Rich-text markup of labels: <b>, <i>, <size=N>, <color=NAME|#RRGGBB|#RRGGBBAA> and
// their closing tags, nested. Parsed into runs of one style for drawing and measuring.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextStyle {
  Color color = Color::White();
  // Pixels, in canvas units.
  int size = 14;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

// Splits `source` into runs, neighbours differing in style, none empty. A tag that is
// unknown, malformed, never closed or closed out of order is kept as text, so a label
// never loses characters.
std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base);

// A colour tag's value: a name (red, orange, ...) or #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseRichTextColor(std::string_view value);

}  // namespace engine
