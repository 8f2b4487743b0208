/*
 * Paints the board's sprites in code, each made when its name is first asked for and then kept.
 * Make picks a painter from the name: fixed names first, then the "Items/" and "Blocks/" prefixes,
 * followed by a stem and a number. A painter maps a point of the picture to a colour, or to
 * nothing for a clear pixel. Draw runs it over a new texture, and Named wraps that in a sprite
 * whose pixels per unit set its size on the board.
 */
#include "game/match3_core/board_looks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "game/match3_core/level_limits.h"

namespace {

using engine::Color;
using engine::Texture2D;

constexpr int SQUARE_PX = 48;
constexpr int ITEM_PX = 64;
// Dividing by the wanted size makes a full square picture SQUARE_LOCAL units wide whatever
// SQUARE_PX is, so the resolution can change without moving the board.
constexpr float SQUARE_PPU = SQUARE_PX / BoardLooks::SQUARE_LOCAL;
constexpr float ITEM_PPU = ITEM_PX / BoardLooks::ITEM_UNITS;

// Indexed by colour number. The multicolour and splash painters read the same table, so a change
// here shows there too.
const std::array<Color, MAX_COLORS> ITEM_COLORS{Color::Rgb(226, 58, 58),  Color::Rgb(64, 186, 78),
                                                Color::Rgb(58, 118, 230), Color::Rgb(245, 204, 46),
                                                Color::Rgb(158, 78, 204), Color::Rgb(246, 138, 36)};

// Paints every pixel for which `paint` gives a colour; others stay clear.
std::shared_ptr<Texture2D> Draw(int w, int h, const std::string& name,
                                const std::function<std::optional<Color>(float x, float y)>& paint) {
  auto tex = std::make_shared<Texture2D>(w, h, name);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Coordinates from -1 to 1 over the picture, y up.
      const float u = (x + 0.5f) / w * 2 - 1;
      // Row 0 is the top: with h = 48 its v is 0.98 and the last row's is -0.98, as pixels are
      // sampled at their centres.
      const float v = 1 - (y + 0.5f) / h * 2;
      tex->SetPixel(x, y, paint(u, v).value_or(Color::Clear()));
    }
  }
  tex->Apply();
  return tex;
}

// A factor below 1 darkens and one above 1 lightens; alpha is kept, so a translucent colour stays
// as translucent.
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A round piece in colour c with a rim and a highlight; `mark` adds the kind's sign.
std::optional<Color> Piece(float u, float v, const Color& c) {
  const float d = std::sqrt(u * u + v * v);
  if (d > 0.92f) return std::nullopt;
  if (d > 0.8f) return Shade(c, 0.6f);
  // The highlight is a disc of radius 0.22 around (-0.3, 0.35), up and to the left of the centre.
  const float glow = std::sqrt((u + 0.3f) * (u + 0.3f) + (v - 0.35f) * (v - 0.35f));
  return glow < 0.22f ? Color::Lerp(c, Color::White(), 0.6f) : c;
}

std::optional<Color> ItemLook(const std::string& kind, int color, float u, float v) {
  // A negative colour means white. The upper end is not checked here, so the caller must keep the
  // number below MAX_COLORS, as Make does.
  const Color c = color >= 0 ? ITEM_COLORS[static_cast<std::size_t>(color)] : Color::White();
  const std::optional<Color> base = Piece(u, v, c);
  // Points outside the round piece leave here, which clips all the signs below to its outline.
  if (!base) return base;
  // The bands lie at |v| below 0.04, from 0.3 to 0.44 and from 0.7 to 0.84: at 0.3 the sum is 0.4,
  // whose remainder is 0.
  if (kind == "striped_h" && std::fmod(std::abs(v) + 0.1f, 0.4f) < 0.14f) return Color::White();
  if (kind == "striped_v" && std::fmod(std::abs(u) + 0.1f, 0.4f) < 0.14f) return Color::White();
  // A hollow frame: inside the 0.5 square, but not inside the 0.36 one.
  if (kind == "package" && std::abs(u) < 0.5f && std::abs(v) < 0.5f && (std::abs(u) > 0.36f || std::abs(v) > 0.36f)) {
    return Color::White();
  }
  if (kind == "marmalade" && std::abs(std::sqrt(u * u + v * v) - 0.45f) < 0.08f) return Color::White();
  // A clock face, light enough for the dark count on it.
  if (kind == "timebomb" && std::sqrt(u * u + v * v) < 0.5f) {
    return std::sqrt(u * u + v * v) < 0.42f ? Color::Rgb(250, 250, 245) : Color::Rgb(40, 40, 40);
  }
  return base;
}

