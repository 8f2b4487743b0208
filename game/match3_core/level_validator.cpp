/*
 * Checks one level's data and goals and returns a text for each problem found, naming the level,
 * the place, the data member and what is wrong. A layered copy and a topology are built for each
 * board first; then come the level-wide values, the board sizes, the squares, teleports, flow and
 * presets of each board, and at last the goals. A wrong board size ends the run early, because the
 * later checks index squares by row and column. Apart from that, checks add to one shared list and
 * carry on, so a single run can report many problems.
 */
#include "game/match3_core/level_validator.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/match3_core/field_topology.h"
#include "game/match3_core/level_assets.h"
#include "game/match3_core/level_limits.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The kinds named here have no colour that counts: their presets are not held to the colour limit
// and take no part in the search for ready-made matches.
bool IsColouredKind(ItemsTypesM3 kind) {
  return kind != ItemsTypesM3::MULTICOLOR && kind != ItemsTypesM3::INGREDIENT && kind != ItemsTypesM3::SPIRAL;
}

// Looks through the whole stack, so a layer covered by others is found too.
bool StackHas(const SquareShape& shape, SquareTypesM3 kind) {
  return std::find(shape.stack.begin(), shape.stack.end(), kind) != shape.stack.end();
}

// Keeps references to the level, the goals and the shared list, so these must outlive it. It is
// meant for one run, since Run moves the problem list out.
class Validator {
 public:
  Validator(int levelNum, const LevelData& level, const TargetLevel& goals, const TargetEditorScriptable& shared)
      : levelNum_(levelNum), level_(level), goals_(goals), shared_(shared) {
    // This runs before the board sizes are checked, so it has to cope with a wrong one. Negative
    // sizes become 0, and the copy is cut or filled up to rows times columns. A board of 9 by 9
    // with 80 squares gets a copy of 81, while the level itself keeps its 80 for Run to report.
    for (const auto& field : level.fields) {
      FieldData layered = field;
      layered.levelSquares.resize(static_cast<std::size_t>(std::max(field.maxRows, 0) * std::max(field.maxCols, 0)));
      layered.ConvertToLayered();
      // The topology is built from the copy before the copy is moved into layered_; the other way
      // round it would read a moved-from board.
      topologies_.emplace_back(layered);
      layered_.push_back(std::move(layered));
    }
  }

  // The level values need no board and come first. All board sizes are then checked before any
  // square is read, and the first wrong one ends the run.
  std::vector<std::string> Run() {
    CheckLevelValues();
    for (int f = 0; f < FieldCount(); ++f) {
      const FieldData& field = level_.fields[static_cast<std::size_t>(f)];
      if (field.maxRows < 1 || field.maxCols < 1 ||
          field.levelSquares.size() != static_cast<std::size_t>(field.maxRows * field.maxCols)) {
        Report(AtField(f), "levelSquares",
               std::to_string(field.levelSquares.size()) + " squares for a board of " + std::to_string(field.maxRows) +
                   " rows and " + std::to_string(field.maxCols) + " columns");
        return std::move(problems_);
      }
    }
    for (int f = 0; f < FieldCount(); ++f) {
      CheckSquares(f);
      CheckTeleports(f);
      CheckFlow(f);
      CheckPresetMatches(f);
    }
    CheckGoals();
    return std::move(problems_);
  }

 private:
  int FieldCount() const { return static_cast<int>(level_.fields.size()); }
  const FieldTopology& Topology(int f) const { return topologies_[static_cast<std::size_t>(f)]; }
  // The square as the level stores it, before conversion to layers. The index is not checked, so
  // this relies on the size check in Run.
  const SquareBlocks& Stored(int f, int i) const {
    return level_.fields[static_cast<std::size_t>(f)].levelSquares[static_cast<std::size_t>(i)];
  }

  // where: "" for the level, else ", field f[, cell r,c]".
  void Report(const std::string& where, std::string_view name, const std::string& problem) {
    // A finished text reads like "Level 12, field 0, cell 3,4: item: ...", where the middle part
    // is empty for problems of the whole level.
    problems_.push_back("Level " + std::to_string(levelNum_) + where + ": " + std::string(name) + ": " + problem);
  }
  std::string AtField(int f) const { return ", field " + std::to_string(f); }
  std::string AtCell(int f, int i) const { return AtField(f) + ", cell " + Topology(f).Cell(i); }
  std::string AtGoal(std::size_t k) const { return ", goal " + std::to_string(k); }

