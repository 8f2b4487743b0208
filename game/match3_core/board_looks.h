#pragma once
// The board's pictures, drawn in code and named like the resources the level data and
// the goals refer to ("Items/item_2", "Blocks/solid_1"): squares, walls, block looks,
// items of each colour and kind, and the splash sheet. Each is drawn once, on first use,
// and never changed, so every runtime of the process shares it. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

class BoardLooks {
 public:
  // The picture of that name, or none for a name the board has no picture for.
  static std::shared_ptr<engine::Sprite> Get(const std::string& name);
  // The colour of item colour `color` (0 to MAX_COLORS - 1).
  static engine::Color ItemColor(int color);

  // Sizes, in world units at scale 1: a square and its layers are drawn at SQUARE_LOCAL
  // units inside a square object scaled to the square pitch; an item at ITEM_UNITS
  // inside an object the board scales by 0.42.
  static constexpr float SQUARE_LOCAL = 1.95f;
  static constexpr float ITEM_UNITS = 2.4f;

  // The splash sheet: tile 0 is white, tile c + 1 shows item colour c.
  static constexpr int SPLASH_TILES = 7;
  static constexpr std::string_view SQUARE_SPRITE = "Board/square_0";
  static constexpr std::string_view SQUARE_SPRITE_1 = "Board/square_1";
  static constexpr std::string_view BORDER_SPRITE = "Board/border";
  static constexpr std::string_view SPLASH_SHEET = "Effects/splash_sheet";
  // Decorations: an outline piece on a square's left side, an arrow pointing down, and
  // the teleport's entrance and exit.
  static constexpr std::string_view OUTLINE_SPRITE = "Board/outline";
  static constexpr std::string_view ARROW_SPRITE = "Board/arrow";
  static constexpr std::string_view TELEPORT_ENTER_SPRITE = "Board/teleport_0";
  static constexpr std::string_view TELEPORT_EXIT_SPRITE = "Board/teleport_1";
  // The badge of the +5 seconds marker.
  static constexpr std::string_view PLUS_FIVE_SPRITE = "Board/plus_five";
  // A marmalade's flying piece, and the ring a failed time bomb's burst sends out.
  static constexpr std::string_view MARMALADE_PIECE_SPRITE = "Effects/marmalade_piece";
  static constexpr std::string_view SHOCK_WAVE_SPRITE = "Effects/shock_wave";

 private:
  static std::shared_ptr<engine::Sprite> Make(const std::string& name);
};
