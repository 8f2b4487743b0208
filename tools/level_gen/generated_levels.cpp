/*
 * Builds level recipes in code, each from its own Generator, seeded by level number and given a
 * hardness that climbs from 0 to 1 over the run. The theme's method cuts a board, scatters tokens
 * over its text rows and works out goals and limit. A level's draws share one random engine, so
 * adding or dropping a draw changes what follows in that level but not in others. ShippedLevels
 * puts these after the hand-written levels, then raises a few limits by level number.
 */
#include <algorithm>
#include <random>
#include <string>

#include "tools/level_gen/recipe_parts.h"

// The levels after the hand-written ones go round the goals in a fixed order, each lap a
// little harder: more colours, more to break or cover, fewer moves to spare. Each level's
// extras (holes, cages, thriving blocks, time bombs, other flows) are only the kinds the
// first levels have taught, and an extra joins the rounds some levels after its lesson.
namespace {

enum class Theme { Collect, Blocks, Jelly, Sugar, Ingredients, Clock, Cages, TwoBoards };
// Indexed by position in the run, not by level number: positions 0, 8 and 16 all give Collect.
constexpr Theme ROUND[] = {Theme::Collect, Theme::Blocks, Theme::Jelly,  Theme::Sugar,
                           Theme::Ingredients, Theme::Clock, Theme::Cages, Theme::TwoBoards};

class Generator {
 public:
  Generator(int level, double hardness) : rng_(static_cast<unsigned>(level) * 7919u), hard_(hardness) {}

  LevelRecipe Make(Theme theme) {
    switch (theme) {
      case Theme::Collect: return CollectLevel();
      case Theme::Blocks: return BlockLevel();
      case Theme::Jelly: return JellyLevel();
      case Theme::Sugar: return SugarLevel();
      case Theme::Ingredients: return IngredientLevel();
      case Theme::Clock: return ClockLevel();
      case Theme::Cages: return CageLevel();
      case Theme::TwoBoards: return TwoBoardLevel();
    }
    return CollectLevel();
  }

 private:
  int Colours() { return hard_ < 0.45 ? 5 : 6; }
  int Size() { return Pick(7, 9); }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  // Grows from `easy` to `hard` with the hardness, and a little at random.
  int Scaled(int easy, int hard) { return easy + static_cast<int>((hard - easy) * hard_ + 0.5) + Pick(0, 1); }

  // The board with a hole shape cut into it, mirrored left to right.
  std::vector<std::string> Shape(int size) {
    std::vector<std::string> rows = Board(size, size);
    switch (Pick(0, 3)) {
      case 0:
        break;
      case 1:  // corners
        for (auto [r, c] : {std::pair{0, 0}, {size - 1, 0}}) {
          Put(rows, r, c, "#");
          Put(rows, r, size - 1 - c, "#");
        }
        break;
      case 2:  // a notch at the top middle
        Put(rows, 0, size / 2, "#");
        // An even width has two middle columns, 3 and 4 for size 8, and both are cut to keep the
        // mirror.
        if (size % 2 == 0) Put(rows, 0, size / 2 - 1, "#");
        break;
      default:  // the lower corners cut away
        for (int c = 0; c < 2; ++c) {
          Put(rows, size - 1, c, "#");
          Put(rows, size - 1, size - 1 - c, "#");
        }
        Put(rows, size - 2, 0, "#");
        Put(rows, size - 2, size - 1, "#");
        break;
    }
    return rows;
  }

  // True only when token c is exactly v, so holes, layers and presets are never taken. It relies
  // on single spaces between tokens, as Put leaves them; a column past the end reads as empty and
  // is not plain.
  static bool Plain(const std::vector<std::string>& rows, int r, int c) {
    std::string token;
    std::size_t at = 0;
    const std::string& row = rows[static_cast<std::size_t>(r)];
    for (int k = 0; k <= c; ++k) {
      const std::size_t end = row.find(' ', at);
      token = row.substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? row.size() : end + 1;
    }
    return token == "v";
  }

  // `pairs` mirrored pairs of `token` on plain squares of rows [top, bottom].
  void Scatter(std::vector<std::string>& rows, int pairs, const std::string& token, int top, int bottom) {
    const int cols = static_cast<int>(std::count(rows[0].begin(), rows[0].end(), ' ')) + 1;
    // The cap ends the search on a crowded band, which then gets fewer pairs than asked.
    for (int tries = 0; pairs > 0 && tries < 200; ++tries) {
      const int r = Pick(top, bottom);
      // The left half with the middle column: 0 to 3 for 7 columns. Column 3 mirrors onto itself,
      // so that pair fills one square.
      const int c = Pick(0, (cols - 1) / 2);
      if (!Plain(rows, r, c) || !Plain(rows, r, cols - 1 - c)) continue;
      Put(rows, r, c, token);
      Put(rows, r, cols - 1 - c, token);
      --pairs;
    }
  }

  // An extra the rounds have taught, from the hardness on.
  void Extra(std::vector<std::string>& rows, int size, FieldRecipe& field) {
    // Kind 0 adds nothing. Below hardness 0.3 the only other kind is 1; cages and bombs need 0.3
    // or more.
    const int kind = Pick(0, hard_ < 0.3 ? 1 : 3);
    if (kind == 1) {
      Scatter(rows, 1, "vT", size / 2, size - 2);
    } else if (kind == 2) {
      Scatter(rows, Pick(1, 2), "vW", 2, size - 2);
    } else if (kind == 3) {
      const int c = Pick(1, size - 2);
      if (Plain(rows, size / 2, c)) Put(rows, size / 2, c, "v@X" + std::to_string(Pick(0, 3)));
      // The timer shortens with hardness: 22 or 23 at 0, 15 or 16 at 1.
      field.bombTimer = Scaled(22, 14);
    }
  }

