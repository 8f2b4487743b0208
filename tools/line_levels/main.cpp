// Writes the line puzzle's shipped levels and their manifest under
// <assets>/line_puzzle: each level a board cut from one random path over its playable
// cells, kept only when the validator passes it (one solution, every line 3 cells or
// more). Seeds are fixed, so a run writes the same files again.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "game/line_puzzle/level_check.h"
#include "tools/common/write_file.h"

namespace fs = std::filesystem;
using game::CellPosZM;
using Kinds = std::vector<std::vector<int>>;

using tools::WriteFile;

namespace {

// The id also names the level folder and seeds the generator, so changing it gives the pack
// different boards. size has to be at least 3, because blocks are placed only on inner cells.
struct PackRecipe {
  const char* id;
  const char* name;
  const char* description;
  int size;
  int lines;     // about this many lines per board
  int holes;     // holes cut in from the corners
  int blocks;    // single blocks inside
  int unlockStars;
};

struct BundleRecipe {
  const char* name;
  std::vector<PackRecipe> packs;
};

// Raising this keeps the earlier levels as they are, since each level is seeded from its own
// index.
constexpr int LEVELS_PER_PACK = 25;

const std::vector<BundleRecipe>& Bundles() {
  static const std::vector<BundleRecipe> bundles = {
      {"Squares",
       {{"square_5", "Tiny", "5 x 5", 5, 5, 0, 0, 0},
        {"square_6", "Small", "6 x 6", 6, 6, 0, 0, 10},
        {"square_7", "Medium", "7 x 7", 7, 7, 0, 0, 25},
        {"square_8", "Big", "8 x 8", 8, 9, 0, 0, 40},
        {"square_9", "Huge", "9 x 9", 9, 10, 0, 0, 60}}},
      {"Shapes",
       {{"shape_6", "Little shapes", "6 x 6 with gaps", 6, 6, 2, 1, 0},
        {"shape_7a", "Corners", "7 x 7 with gaps", 7, 7, 3, 1, 10},
        {"shape_7b", "Stones", "7 x 7 with stones", 7, 7, 1, 3, 20},
        {"shape_8a", "Islands", "8 x 8 with gaps", 8, 9, 3, 2, 35},
        {"shape_8b", "Rocks", "8 x 8 with stones", 8, 9, 2, 4, 50},
        {"shape_9a", "Caves", "9 x 9 with gaps", 9, 10, 4, 2, 65},
        {"shape_9b", "Mountains", "9 x 9 with stones", 9, 11, 3, 4, 80}}},
  };
  return bundles;
}

// Cells are 0 for playable, 1 for a block and 2 for a hole. Holes and blocks may land on each
// other, so the counts in the pack are upper limits for a board; a later block turns a hole cell
// into a block.
Kinds MakeMask(const PackRecipe& pack, std::mt19937& rng) {
  const int n = pack.size;
  Kinds kinds(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
  auto at = [&kinds](int r, int c) -> int& { return kinds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
  std::uniform_int_distribution<int> coord(0, n - 1);
  // Holes eat into the board from its edge: a corner or a notch two cells deep.
  for (int h = 0; h < pack.holes; ++h) {
    const int side = static_cast<int>(rng() % 4);
    const int along = coord(rng);
    const int depth = 1 + static_cast<int>(rng() % 2);
    for (int d = 0; d < depth; ++d) {
      // Sides 0 to 3 are top, bottom, left and right. With n = 7, side 1, along 2 and depth 2,
      // cells (6, 2) and (5, 2) become holes.
      const int r = side == 0 ? d : side == 1 ? n - 1 - d : along;
      const int c = side == 2 ? d : side == 3 ? n - 1 - d : along;
      at(r, c) = 2;
    }
  }
  // Taking the draw modulo n - 2 and adding 1 keeps blocks off the edge: for n = 7 a draw of 6
  // gives 1 + 6 % 5 = 2, and the range is 1 to 5.
  for (int b = 0; b < pack.blocks; ++b) at(1 + coord(rng) % (n - 2), 1 + coord(rng) % (n - 2)) = 1;
  return kinds;
}

// A random path through every playable cell, or none.
std::optional<std::vector<CellPosZM>> HamiltonianPath(const Kinds& kinds, std::mt19937& rng) {
  const int rows = static_cast<int>(kinds.size()), cols = static_cast<int>(kinds[0].size());
  std::vector<CellPosZM> free;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (kinds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0) free.push_back({r, c});
  std::vector<std::vector<char>> used(static_cast<std::size_t>(rows), std::vector<char>(static_cast<std::size_t>(cols), 0));
  auto open = [&](CellPosZM p) {
    return p.row >= 0 && p.row < rows && p.col >= 0 && p.col < cols &&
           kinds[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] == 0 &&
           !used[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)];
  };
  auto onward = [&](CellPosZM p) {
    int k = 0;
    for (CellPosZM d : {CellPosZM{1, 0}, CellPosZM{-1, 0}, CellPosZM{0, 1}, CellPosZM{0, -1}})
      if (open({p.row + d.row, p.col + d.col})) ++k;
    return k;
  };
  for (int attempt = 0; attempt < 200; ++attempt) {
    for (auto& row : used) std::fill(row.begin(), row.end(), 0);
    std::vector<CellPosZM> path{free[rng() % free.size()]};
    used[static_cast<std::size_t>(path[0].row)][static_cast<std::size_t>(path[0].col)] = 1;
    while (path.size() < free.size()) {
      std::vector<CellPosZM> next;
      for (CellPosZM d : {CellPosZM{1, 0}, CellPosZM{-1, 0}, CellPosZM{0, 1}, CellPosZM{0, -1}}) {
        const CellPosZM p{path.back().row + d.row, path.back().col + d.col};
        if (open(p)) next.push_back(p);
      }
      if (next.empty()) break;
      // Shuffling first and sorting stably keeps ties in random order, so equal neighbours vary
      // from one try to the next.
      std::shuffle(next.begin(), next.end(), rng);
      // The neighbour with the fewest ways on, so no corner is left behind.
      std::stable_sort(next.begin(), next.end(), [&](CellPosZM a, CellPosZM b) { return onward(a) < onward(b); });
      path.push_back(next.front());
      used[static_cast<std::size_t>(next.front().row)][static_cast<std::size_t>(next.front().col)] = 1;
    }
    if (path.size() == free.size()) return path;
  }
  return std::nullopt;
}

// The path cut into about `lines` pieces of 3 cells or more whose two ends do not touch.
std::optional<std::vector<std::vector<CellPosZM>>> Cut(const std::vector<CellPosZM>& path, int lines, std::mt19937& rng) {
  const int total = static_cast<int>(path.size());
  const int mean = std::max(3, total / lines);
  std::vector<std::vector<CellPosZM>> pieces;
  int at = 0;
  while (at < total) {
    int left = total - at;
    // The range 3 to 2 * mean - 3 is centred on the mean: 64 cells in 9 lines give mean 7 and
    // lengths 3 to 11.
    int length = std::uniform_int_distribution<int>(3, std::max(3, 2 * mean - 3))(rng);
    // A remainder of 1 or 2 cells could not form a line, so this piece takes it: with 9 left and 7
    // drawn, the length becomes 9. It also shortens a draw that is longer than what is left.
    if (left - length < 3) length = left;
    if (length < 3) return std::nullopt;
    std::vector<CellPosZM> piece(path.begin() + at, path.begin() + at + length);
    if (game::AreCellsAdjacent(piece.front(), piece.back())) return std::nullopt;
    pieces.push_back(std::move(piece));
    at += length;
  }
  return pieces;
}

// The id goes on the first line and the JSON on the second. A piece is flattened to row, column
// pairs, so (0, 0), (0, 1), (0, 2) becomes [0, 0, 0, 1, 0, 2].
std::string LevelText(const std::string& id, const Kinds& kinds, const std::vector<std::vector<CellPosZM>>& pieces) {
  nlohmann::json coords = nlohmann::json::array();
  for (const auto& piece : pieces) {
    nlohmann::json flat = nlohmann::json::array();
    for (const CellPosZM& p : piece) {
      flat.push_back(p.row);
      flat.push_back(p.col);
    }
    coords.push_back(flat);
  }
  nlohmann::json level{{"rows", kinds.size()}, {"cols", kinds[0].size()}, {"cells", kinds}, {"line_coords", coords}};
  return id + "\n" + level.dump() + "\n";
}

// Draws a mask, finds a path and tries up to 20 cuts of it before paying for a new mask and path.
// One generator runs through all tries, so each continues the random sequence instead of repeating
// it.
std::optional<std::string> MakeLevel(const PackRecipe& pack, int index) {
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(pack.id) + static_cast<std::size_t>(index) * 7919u));
  char number[16];
  std::snprintf(number, sizeof number, "%03d", index + 1);
  const std::string id = std::string("zm_") + pack.id + "_" + number;
  for (int attempt = 0; attempt < 20000; ++attempt) {
    const Kinds kinds = MakeMask(pack, rng);
    auto path = HamiltonianPath(kinds, rng);
    if (!path) continue;
    for (int cut = 0; cut < 20; ++cut) {
      auto pieces = Cut(*path, pack.lines, rng);
      if (!pieces) continue;
      const std::string text = LevelText(id, kinds, *pieces);
      // The level is parsed from the very text that gets written, so the check covers the format
      // as well as the puzzle.
      game::LevelDataZM level(text, pack.id, index);
      if (game::ValidateLevel(level).empty()) return text;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << "usage: bimbly_line_levels [ASSETS_DIR]   (writes ASSETS_DIR/line_puzzle; default: the source tree's assets)\n";
    return 2;
  }
  const fs::path root = (argc > 1 ? fs::path(argv[1]) : fs::path(BIMBLY_ASSETS_DIR)) / "line_puzzle";
  nlohmann::json bundles = nlohmann::json::array();
  for (const BundleRecipe& bundle : Bundles()) {
    nlohmann::json packs = nlohmann::json::array();
    for (const PackRecipe& pack : bundle.packs) {
      nlohmann::json files = nlohmann::json::array();
      for (int i = 0; i < LEVELS_PER_PACK; ++i) {
        auto text = MakeLevel(pack, i);
        // Stops at the first failure. Level files already written stay, but the manifest is not
        // touched.
        if (!text) {
          std::cerr << "no unique level found for " << pack.id << " " << i + 1 << "\n";
          return 1;
        }
        char name[24];
        std::snprintf(name, sizeof name, "%03d.txt", i + 1);
        const std::string rel = std::string("levels/") + pack.id + "/" + name;
        if (!WriteFile(root / rel, *text)) {
          std::cerr << "cannot write " << (root / rel) << "\n";
          return 1;
        }
        files.push_back(rel);
      }
      std::cout << pack.id << ": " << LEVELS_PER_PACK << " levels\n";
      packs.push_back({{"id", pack.id},
                       {"name", pack.name},
                       {"description", pack.description},
                       {"unlock_type", pack.unlockStars > 0 ? 1 : 0},
                       {"unlock_stars", pack.unlockStars},
                       {"levels", files}});
    }
    bundles.push_back({{"name", bundle.name}, {"packs", packs}});
  }
  // The manifest goes last, so it is replaced only once every level file it lists has been
  // written.
  return WriteFile(root / "content.json", nlohmann::json{{"bundles", bundles}}.dump(1) + "\n") ? 0 : 1;
}