  void CheckLevelValues() {
    // The stored number must agree with the number the level was asked for by.
    if (level_.levelNum != levelNum_) {
      Report("", "levelNum", std::to_string(level_.levelNum) + " in the file of level " + std::to_string(levelNum_));
    }
    if (level_.colorLimit < MIN_COLORS || level_.colorLimit > MAX_COLORS) {
      Report("", "colorLimit",
             std::to_string(level_.colorLimit) + " colours; items have looks for " + std::to_string(MIN_COLORS) +
                 " to " + std::to_string(MAX_COLORS) + ", and fewer than 3 never stop matching at the start");
    }
    if (level_.limit < 1) Report("", "limit", "no moves or seconds to play (" + std::to_string(level_.limit) + ")");
    // Each score must be strictly above the one before: 100, 200, 300 passes, while 100, 100, 300
    // or a first score of 0 is reported.
    if (!(0 < level_.star1 && level_.star1 < level_.star2 && level_.star2 < level_.star3)) {
      Report("", "star1, star2, star3",
             "scores " + std::to_string(level_.star1) + ", " + std::to_string(level_.star2) + ", " +
                 std::to_string(level_.star3) + " must rise from above 0");
    }
  }

  // Compares each stored square with its shape in the topology. Holes follow rules of their own;
  // playable squares are checked for direction, layers, enter point, spiral and preset.
  void CheckSquares(int f) {
    const FieldData& stored = level_.fields[static_cast<std::size_t>(f)];
    const FieldTopology& topology = Topology(f);
    // Remembers a preset time bomb anywhere on the board, so the timer is checked once after the
    // loop and only where it matters.
    bool bombs = false;
    for (int i = 0; i < topology.size(); ++i) {
      const SquareBlocks& square = Stored(f, i);
      const SquareShape& shape = topology[i];
      const std::string at = AtCell(f, i);
      if (shape.hole) {
        CheckHole(at, square);
        continue;
      }
      if (shape.flow == FlowDirection::None) {
        Report(at, "direction",
               "no fall direction (" + std::to_string(square.direction.x) + ", " + std::to_string(square.direction.y) +
                   "); a playable square needs down, up, left or right");
      }
      // Writing k + 1 < size keeps an empty list from wrapping below zero. A NONE as the last
      // layer is accepted: of the lists (EmptySquare, NONE) and (NONE, EmptySquare) only the
      // second is reported.
      for (std::size_t k = 0; k + 1 < square.blocks.size(); ++k) {
        if (square.blocks[k].squareType == SquareTypesM3::NONE) {
          Report(at, "blocks", "a NONE layer under other layers");
          break;
        }
      }
      // Plain empty squares pass, since their block and obstacle hold nothing that could be lost.
      if (stored.layers != 0 && square.blocks.empty() &&
          (square.block != SquareTypesM3::EmptySquare || square.obstacle != SquareTypesM3::NONE)) {
        Report(at, "blocks",
               "no layers on a field marked as layered (layers " + std::to_string(stored.layers) +
                   "), so its block and obstacle are never converted");
      }
      CheckSharedLayers(f, i);
      // An undestroyable block alone in the stack is fine; with a second layer, above or below it,
      // the square is reported.
      if (StackHas(shape, SquareTypesM3::UndestrBlock) && shape.stack.size() > 1) {
        Report(at, "blocks", "layers under or over an undestroyable block can never be cleared");
      }
      if (square.enterSquare && shape.undestroyable) {
        Report(at, "enterSquare", "an enter point under an undestroyable block never gives items");
      }
      if (shape.spiral && !shape.canMoveIn) {
        Report(at, "blocks", "a spiral under a layer that takes no item");
      }
      if (square.item) {
        CheckPreset(f, i, *square.item);
        bombs = bombs || square.item->ItemType == ItemsTypesM3::TimeBomb;
      }
    }
    if (bombs && stored.bombTimer < 1) {
      Report(AtField(f), "bombTimer", "time bombs starting at 0 fail the level at the first turn");
    }
  }