std::optional<Color> Multicolor(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  if (d > 0.92f) return std::nullopt;
  if (d < 0.25f) return Color::White();
  const float turn = (std::atan2(v, u) + 3.14159265f) / (2 * 3.14159265f);
  // The angle runs from 0 to 1 around the disc. At exactly 1 the index would be MAX_COLORS, one
  // past the table, so the remainder wraps it to 0.
  return ITEM_COLORS[static_cast<std::size_t>(turn * MAX_COLORS) % MAX_COLORS];
}

std::optional<Color> Spiral(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  if (d > 0.9f) return std::nullopt;
  // The remainder by half a turn gives two arms, and the d term bends them: along one ray the
  // shade changes every 0.25 / 1.6 = 0.16 of radius. Adding 1 keeps the value positive for
  // negative angles.
  const float arm = std::fmod(std::atan2(v, u) / (2 * 3.14159265f) + 1 + d * 1.6f, 0.5f);
  return arm < 0.25f ? Color::Rgb(120, 70, 160) : Color::Rgb(220, 200, 240);
}

std::optional<Color> Ingredient(int index, float u, float v) {
  if (index == 0) {
    // A nut: a brown drop.
    const float d = std::sqrt(u * u + (v + 0.15f) * (v + 0.15f) * 1.3f);
    // The drop itself ends at about v = 0.55 on the middle line, so the narrow strip up to 0.85
    // stands out as a stem.
    if (d > 0.8f && !(std::abs(u) < 0.12f && v > 0.5f && v < 0.85f)) return std::nullopt;
    return d < 0.3f ? Color::Rgb(190, 130, 80) : Color::Rgb(140, 86, 44);
  }
  // A cherry: two red balls on a green stem.
  const float a = std::sqrt((u + 0.35f) * (u + 0.35f) + (v + 0.35f) * (v + 0.35f));
  const float b = std::sqrt((u - 0.35f) * (u - 0.35f) + (v + 0.35f) * (v + 0.35f));
  if (a < 0.42f || b < 0.42f) return Color::Rgb(200, 20, 40);
  // The two strokes stand at |u| = 0.21 for v = 0 and meet at v = 0.6. The balls are tested first,
  // so they cover the stem.
  if (std::abs(std::abs(u) - (0.6f - v) * 0.35f) < 0.06f && v > 0 && v < 0.8f) return Color::Rgb(40, 140, 40);
  return std::nullopt;
}

