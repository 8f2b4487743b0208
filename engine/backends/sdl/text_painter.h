#pragma once
// Lays a label's styled runs into lines (wrapping at spaces, honouring new lines) and
// draws them aligned inside the label's rectangle, glyph by glyph from the font engine's
// atlas pages (engine/ui/font.h): letters tinted, pictures in their own colours, an
// outline under the letters when the label has one.
#include <vector>

#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/ui/font.h"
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
std::vector<LaidLine> LayOutText(Fonts& fonts, const std::vector<TextRun>& runs, float maxWidth, bool wrap,
                                 float scale, float lineSpacing);

// What is drawn of a piece of text, wherever it comes from.
struct TextBlock {
  std::vector<TextRun> runs;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  Color tint = Color::White();
};

// Aligned inside `screenRect`; a rectangle of no size aligns the text on its corner point.
void DrawText(Fonts& fonts, TextureCache& textures, QuadBatch& batch, const TextBlock& text, const Rect& screenRect,
              float scale, float alpha);
void DrawText(Fonts& fonts, TextureCache& textures, QuadBatch& batch, const Text& label, const Rect& screenRect,
              float scale, float alpha);

}  // namespace engine::sdl