  // A hole may carry no fall direction, enter point, teleport or preset, and no layer except NONE
  // and EmptySquare. Each of these is reported on its own, but several wrong layers give one
  // report.
  void CheckHole(const std::string& at, const SquareBlocks& square) {
    if (square.direction != engine::Vector2{0, 0}) {
      Report(at, "direction", "a hole with a fall direction; its flow would head a chain into the board");
    }
    if (square.enterSquare) Report(at, "enterSquare", "an enter point on a hole leads nowhere");
    if (square.HasTeleport()) Report(at, "teleportCoordinatesLinked", "a teleport on a hole");
    if (square.item) Report(at, "item", "a preset item on a hole is never placed");
    for (const auto& layer : square.blocks) {
      if (layer.squareType != SquareTypesM3::NONE && layer.squareType != SquareTypesM3::EmptySquare) {
        Report(at, "blocks", "a hole with block layers");
        break;
      }
    }
  }

  // Big blocks: the anchor holds the layer, the other covered squares share it.
  void CheckSharedLayers(int f, int i) {
    const FieldTopology& topology = Topology(f);
    // Read from the layered copy, so that squares stored as block and obstacle are checked in the
    // form they have after conversion.
    const SquareBlocks& square = layered_[static_cast<std::size_t>(f)].levelSquares[static_cast<std::size_t>(i)];
    const std::string at = AtCell(f, i);
    for (const auto& layer : square.blocks) {
      if (layer.anotherSquare) {
        const glm::ivec2 p = layer.originalPos;
        const bool onBoard = p.x >= 0 && p.y >= 0 && p.x < topology.cols() && p.y < topology.rows();
        // The index is worked out only for a position on the board. On a board 9 columns wide,
        // column 9 of row 0 would otherwise give 9, which is the first square of row 1.
        const int anchor = onBoard ? p.x + p.y * topology.cols() : -1;
        // Squares are numbered row by row, so the anchor must have a lower index than the square
        // that shares it. The test for -1 comes first and keeps HoldsOwnLayer from indexing
        // outside the board.
        const bool held = anchor >= 0 && anchor < i && HoldsOwnLayer(f, anchor, layer.squareType);
        if (!held) {
          Report(at, "blocks",
                 "a shared " + std::string(EnumName(layer.squareType)) + " layer whose anchor " +
                     std::to_string(p.y) + "," + std::to_string(p.x) +
                     " (an earlier square) holds no such layer of its own");
        }
      } else if (layer.squareType == SquareTypesM3::BigBlock) {
        // A big block layer that is not shared marks this square as the anchor, and the squares it
        // covers are checked from here.
        CheckBigBlockFootprint(f, i);
      }
    }
  }

  // A layer that is itself shared does not count, so a share that points at another share is not
  // accepted as an anchor.
  bool HoldsOwnLayer(int f, int index, SquareTypesM3 kind) const {
    const auto& blocks = layered_[static_cast<std::size_t>(f)].levelSquares[static_cast<std::size_t>(index)].blocks;
    return std::any_of(blocks.begin(), blocks.end(),
                       [&](const SquareTypeLayer& l) { return l.squareType == kind && !l.anotherSquare; });
  }

  // The anchor is the top left corner of the block. On a board 9 columns wide, anchor 20 lies at
  // row 2, column 2, and the covered squares extend right and down from there. Squares past the
  // edge are reported and skipped before their index is used.
  void CheckBigBlockFootprint(int f, int anchor) {
    const FieldTopology& topology = Topology(f);
    const int r0 = anchor / topology.cols();
    const int c0 = anchor % topology.cols();
    for (int r = r0; r < r0 + BIG_BLOCK_FOOTPRINT; ++r) {
      for (int c = c0; c < c0 + BIG_BLOCK_FOOTPRINT; ++c) {
        if (r == r0 && c == c0) continue;
        const std::string cell = std::to_string(r) + "," + std::to_string(c);
        if (r >= topology.rows() || c >= topology.cols()) {
          Report(AtCell(f, anchor), "blocks", "the big block reaches past the board at " + cell);
          continue;
        }
        const auto& blocks = layered_[static_cast<std::size_t>(f)].levelSquares[static_cast<std::size_t>(c + r * topology.cols())].blocks;
        const bool shares = std::any_of(blocks.begin(), blocks.end(), [&](const SquareTypeLayer& l) {
          // Positions store the column in x and the row in y, hence column before row. The
          // position must match as well, so a layer shared with a neighbouring big block does not
          // pass.
          return l.anotherSquare && l.squareType == SquareTypesM3::BigBlock && l.originalPos == glm::ivec2{c0, r0};
        });
        if (!shares) Report(AtCell(f, anchor), "blocks", "the big block covers " + cell + ", which does not share it");
      }
    }
  }

