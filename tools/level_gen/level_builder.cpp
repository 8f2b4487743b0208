/*
 * Turns a recipe's rows of text tokens into the squares of each field, then adds limit, star
 * scores and goals to make one level. BuildLevel drives it and hands each board to BuildField,
 * which parses the whole grid before it builds a square, since a big block's covered cell must
 * look up its anchor among its neighbours. Teleports are linked next, and MarkEnterPoints runs
 * last because it reads the finished field. A malformed cell throws std::invalid_argument. Fill
 * and Put work on the text before any of this.
 */
#include "tools/level_gen/level_builder.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "game/match3_core/field_topology.h"
#include "game/match3_core/level_assets.h"

namespace {

// One parsed cell, before its neighbours are known. A hole leaves the other members at their
// defaults.
struct CellToken {
  bool hole = false;
  engine::Vector2 direction{0, 0};
  bool enter = false;
  std::vector<std::pair<SquareTypesM3, int>> layers;  // kind and run, bottom first
  bool bigAnchor = false;
  bool bigCovered = false;
  std::optional<ItemForEditor> item;
};

[[noreturn]] void Bad(const std::string& token, const std::string& why) {
  throw std::invalid_argument("cell \"" + token + "\": " + why);
}

// Reads exactly one digit and moves at past it, so in 12 the 2 is left for the caller.
int Digit(const std::string& token, std::size_t& at) {
  if (at >= token.size() || !std::isdigit(static_cast<unsigned char>(token[at]))) Bad(token, "expected a digit");
  return token[at++] - '0';
}

ItemForEditor Preset(const std::string& token, std::size_t& at) {
  ItemForEditor item;
  if (at >= token.size()) Bad(token, "nothing after @");
  const char c = token[at];
  if (std::isdigit(static_cast<unsigned char>(c))) {
    item.Color = Digit(token, at);
    item.Texture = ItemColorSprite(item.Color);
    item.Item = std::string(ITEM_TEMPLATE);
    return item;
  }
  // Steps past the letter so that Digit below reads the colour: H2 is a horizontal stripe in
  // colour 2. Ingredients and M return first, so M2 fails as text after the preset.
  ++at;
  switch (c) {
    case 'I':
    case 'i':
      item.ItemType = ItemsTypesM3::INGREDIENT;
      item.Texture = IngredientSprite(c == 'I' ? 0 : 1);
      item.Item = std::string(INGREDIENT_TEMPLATE);
      return item;
    case 'M':
      item.ItemType = ItemsTypesM3::MULTICOLOR;
      return item;
    case 'H': item.ItemType = ItemsTypesM3::HORIZONTAL_STRIPED; break;
    case 'V': item.ItemType = ItemsTypesM3::VERTICAL_STRIPED; break;
    case 'K': item.ItemType = ItemsTypesM3::PACKAGE; break;
    case 'R': item.ItemType = ItemsTypesM3::MARMALADE; break;
    case 'X':
      item.ItemType = ItemsTypesM3::TimeBomb;
      item.Item = std::string(TIME_BOMB_TEMPLATE);
      break;
    default: Bad(token, "unknown preset");
  }
  item.Color = Digit(token, at);
  return item;
}

// Order matters: flow, an optional *, layers from the bottom up, then at most one preset. v*SJ2@3
// flows down, is an enter point, has one S layer under two J and holds an item of colour 3. A *
// further on, or anything joined to #, is an error.
CellToken ParseCell(const std::string& token) {
  CellToken cell;
  if (token == "#") {
    cell.hole = true;
    return cell;
  }
  switch (token.empty() ? '?' : token[0]) {
    case 'v': cell.direction = {0, -1}; break;
    case '^': cell.direction = {0, 1}; break;
    case '<': cell.direction = {-1, 0}; break;
    case '>': cell.direction = {1, 0}; break;
    default: Bad(token, "expected a flow v ^ < > or #");
  }
  std::size_t at = 1;
  if (at < token.size() && token[at] == '*') {
    cell.enter = true;
    ++at;
  }
  while (at < token.size()) {
    const char c = token[at++];
    if (c == '@') {
      cell.item = Preset(token, at);
      if (at != token.size()) Bad(token, "text after the preset");
      break;
    }
    if (c == 'B' || c == 'b') {
      (c == 'B' ? cell.bigAnchor : cell.bigCovered) = true;
      continue;
    }
    SquareTypesM3 kind;
    switch (c) {
      case 'S': kind = SquareTypesM3::SolidBlock; break;
      case 'G': kind = SquareTypesM3::SugarSquare; break;
      case 'W': kind = SquareTypesM3::WireBlock; break;
      case 'T': kind = SquareTypesM3::ThrivingBlock; break;
      case 'J': kind = SquareTypesM3::JellyBlock; break;
      case 'U': kind = SquareTypesM3::UndestrBlock; break;
      case 'P': kind = SquareTypesM3::SpiralBlock; break;
      default: Bad(token, std::string("unknown layer ") + c);
    }
    // No digit means 1, and only one digit is read: S12 fails at the 2 as an unknown layer.
    int run = 1;
    if (at < token.size() && std::isdigit(static_cast<unsigned char>(token[at]))) run = Digit(token, at);
    cell.layers.emplace_back(kind, run);
  }
  return cell;
}

std::vector<std::string> Tokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

// Two kinds or fewer go in the older unlayered form, which the loader converts; big
// blocks and longer stacks are stored as layers.
SquareBlocks BuildSquare(const CellToken& cell, int row, int col, const std::vector<std::vector<CellToken>>& grid) {
  SquareBlocks square;
  square.position = {col, row};
  if (cell.hole) return square;
  square.direction = cell.direction;
  square.enterSquare = cell.enter;
  square.item = cell.item;
  const bool layered = cell.bigAnchor || cell.bigCovered || cell.layers.size() > 2;
  if (!layered) {
    // The lower layer goes to block and the upper to obstacle: vJW stores jelly as block and wire
    // as obstacle.
    square.block = cell.layers.empty() ? SquareTypesM3::EmptySquare : cell.layers[0].first;
    if (!cell.layers.empty()) square.blockLayer = cell.layers[0].second;
    if (cell.layers.size() > 1) {
      square.obstacle = cell.layers[1].first;
      square.obstacleLayer = cell.layers[1].second;
    }
    return square;
  }
  // The empty base fills index 0, so blocks[1] below is the lowest real layer, and S2 becomes two
  // entries above it.
  square.blocks.push_back({.squareType = SquareTypesM3::EmptySquare});
  for (const auto& [kind, run] : cell.layers) {
    for (int i = 0; i < run; ++i) square.blocks.push_back({.squareType = kind});
  }
  if (cell.bigAnchor) square.blocks.push_back({.squareType = SquareTypesM3::BigBlock});
  if (cell.bigCovered) {
    glm::ivec2 anchor{-1, -1};
    // Looks left, above and diagonally up-left, the three places where a covered cell of a 2x2
    // block can find its anchor. A later match wins. Offsets never go right or down and rows have
    // equal length, so only negative indexes need a check.
    for (auto [dr, dc] : {std::pair{0, -1}, {-1, 0}, {-1, -1}}) {
      const int r = row + dr;
      const int c = col + dc;
      if (r >= 0 && c >= 0 && grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].bigAnchor) anchor = {c, r};
    }
    if (anchor.x < 0) throw std::invalid_argument("big block cell with no anchor up-left of it");
    square.blocks.push_back({.squareType = SquareTypesM3::BigBlock, .anotherSquare = true, .originalPos = anchor});
  }
  square.block = cell.bigAnchor || cell.bigCovered ? SquareTypesM3::BigBlock : square.blocks[1].squareType;
  return square;
}