// Block looks by stem, look index 0 or 1.
std::optional<Color> BlockLook(const std::string& stem, int look, float u, float v) {
  const bool edge = std::abs(u) > 0.86f || std::abs(v) > 0.86f;
  if (stem == "empty") return std::nullopt;
  if (stem == "sugar") {
    // The sum of |u| and |v| is constant along diamonds, so the lines form nested diamonds, a
    // third apart along each axis.
    const bool dot = std::fmod(std::abs(u * 3) + std::abs(v * 3), 1.0f) < 0.2f;
    return dot ? Color::Rgb(255, 255, 255, 220) : Color::Rgb(250, 170, 200, 200);
  }
  if (stem == "wire") {
    // Bars start at -1, -0.5, 0 and 0.5 and are 0.08 wide; the edge closes the right and top
    // sides. Adding 1 keeps the remainder from going negative.
    const bool bar = std::fmod(u + 1, 0.5f) < 0.08f || std::fmod(v + 1, 0.5f) < 0.08f || edge;
    return bar ? std::optional<Color>(Color::Rgb(90, 90, 100)) : std::nullopt;
  }
  if (stem == "solid") {
    // Any look other than 0 gets the lighter stone, but only look 1 shows the crack.
    const Color stone = look == 0 ? Color::Rgb(132, 94, 62) : Color::Rgb(176, 138, 100);
    const bool crack = look == 1 && std::abs(v - u * 0.6f) < 0.05f;
    return edge || crack ? Shade(stone, 0.6f) : stone;
  }
  if (stem == "thriving") {
    const bool leaf = std::fmod(std::abs(u + v) * 2, 1.0f) < 0.3f;
    return leaf ? Color::Rgb(40, 130, 50) : Color::Rgb(90, 180, 80);
  }
  if (stem == "jelly") return edge ? Color::Rgb(60, 170, 220, 220) : Color::Rgb(120, 210, 240, 150);
  // A known stem that paints nothing, like "empty"; the swirl is painted under "Items/spiral".
  if (stem == "spiral") return std::nullopt;
  if (stem == "undestr") {
    const bool cross = std::abs(u - v) < 0.12f || std::abs(u + v) < 0.12f;
    return edge || cross ? Color::Rgb(40, 40, 48) : Color::Rgb(92, 92, 104);
  }
  if (stem == "big") {
    // This picture has twice the pixels, so 0.07 of its half width is about 3 px, as thick as the
    // 0.14 edge of a single square.
    const bool rim = std::abs(u) > 0.93f || std::abs(v) > 0.93f;
    return rim ? Color::Rgb(70, 50, 30) : Color::Rgb(150, 110, 70);
  }
  return std::nullopt;
}

std::shared_ptr<engine::Sprite> Named(std::shared_ptr<Texture2D> tex, float ppu, engine::Vector2 pivot,
                                      const std::string& name) {
  auto sprite = engine::Sprite::Create(tex, {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())},
                                       pivot, ppu);
  sprite->name = name;
  return sprite;
}

// "stem_<n>": the stem and n; n is -1 without a number.
std::pair<std::string, int> Split(std::string_view rest) {
  // The last underscore splits, since stems may hold one: "striped_h_3" gives "striped_h" and 3,
  // while "striped_h" alone fails on "h" and stays whole with -1.
  const auto underscore = rest.find_last_of('_');
  if (underscore == std::string_view::npos) return {std::string(rest), -1};
  const std::string_view digits = rest.substr(underscore + 1);
  int n = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Digits followed by anything else are refused too, so "item_3a" is not taken for item 3.
  if (error != std::errc() || end != digits.data() + digits.size()) return {std::string(rest), -1};
  return {std::string(rest.substr(0, underscore)), n};
}

}  // namespace

engine::Color BoardLooks::ItemColor(int color) {
  // Unlike ItemLook, this accepts any number and answers white for one outside the table.
  return color >= 0 && color < MAX_COLORS ? ITEM_COLORS[static_cast<std::size_t>(color)] : Color::White();
}

std::shared_ptr<engine::Sprite> BoardLooks::Get(const std::string& name) {
  // Sprites are shared by all callers and held until the program ends. A name that Make does not
  // know is stored as null, so it is not parsed again.
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto found = made.find(name);
  if (found != made.end()) return found->second;
  return made[name] = Make(name);
}