  // Checks that a preset can be placed on its square, and that its colour, look and template fit
  // its kind. The problems are independent, so one preset can give several reports.
  void CheckPreset(int f, int i, const ItemForEditor& item) {
    const SquareShape& shape = Topology(f)[i];
    const std::string at = AtCell(f, i);
    if (!shape.canMoveIn) {
      Report(at, "item",
             "a preset on a square whose top layer (" + std::string(EnumName(shape.top)) +
                 ") takes no item is never placed");
    }
    if (shape.spiral) Report(at, "item", "a preset on a spiral square is never placed");
    // Colours count from 0, so a limit of 4 allows 0 to 3 and colour 4 is reported.
    if (IsColouredKind(item.ItemType) && item.Color >= level_.colorLimit) {
      Report(at, "item.Color",
             "colour " + std::to_string(item.Color) + " with a colour limit of " + std::to_string(level_.colorLimit));
    }
    // A texture that is not the look of any colour gives no value here and is not compared.
    if (auto color = ItemColorOfSprite(item.Texture); color && *color != item.Color) {
      Report(at, "item.Texture", "the look of colour " + std::to_string(*color) + " on a preset of colour " +
                                     std::to_string(item.Color));
    }
    if (item.ItemType == ItemsTypesM3::INGREDIENT && item.Item.empty()) {
      Report(at, "item.Item", "an ingredient preset names no template");
    }
  }

  // Checks the teleport exits and the square in front of each entrance, which must not be a
  // playable one.
  void CheckTeleports(int f) {
    const FieldTopology& topology = Topology(f);
    // Maps an exit square to the first entrance that leads there.
    std::map<int, int> entranceOf;
    for (int i = 0; i < topology.size(); ++i) {
      const SquareBlocks& square = Stored(f, i);
      if (topology[i].hole || !square.HasTeleport()) continue;
      const std::string at = AtCell(f, i);
      const glm::ivec2 exit = square.teleportCoordinatesLinked;
      if (exit.x < 0 || exit.y < 0 || exit.x >= topology.cols() || exit.y >= topology.rows()) {
        Report(at, "teleportCoordinatesLinked",
               "leads off the board to column " + std::to_string(exit.x) + ", row " + std::to_string(exit.y));
        // An exit off the board has no valid index, so the checks below must not run for it.
        continue;
      }
      // Column plus row times width: column 3, row 2 on a board 9 columns wide gives 21.
      const int target = exit.x + exit.y * topology.cols();
      if (target == i) {
        Report(at, "teleportCoordinatesLinked", "leads to its own square");
      } else if (topology[target].hole) {
        Report(at, "teleportCoordinatesLinked", "leads into the hole at " + topology.Cell(target));
      }
      // emplace keeps the entry already there, so a second entrance to the same exit is reported
      // with the first one named.
      if (auto [it, fresh] = entranceOf.emplace(target, i); !fresh) {
        Report(at, "teleportCoordinatesLinked",
               "exit " + topology.Cell(target) + " is already the exit of the teleport at " +
                   topology.Cell(it->second));
      }
      // A wall in the direction of flow counts as nothing ahead. The entrance passes if it faces a
      // wall, a hole or no square at all.
      const int ahead = topology.Walled(i, topology[i].flow) ? -1 : topology.Neighbour(i, topology[i].flow);
      if (ahead >= 0 && !topology[ahead].hole) {
        Report(at, "direction",
               "a teleport entrance flowing into " + topology.Cell(ahead) +
                   ", which then lies on no chain and is never refilled");
      }
    }
  }