  // Moves for the work at a given rate, plus some to spare, and at least 16. Work 36 at 3 a move
  // with 16 spare gives 28. The rate must stay above zero, as it divides.
  int MovesFor(int work, int easy, int hard) {
    return std::max(16, work / Scaled(easy, hard) + Scaled(16, 13));
  }

  LevelRecipe CollectLevel() {
    const int size = Size();
    FieldRecipe field{Shape(size)};
    Extra(field.rows, size, field);
    // Colours a and a + 2 differ and stay at 4 or below, inside the smallest palette of 5.
    const int a = Pick(0, 2);
    const int count = Scaled(18, 34);
    return Moves(MovesFor(2 * count, 3, 3), Colours(), {Collect(a, count), Collect(a + 2, count)}, {field});
  }

  LevelRecipe BlockLevel() {
    const int size = Size();
    FieldRecipe field{Shape(size)};
    const int pairs = Scaled(3, 7);
    const std::string token = hard_ > 0.5 && Pick(0, 1) ? "vS2" : "vS";
    Scatter(field.rows, pairs, token, size / 3, size - 2);
    Extra(field.rows, size, field);
    // A run of 2 doubles the work: 5 pairs of vS2 count as 20.
    return Moves(MovesFor(pairs * 2 * (token == "vS2" ? 2 : 1), 1, 1) + 8, Colours(), {Blocks("SolidBlock")}, {field});
  }

  LevelRecipe JellyLevel() {
    const int size = 7;
    FieldRecipe field{Shape(size)};
    Scatter(field.rows, Scaled(3, 5), "vJ", 1, size - 2);
    Extra(field.rows, size, field);
    return Moves(Scaled(30, 34), Colours(), {Blocks("JellyBlock")}, {field});
  }

  LevelRecipe SugarLevel() {
    const int size = Size();
    FieldRecipe field{Board(size, size)};
    const int pairs = Scaled(2, 5);
    Scatter(field.rows, pairs, "vG", size - 3, size - 1);
    Extra(field.rows, size, field);
    return Moves(MovesFor(pairs * 2, 1, 1) + 10, Colours(), {Blocks("SugarSquare")}, {field});
  }

  LevelRecipe IngredientLevel() {
    const int size = Size();
    FieldRecipe field{Board(size, size)};
    const int count = Scaled(2, 4);
    for (int k = 0; k < count; ++k) Put(field.rows, 0, (k * 2 + 1) % size, k % 2 ? "v@i" : "v@I");
    return Moves(Scaled(22, 28) + 4 * count, Colours(), {Ingredients(count)}, {field});
  }

  LevelRecipe ClockLevel() {
    const int size = Size();
    FieldRecipe field{Shape(size)};
    const int a = Pick(0, 3);
    const int count = Scaled(18, 30);
    // The limit is time here and falls with hardness, from 90 or 91 to 76 or 77.
    return Time(Scaled(90, 75), Colours(), {Collect(a, count), Collect((a + 1) % 5, count)}, {field});
  }

  LevelRecipe CageLevel() {
    const int size = 7;
    FieldRecipe field{Shape(size)};
    // Cages go first and bare jelly last, since a later Scatter takes only squares still plain. In
    // vJW the jelly lies under the wire.
    Scatter(field.rows, Scaled(1, 3), "vW", 2, size - 2);
    Scatter(field.rows, 1, "vJW", 2, size - 2);
    Scatter(field.rows, Scaled(3, 4), "vJ", 1, size - 2);
    return Moves(Scaled(30, 34), Colours(), {Blocks("JellyBlock")}, {field});
  }

  LevelRecipe TwoBoardLevel() {
    std::vector<FieldRecipe> fields;
    int layers = 0;
    for (int f = 0; f < 2; ++f) {
      const int size = Pick(7, 8);
      FieldRecipe field{Shape(size)};
      const int pairs = Scaled(2, 4);
      Scatter(field.rows, pairs, "vS", size / 3, size - 2);
      layers += 2 * pairs;
      fields.push_back(field);
    }
    // One limit covers both boards: 3 and 2 pairs make 10 layers, and at one a move with 16 spare
    // that is 26 + 12 = 38.
    return Moves(MovesFor(layers, 1, 1) + 12, Colours(), {Blocks("SolidBlock")}, fields);
  }

  std::mt19937 rng_;
  double hard_;
};

}  // namespace

std::vector<LevelRecipe> GeneratedLevels(int first, int count) {
  std::vector<LevelRecipe> levels;
  for (int k = 0; k < count; ++k) {
    // The first level gets 0 and the last 1; a lone level gets 0, avoiding a division by zero.
    // Changing count shifts the hardness of those between.
    const double hardness = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
    Generator generator(first + k, hardness);
    levels.push_back(generator.Make(ROUND[static_cast<std::size_t>(k) % std::size(ROUND)]));
  }
  return levels;
}

std::vector<LevelRecipe> ShippedLevels() {
  std::vector<LevelRecipe> levels = FirstLevels();
  const auto more = GeneratedLevels(static_cast<int>(levels.size()) + 1, SHIPPED_LEVELS - static_cast<int>(levels.size()));
  levels.insert(levels.end(), more.begin(), more.end());
  // Tuned after play: too few moves to spare on these for the way they fall.
  constexpr std::pair<int, int> MORE_MOVES[] = {{24, 8}, {39, 8}, {83, 8}, {85, 8}, {97, 6}, {109, 8}};
  // These are level numbers from 1, so 24 changes index 23. The index is unchecked: the list must
  // reach 109.
  for (const auto& [number, extra] : MORE_MOVES) levels[static_cast<std::size_t>(number - 1)].limit += extra;
  return levels;
}