std::shared_ptr<engine::Sprite> BoardLooks::Make(const std::string& name) {
  const engine::Vector2 centre{0.5f, 0.5f};
  if (name == SQUARE_SPRITE || name == SQUARE_SPRITE_1) {
    const Color tint = name == SQUARE_SPRITE ? Color::Rgb(228, 222, 240) : Color::Rgb(202, 194, 222);
    auto tex = Draw(SQUARE_PX, SQUARE_PX, name, [&](float u, float v) -> std::optional<Color> {
      return std::abs(u) > 0.95f || std::abs(v) > 0.95f ? Shade(tint, 0.92f) : tint;
    });
    return Named(tex, SQUARE_PPU, centre, name);
  }
  if (name == BORDER_SPRITE) {
    // A bar along the square's edge: drawn from a pivot outside the bar, so a wall placed
    // beyond the edge shows on it.
    auto tex = Draw(SQUARE_PX, 4, name, [](float, float) -> std::optional<Color> { return Color::Rgb(70, 40, 110); });
    // The pivot lies 1.5 bar heights, 6 px, from the near edge of the 4 px bar.
    return Named(tex, SQUARE_PPU, {0.5f, -1.5f}, name);
  }
  if (name == OUTLINE_SPRITE) {
    // A square and a margin around it; the bar lies in the margin, outside the left edge.
    constexpr int px = SQUARE_PX * 6 / 5;
    // px is 57, since 57.6 is cut, so the square ends at 48 / 57 = 0.842 of the half width and the
    // bar begins right beside it.
    auto tex = Draw(px, px, name, [](float u, float v) -> std::optional<Color> {
      if (u > -0.84f || std::abs(v) > 0.98f) return std::nullopt;
      return Color::Rgb(250, 244, 255);
    });
    return Named(tex, SQUARE_PPU, centre, name);
  }
  if (name == ARROW_SPRITE) {
    auto tex = Draw(SQUARE_PX / 2, SQUARE_PX / 2, name, [](float u, float v) -> std::optional<Color> {
      // A chevron pointing down: two strokes meeting at the bottom.
      const float stroke = std::abs(v + 0.6f - 1.2f * std::abs(u));
      // The middle of the strokes runs from v = -0.6 at u = 0 up to 0.48 at |u| = 0.9.
      if (stroke > 0.28f || std::abs(u) > 0.9f) return std::nullopt;
      return Color::Rgb(255, 236, 120);
    });
    return Named(tex, SQUARE_PPU, centre, name);
  }
  if (name == TELEPORT_ENTER_SPRITE || name == TELEPORT_EXIT_SPRITE) {
    const Color tint = name == TELEPORT_ENTER_SPRITE ? Color::Rgb(60, 30, 100) : Color::Rgb(140, 230, 255);
    // The texture is a third as high as it is wide, so the unit disc comes out as a flat ellipse.
    // d is a squared distance: the rim starts at radius 0.74, not 0.55.
    auto tex = Draw(SQUARE_PX, SQUARE_PX / 3, name, [tint](float u, float v) -> std::optional<Color> {
      const float d = u * u + v * v;
      if (d > 1) return std::nullopt;
      return d > 0.55f ? Shade(tint, 1.2f) : tint;
    });
    return Named(tex, SQUARE_PPU, centre, name);
  }
  if (name == PLUS_FIVE_SPRITE) {
    auto tex = Draw(ITEM_PX / 2, ITEM_PX / 2, name, [](float u, float v) -> std::optional<Color> {
      const float d = u * u + v * v;
      if (d > 1) return std::nullopt;
      return d > 0.7f ? Color::White() : Color::Rgb(40, 170, 90);
    });
    return Named(tex, ITEM_PPU, centre, name);
  }
  if (name == MARMALADE_PIECE_SPRITE) {
    // A glossy orange drop.
    auto tex = Draw(ITEM_PX / 2, ITEM_PX / 2, name, [](float u, float v) -> std::optional<Color> {
      const float d = u * u + v * v;
      if (d > 0.9f) return std::nullopt;
      return (u + 0.3f) * (u + 0.3f) + (v - 0.3f) * (v - 0.3f) < 0.08f ? Color::White() : Color::Rgb(255, 150, 40);
    });
    // Half the pixels at half the density: the drop is as large as a whole item, only coarser.
    return Named(tex, ITEM_PPU / 2, centre, name);
  }
  if (name == SHOCK_WAVE_SPRITE) {
    auto tex = Draw(ITEM_PX, ITEM_PX, name, [](float u, float v) -> std::optional<Color> {
      const float d = std::sqrt(u * u + v * v);
      if (d > 0.95f || d < 0.75f) return std::nullopt;
      return Color::Rgb(255, 240, 200, 160);
    });
    return Named(tex, ITEM_PPU, centre, name);
  }
  if (name == SPLASH_SHEET) {
    const int tile = 16;
    auto tex = Draw(tile * SPLASH_TILES, tile, name, [&](float u, float v) -> std::optional<Color> {
      const float x = (u + 1) / 2 * SPLASH_TILES;
      // The last tile is the limit, so rounding at the right edge cannot open another. For x =
      // 2.25 the tile is 2 and lu is -0.5.
      const int t = std::min(static_cast<int>(x), SPLASH_TILES - 1);
      const float lu = (x - t) * 2 - 1;
      if (lu * lu + v * v > 0.8f) return std::nullopt;
      // Tile 0 is white and tile t takes colour t - 1, so SPLASH_TILES may be at most MAX_COLORS +
      // 1.
      return t == 0 ? Color::White() : ITEM_COLORS[static_cast<std::size_t>(t - 1)];
    });
    // With one tile's width as the density, each tile measures one unit.
    return Named(tex, tile, centre, name);
  }
  if (name.starts_with("Items/")) {
    auto [stem, n] = Split(std::string_view(name).substr(6));
    // The number is ignored for this stem and the next, so "Items/spiral" and "Items/spiral_2"
    // look alike but are kept as two sprites.
    if (stem == "multicolor") return Named(Draw(ITEM_PX, ITEM_PX, name, Multicolor), ITEM_PPU, centre, name);
    if (stem == "spiral") return Named(Draw(ITEM_PX, ITEM_PX, name, Spiral), ITEM_PPU, centre, name);
    if (stem == "ingredient" && (n == 0 || n == 1)) {
      return Named(Draw(ITEM_PX, ITEM_PX, name, [n = n](float u, float v) { return Ingredient(n, u, v); }), ITEM_PPU,
                   centre, name);
    }
    const bool kind = stem == "item" || stem == "striped_h" || stem == "striped_v" || stem == "package" ||
                      stem == "marmalade" || stem == "timebomb";
    // This check is what keeps ItemLook inside the colour table.
    if (kind && n >= 0 && n < MAX_COLORS) {
      return Named(Draw(ITEM_PX, ITEM_PX, name, [stem = stem, n = n](float u, float v) { return ItemLook(stem, n, u, v); }),
                   ITEM_PPU, centre, name);
    }
    return nullptr;
  }
  if (name.starts_with("Blocks/")) {
    auto [stem, n] = Split(std::string_view(name).substr(7));
    // Every block name needs a number, even "Blocks/empty", which paints nothing.
    if (n < 0) return nullptr;
    // Twice the pixels at the same density makes the big block two squares wide and high.
    const int px = stem == "big" ? SQUARE_PX * 2 : SQUARE_PX;
    constexpr std::array<std::string_view, 9> STEMS{"empty", "sugar",  "wire",    "solid", "thriving",
                                                    "jelly", "spiral", "undestr", "big"};
    // A stem that BlockLook learns must be added to this list as well, or its name gives null; one
    // listed only here gives a clear picture.
    if (std::find(STEMS.begin(), STEMS.end(), stem) == STEMS.end()) return nullptr;
    auto tex = Draw(px, px, name, [stem = stem, n = n](float u, float v) { return BlockLook(stem, n, u, v); });
    return Named(tex, SQUARE_PPU, centre, name);
  }
  return nullptr;
}