  // Works in two rounds: the first follows the flow forward and collects the squares that lie on
  // loops, the second walks back from the remaining squares towards an enter point. The second
  // depends on the first, because squares on a loop have no start to be found.
  void CheckFlow(int f) {
    const FieldTopology& topology = Topology(f);
    std::set<int> looped;
    for (int i = 0; i < topology.size(); ++i) {
      if (topology[i].hole || looped.count(i)) continue;
      std::vector<int> path;
      std::set<int> seen;
      for (int s = i; s >= 0 && !topology[s].hole; s = topology[s].next) {
        if (looped.count(s)) break;  // runs into a loop already reported
        // Coming back to a square already seen on this walk means a loop, and it begins where that
        // square first stands in the path. For a walk A, B, C, D that returns to B, the loop is B,
        // C, D; A only leads into it and is not marked.
        if (!seen.insert(s).second) {
          std::string cells;
          for (auto it = std::find(path.begin(), path.end(), s); it != path.end(); ++it) {
            cells += (cells.empty() ? "" : " ") + topology.Cell(*it);
            looped.insert(*it);
          }
          Report(AtCell(f, s), "direction", "the flow runs in a loop through " + cells);
          break;
        }
        path.push_back(s);
      }
    }

    // Walking against the flow, every square that can hold items must meet an enter point.
    std::set<int> reported;
    for (int i = 0; i < topology.size(); ++i) {
      if (topology[i].hole || topology[i].undestroyable || looped.count(i)) continue;
      std::set<int> seen;
      int s = i;
      // The square itself is tested before stepping back, so one that is an enter point passes at
      // once. The seen set ends the walk if it comes back to a square.
      while (!Stored(f, s).enterSquare && seen.insert(s).second) {
        const int p = topology[s].previous;
        if (p < 0) {
          // Many squares can lead back to the same chain start. The set keeps this to one report
          // per start, so five squares behind one missing enter point give a single text.
          if (reported.insert(s).second) {
            Report(AtCell(f, s), "enterSquare",
                   "the chain starting here has no enter point; its squares are never refilled");
          }
          break;
        }
        // The block itself is reported, not the squares it cuts off, and likewise only once. The
        // walk stops here, so what lies before the block is not looked at on behalf of this
        // square.
        if (topology[p].undestroyable) {
          if (reported.insert(p).second) {
            Report(AtCell(f, p), "blocks",
                   "an undestroyable block cuts the squares after it in the flow off from their enter point");
          }
          break;
        }
        s = p;
      }
    }
  }

  // Presets are never recoloured, so a match among them alone keeps the start-of-level
  // clearing going for ever: three in a line, or a square of four (the marmalade shape).
  void CheckPresetMatches(int f) {
    const FieldTopology& topology = Topology(f);
    // Gives -1 for a place off the board, without a placed preset or with a colourless kind. The
    // checks below can therefore look two squares ahead without testing the edge themselves.
    auto colour = [&](int r, int c) {
      if (r < 0 || c < 0 || r >= topology.rows() || c >= topology.cols()) return -1;
      const SquareBlocks& square = Stored(f, c + r * topology.cols());
      if (!square.item || !square.item->IsPlaced() || !IsColouredKind(square.item->ItemType)) return -1;
      return square.item->Color;
    };
    // Tells whether no wall stands on the given side of a square; a match cannot reach across a
    // wall.
    auto joined = [&](int r, int c, FlowDirection side) { return !topology.Walled(c + r * topology.cols(), side); };
    for (int r = 0; r < topology.rows(); ++r) {
      for (int c = 0; c < topology.cols(); ++c) {
        const int k = colour(r, c);
        // Without this, neighbouring squares with no preset would all give -1 and pass as equal
        // colours.
        if (k < 0) continue;
        const std::string at = AtCell(f, c + r * topology.cols());
        const std::string name = "item";
        // Each line is found from its leftmost square, so four equal presets in a row are reported
        // twice, once from each possible start.
        if (colour(r, c + 1) == k && colour(r, c + 2) == k && joined(r, c, FlowDirection::Right) &&
            joined(r, c + 1, FlowDirection::Right)) {
          Report(at, name, "presets of colour " + std::to_string(k) +
                               " make a line of three across the row; the start-of-level clearing never ends");
        }
        if (colour(r + 1, c) == k && colour(r + 2, c) == k && joined(r, c, FlowDirection::Down) &&
            joined(r + 1, c, FlowDirection::Down)) {
          Report(at, name, "presets of colour " + std::to_string(k) +
                               " make a line of three down the column; the start-of-level clearing never ends");
        }
        // All four edges inside the square must be open: right and down from the top left, right
        // from the bottom left and down from the top right.
        if (colour(r, c + 1) == k && colour(r + 1, c) == k && colour(r + 1, c + 1) == k &&
            joined(r, c, FlowDirection::Right) && joined(r, c, FlowDirection::Down) &&
            joined(r + 1, c, FlowDirection::Right) && joined(r, c + 1, FlowDirection::Down)) {
          Report(at, name, "presets of colour " + std::to_string(k) +
                               " make a square of four; the start-of-level clearing never ends");
        }
      }
    }
  }

