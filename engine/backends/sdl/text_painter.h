#pragma once
// Lays a label's styled runs into lines (wrapping at spaces, honouring new lines) and
// draws them aligned inside the label's rectangle.
#include <vector>

#include "engine/backends/sdl/font_atlas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine::sdl {

struct LaidPiece {
  std::string text;
  TextStyle style;
  float x = 0;      // from the line's start, pixels
  float width = 0;  // pixels
};

struct LaidLine {
  std::vector<LaidPiece> pieces;
  float width = 0;
  float height = 0;  // pixels
  float ascent = 0;
};

// `scale`: pixels per canvas unit.
std::vector<LaidLine> LayOutText(FontAtlas& font, const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                 float scale, float lineSpacing);

void DrawText(FontAtlas& font, QuadBatch& batch, const Text& label, const Rect& screenRect, float scale, float alpha);

}  // namespace engine::sdl