// Chain heads that no enter point feeds become enter points.
void MarkEnterPoints(FieldData& field) {
  // Repeats with a fresh topology until a pass marks nothing. It ends because a pass that leads to
  // another has set at least one flag, and flags are never cleared here.
  for (bool changed = true; changed;) {
    changed = false;
    // The topology reads a layered copy; the flags are read and set on field, which keeps its
    // stored form.
    FieldData layered = field;
    layered.ConvertToLayered();
    const FieldTopology topology(layered);
    for (int i = 0; i < topology.size(); ++i) {
      if (topology[i].hole || topology[i].undestroyable) continue;
      int s = i;
      // Walks upstream to an enter point or the head of the chain. Flows that form a ring have no
      // head, so the step count stops the walk.
      for (int steps = 0; steps <= topology.size() && !field.levelSquares[static_cast<std::size_t>(s)].enterSquare &&
                          topology[s].previous >= 0;
           ++steps) {
        s = topology[s].previous;
      }
      auto& head = field.levelSquares[static_cast<std::size_t>(s)];
      // A walk cut short in a ring still has a previous square and is not marked; neither is an
      // undestroyable head.
      if (!head.enterSquare && topology[s].previous < 0 && !topology[s].undestroyable) {
        head.enterSquare = true;
        changed = true;
      }
    }
  }
}

FieldData BuildField(const FieldRecipe& recipe) {
  std::vector<std::vector<CellToken>> grid;
  for (const auto& row : recipe.rows) {
    std::vector<CellToken> cells;
    for (const auto& token : Tokens(row)) cells.push_back(ParseCell(token));
    if (!grid.empty() && cells.size() != grid.front().size()) throw std::invalid_argument("rows of unequal length");
    grid.push_back(std::move(cells));
  }
  FieldData field;
  field.maxRows = static_cast<int>(grid.size());
  field.maxCols = grid.empty() ? 0 : static_cast<int>(grid.front().size());
  field.bombTimer = recipe.bombTimer;
  field.levelSquares.clear();
  for (int r = 0; r < field.maxRows; ++r) {
    for (int c = 0; c < field.maxCols; ++c) {
      field.levelSquares.push_back(BuildSquare(grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], r, c, grid));
    }
  }
  for (const auto& teleport : recipe.teleports) {
    const auto at = [&](glm::ivec2 rc) -> SquareBlocks& {
      // Recipe coordinates hold the row in x and the column in y: row 2, column 3 on 7 columns is
      // index 17. The stored links are swapped to column first.
      return field.levelSquares.at(static_cast<std::size_t>(rc.y + rc.x * field.maxCols));
    };
    at(teleport.entrance).teleportCoordinatesLinked = {teleport.exit.y, teleport.exit.x};
    at(teleport.entrance).isEnterTeleport = true;
    at(teleport.exit).teleportCoordinatesLinkedBack = {teleport.entrance.y, teleport.entrance.x};
  }
  MarkEnterPoints(field);
  return field;
}