  // Finds the kind at any depth of the stack, so jelly under another block counts as well. Holes
  // are passed over.
  bool KindOnField(int f, SquareTypesM3 kind) const {
    const FieldTopology& topology = Topology(f);
    for (int i = 0; i < topology.size(); ++i) {
      if (!topology[i].hole && StackHas(topology[i], kind)) return true;
    }
    return false;
  }

  int IngredientPresets(int f) const {
    int count = 0;
    for (const auto& square : level_.fields[static_cast<std::size_t>(f)].levelSquares) {
      // The condition adds 1 for an ingredient preset and 0 otherwise; the item is tested first,
      // so squares without one are never read further.
      count += square.item && square.item->ItemType == ItemsTypesM3::INGREDIENT;
    }
    return count;
  }

  // In play new items, and so new ingredients, appear only at enter points; an ingredient
  // is never made on a chain end (it would count at once) nor on a square it cannot leave.
  bool CanSpawnIngredient(int f) const {
    const FieldTopology& topology = Topology(f);
    for (int i = 0; i < topology.size(); ++i) {
      const SquareShape& shape = topology[i];
      const bool chainEnd = shape.next < 0 || topology[shape.next].hole;
      // One and the same square must meet all the conditions; an enter point on one square and
      // free movement on another are not enough.
      if (!shape.hole && Stored(f, i).enterSquare && shape.canMoveIn && shape.canMoveOut && !chainEnd) return true;
    }
    return false;
  }