// The first exact match wins; its index is what the level stores, so reordering the shared list
// changes the meaning of levels already built.
int KindIndex(const TargetEditorScriptable& shared, const std::string& name) {
  for (std::size_t i = 0; i < shared.targets.size(); ++i) {
    if (shared.targets[i].name == name) return static_cast<int>(i);
  }
  throw std::invalid_argument("no target kind " + name);
}

SpriteList GoalSprites(const GoalRecipe& goal) {
  std::vector<std::string> looks;
  if (goal.kind == "CollectItems") {
    looks = {ItemColorSprite(goal.color)};
  } else if (goal.kind == "Ingredients") {
    for (int i = 0; i < INGREDIENT_LOOKS; ++i) looks.push_back(IngredientSprite(i));
  } else if (goal.kind == "Stars") {
    looks = {std::string(STAR_SPRITE)};
  } else {
    looks = BlockLookSprites(*EnumFromName<SquareTypesM3>(goal.kind));
  }
  SpriteList sprites;
  for (const auto& look : looks) sprites.push_back({look, sprites.empty()});
  return sprites;
}

// Star scores follow what the limit lets a player make (about 150 points a move, a
// third of that a second), so a won level shows a star and three take skill.
void SetStars(LevelData& level) {
  // A time limit counts three to a turn: 90 gives 30 turns and stars at 1200, 3000 and 4800.
  const int turns = level.limitType == LIMIT::TIME ? level.limit / 3 : level.limit;
  // To the nearest 50, halves up: 1240 becomes 1250.
  const auto rounded = [](int points) { return (points + 25) / 50 * 50; };
  level.star1 = rounded(40 * turns);
  level.star2 = rounded(100 * turns);
  level.star3 = rounded(160 * turns);
}

}  // namespace

std::vector<std::string> Fill(int rows, int cols, const std::string& token) {
  std::string row;
  for (int c = 0; c < cols; ++c) row += (c ? " " : "") + token;
  return std::vector<std::string>(static_cast<std::size_t>(rows), row);
}

// Replaces the whole token, layers included, and rejoins the row with single spaces. A row or
// column outside the board throws std::out_of_range.
void Put(std::vector<std::string>& rows, int row, int col, const std::string& token) {
  auto tokens = Tokens(rows.at(static_cast<std::size_t>(row)));
  tokens.at(static_cast<std::size_t>(col)) = token;
  std::string text;
  for (const auto& t : tokens) text += (text.empty() ? "" : " ") + t;
  rows[static_cast<std::size_t>(row)] = text;
}

BuiltLevel BuildLevel(int levelNum, const LevelRecipe& recipe, const TargetEditorScriptable& shared) {
  BuiltLevel built{LevelData(levelNum), {}};
  LevelData& level = built.level;
  level.limitType = recipe.limitType;
  level.limit = recipe.limit;
  level.colorLimit = recipe.colors;
  level.enableMarmalade = recipe.marmalade;
  level.selectedTutorial = recipe.tutorial;
  SetStars(level);
  for (const auto& field : recipe.fields) level.fields.push_back(BuildField(field));
  for (std::size_t f = 0; f < level.fields.size(); ++f) level.fields[f].subLevel = static_cast<int>(f) + 1;

  if (recipe.goals.empty()) throw std::invalid_argument("a level without goals");
  level.targetIndex = KindIndex(shared, recipe.goals.front().kind);
  level.target = shared.targets[static_cast<std::size_t>(level.targetIndex)];
  for (const auto& goal : recipe.goals) {
    TargetObject entry;
    entry.targetType.type = KindIndex(shared, goal.kind);
    entry.sprites = GoalSprites(goal);
    const TargetContainer& kind = shared.targets[static_cast<std::size_t>(entry.targetType.type)];
    // Kinds that take their count from the level store 0 here, whatever the recipe says.
    entry.CountDrawer.count = kind.setCount == SetCount::FromLevel ? 0 : goal.count;
    entry.ShowTheScoreForStar.ShowTheScore = goal.showScore;
    built.goals.targets.push_back(entry);
    // Only goals of the first goal's kind go into the level itself: two Collect goals give two
    // entries, while a goal of another kind is kept in built.goals alone.
    if (goal.kind == recipe.goals.front().kind) {
      const std::string prefab = kind.prefabs.empty() ? std::string() : kind.prefabs.front();
      level.subTargetsContainers.emplace_back(prefab, entry.CountDrawer.count, entry.sprites.front().icon);
    }
  }
  return built;
}