  // Checks the level's own target entry first, then sorts each goal by its kind and hands it to
  // the check for that kind. On a level of several boards it also asks for a goal on each board.
  void CheckGoals() {
    if (!level_.target) {
      Report("", "target", "none");
    } else {
      const std::string& name = level_.target->name;
      // An unknown name and a known name missing from the shared list are different mistakes, so
      // they get different texts.
      if (std::find(TARGET_KIND_NAMES.begin(), TARGET_KIND_NAMES.end(), name) == TARGET_KIND_NAMES.end()) {
        Report("", "target.name", Quoted(name) + " is no target kind");
      } else if (!shared_.GetTargetbyName(name)) {
        Report("", "target.name", Quoted(name) + " is not in the shared target list");
      }
    }
    if (level_.subTargetsContainers.empty()) {
      Report("", "subTargetsContainers", "none; the level's target kind would never be set up");
    }
    if (goals_.targets.empty()) {
      Report("", "targets", "the level has no goal");
      return;
    }
    const bool multiBoard = FieldCount() > 1;
    // Filled in by the block and ingredient checks only. Star goals and plain item goals mark no
    // board, so on a level of several boards they do not meet the need for a goal on each.
    std::vector<bool> boardHasGoal(static_cast<std::size_t>(FieldCount()), false);
    int counted = 0;
    for (std::size_t k = 0; k < goals_.targets.size(); ++k) {
      const TargetObject& goal = goals_.targets[k];
      const TargetContainer* kind = goal.targetType.GetTarget(shared_);
      if (!kind) {
        Report(AtGoal(k), "targetType.type",
               std::to_string(goal.targetType.type) + " is outside the shared target list of " +
                   std::to_string(shared_.targets.size()) + " kinds");
        continue;
      }
      const std::string at = AtGoal(k) + " (" + kind->name + ")";
      // Only goals counted by hand are dropped at 0. A goal counted from the level gets its number
      // from the boards, so a stored 0 says nothing about it.
      if (kind->setCount == SetCount::Manually && goal.CountDrawer.count == 0) continue;  // dropped at load
      ++counted;
      if (goal.sprites.empty()) Report(at, "sprites", "none; the goal matches nothing and is never reached");
      for (std::size_t j = 0; j < goal.sprites.size(); ++j) {
        if (goal.sprites[j].icon.empty()) Report(at, "sprites[" + std::to_string(j) + "].icon", "none");
      }
      if (multiBoard && goal.NotFinishUntilMoveOut) {
        Report(at, "NotFinishUntilMoveOut", "on a level of several boards the last board would wait for ever");
      }
      if (multiBoard && kind->CanSwithSublevel) {
        Report(at, "targetType.type",
               "a kind that never holds back the board change leaves the last board waiting while it is open");
      }
      // The order of the branches matters. Ingredients go to their own check however they are
      // counted, and a spread goal counted from the level is caught as a block goal, so one that
      // reaches the Spread branch is not counted from the level.
      if (kind->IsStars()) {
        if (goal.CountDrawer.count < 1 || goal.CountDrawer.count > 3) {
          Report(at, "CountDrawer.count", std::to_string(goal.CountDrawer.count) + "; a star goal asks for 1 to 3");
        }
      } else if (kind->collectAction == CollectingTypes::ReachBottom) {
        CheckIngredientGoal(at, *kind, goal, boardHasGoal);
      } else if (kind->setCount == SetCount::FromLevel) {
        CheckBlockGoal(at, *kind, goal, boardHasGoal);
      } else if (kind->collectAction == CollectingTypes::Spread) {
        Report(at, "setCount", "a spread goal must count from the level; counted by hand it only grows");
      } else {
        CheckItemGoal(at, goal);
      }
    }
    // Two goals that are both counted by hand with a count of 0 leave nothing to play for and end
    // up here.
    if (counted == 0) Report("", "targets", "every goal counts 0; the level would be won at once");
    if (!multiBoard) return;
    for (int f = 0; f < FieldCount(); ++f) {
      if (!boardHasGoal[static_cast<std::size_t>(f)]) {
        Report(AtField(f), "targets",
               "no goal is counted on this board; every board of a multi-board level needs one of its own");
      }
    }
  }

  // The first template names the block kind; if it is missing or unknown, nothing more can be
  // checked and the method returns. Otherwise each goal icon must be a look of that kind, and the
  // kind must lie on a board.
  void CheckBlockGoal(const std::string& at, const TargetContainer& kind, const TargetObject& goal,
                      std::vector<bool>& boardHasGoal) {
    if (kind.prefabs.empty()) {
      Report(at, "prefabs", "none; a goal counted from the level needs its block template");
      return;
    }
    const auto block = KindOfTemplate(kind.prefabs.front());
    if (!block) {
      Report(at, "prefabs[0]", Quoted(kind.prefabs.front()) + " names no block kind, so nothing is counted");
      return;
    }
    const auto looks = BlockLookSprites(*block);
    for (std::size_t j = 0; j < goal.sprites.size(); ++j) {
      if (std::find(looks.begin(), looks.end(), goal.sprites[j].icon) == looks.end()) {
        Report(at, "sprites[" + std::to_string(j) + "].icon",
               Quoted(goal.sprites[j].icon) + " is no look of " + std::string(EnumName(*block)) +
                   "; it would never be counted");
      }
    }
    bool anywhere = false;
    for (int f = 0; f < FieldCount(); ++f) {
      // For most goals one board with the block is enough, while a spread goal is reported for
      // each board without it. With the block on board 1 of three, only board 1 is marked as
      // having a goal, and CheckGoals reports the other two unless another goal marks them.
      if (!KindOnField(f, *block)) {
        // A board without jelly counts all its squares as still to cover.
        if (kind.collectAction == CollectingTypes::Spread) {
          Report(AtField(f) + at, "targetType.type", "no jelly on this board, so the spread goal is never reached here");
        }
        continue;
      }
      anywhere = true;
      boardHasGoal[static_cast<std::size_t>(f)] = true;
    }
    if (!anywhere) {
      Report(at, "targetType.type",
             "no " + std::string(EnumName(*block)) + " on any board, so the goal cannot be played for");
    }
  }

  // Compares the number of ingredients asked for with what the boards can supply. Presets are
  // added up over all boards, and a board without presets may make up any shortage by spawning.
  void CheckIngredientGoal(const std::string& at, const TargetContainer& kind, const TargetObject& goal,
                           std::vector<bool>& boardHasGoal) {
    if (kind.prefabs.empty()) Report(at, "prefabs", "none; ingredients need their template");
    int placed = 0;
    bool spawned = false;
    for (int f = 0; f < FieldCount(); ++f) {
      const int presets = IngredientPresets(f);
      placed += presets;
      if (presets > 0) {
        // Only presets mark the board as having a goal; a board that merely can spawn ingredients
        // is not marked.
        boardHasGoal[static_cast<std::size_t>(f)] = true;
      } else if (CanSpawnIngredient(f)) {
        spawned = true;
      }
      CheckIngredientLooks(f, goal);
    }
    // With 5 asked for and 2 and 1 placed on two boards, 3 are there and the goal is reported. If
    // a further board without presets can spawn them, the shortage is accepted.
    if (!spawned && goal.CountDrawer.count > placed) {
      Report(at, "CountDrawer.count",
             std::to_string(goal.CountDrawer.count) + " ingredients, but the boards place " + std::to_string(placed) +
                 " and spawn none");
    }
  }

  // An ingredient is recognised by its look, so the preset's texture must equal one of the goal's
  // icons exactly.
  void CheckIngredientLooks(int f, const TargetObject& goal) {
    const FieldTopology& topology = Topology(f);
    for (int i = 0; i < topology.size(); ++i) {
      const SquareBlocks& square = Stored(f, i);
      if (!square.item || square.item->ItemType != ItemsTypesM3::INGREDIENT) continue;
      const bool counted = std::any_of(goal.sprites.begin(), goal.sprites.end(),
                                       [&](const SpriteObject& s) { return s.icon == square.item->Texture; });
      if (!counted) {
        Report(AtCell(f, i), "item.Texture",
               "ingredient look " + Quoted(square.item->Texture) + " is none of the goal's; it would never be collected");
      }
    }
  }

  void CheckItemGoal(const std::string& at, const TargetObject& goal) {
    for (std::size_t j = 0; j < goal.sprites.size(); ++j) {
      const auto color = ItemColorOfSprite(goal.sprites[j].icon);
      // The missing value is tested first, so the colour is read only when the icon has one. With
      // a limit of 5 the looks of colours 0 to 4 pass.
      if (!color || *color >= level_.colorLimit) {
        Report(at, "sprites[" + std::to_string(j) + "].icon",
               Quoted(goal.sprites[j].icon) + " is not the look of a colour in play (0 to " +
                   std::to_string(level_.colorLimit - 1) + ")");
      }
    }
  }

  int levelNum_;
  const LevelData& level_;
  const TargetLevel& goals_;
  const TargetEditorScriptable& shared_;
  // The converted boards and their topologies keep the order of level_.fields, so one index f fits
  // all three lists.
  std::vector<FieldData> layered_;
  std::vector<FieldTopology> topologies_;
  // Grows in the order the checks run, so texts about one board stand together, ahead of those
  // about the goals.
  std::vector<std::string> problems_;
};

}  // namespace

// The validator lives only for this call, so the references it keeps stay valid throughout. The
// returned list owns its texts and is empty when no check found a problem.
std::vector<std::string> ValidateLevel(int levelNum, const LevelData& level, const TargetLevel& goals,
                                       const TargetEditorScriptable& shared) {
  return Validator(levelNum, level, goals, shared).Run();
}
