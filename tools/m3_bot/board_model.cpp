/*
 * Predicts what one swap would do on a match-3 board without touching the live game. CopyBoard
 * reduces the board to flat cells; TrySwap then plays a swap on its own copy and returns counts of
 * what happened. Inside, Simulation changes the model and the counts together: groups are found,
 * cleared with any bonuses they set off, items fall, and the search repeats for a limited number
 * of cascades. New items have no known colour, so they never form a match.
 */
#include "tools/m3_bot/board_model.h"

#include <algorithm>
#include <set>

#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/square_m3.h"

namespace {

using Kind = ItemsTypesM3;

// Multicolour is missing because TrySwap handles it, and it does not go off when another bonus
// clears it.
bool Bonus(Kind k) {
  return k == Kind::HORIZONTAL_STRIPED || k == Kind::VERTICAL_STRIPED || k == Kind::PACKAGE || k == Kind::MARMALADE;
}

bool Matchable(const ModelCell& c) {
  return c.item && c.color >= 0 && c.kind != Kind::MULTICOLOR && c.kind != Kind::INGREDIENT && c.kind != Kind::SPIRAL;
}

// Only these three kinds count as layers that a nearby clear can break; a square blocked by other
// means gets 0 and HitBlock leaves it alone.
int BlockLayers(const SquareM3& s) {
  int layers = 0;
  for (const auto& layer : s.subSquares) {
    if (!layer) continue;
    const SquareTypesM3 t = layer->type;
    layers += t == SquareTypesM3::SolidBlock || t == SquareTypesM3::ThrivingBlock || t == SquareTypesM3::BigBlock;
  }
  return layers;
}

// Touching matched cells of one colour. longest is the longest run of three or more through any of
// them, and stays 0 when only a square of four matched.
struct Group {
  std::vector<int> cells;
  bool across = false;
  bool down = false;
  bool square = false;  // a square of four
  int longest = 0;
};

class Simulation {
 public:
  Simulation(BoardModel& m, SwapOutcome& out) : m_(m), out_(out) {}

  // Marks each cell that lies in a run or, with marmalade on, a square of four, then joins
  // touching marked cells of the same colour by flood fill. A row and a column of three sharing a
  // cell thus become one group of five cells with longest 3 and both directions set.
  std::vector<Group> FindGroups() const {
    const int n = static_cast<int>(m_.cells.size());
    std::vector<int> run(static_cast<std::size_t>(n), 0);
    std::vector<char> across(static_cast<std::size_t>(n), 0), down(static_cast<std::size_t>(n), 0),
        square(static_cast<std::size_t>(n), 0);
    auto scan = [&](bool rows) {
      const int lines = rows ? m_.rows : m_.cols;
      const int length = rows ? m_.cols : m_.rows;
      for (int l = 0; l < lines; ++l) {
        for (int s = 0; s < length;) {
          const int first = rows ? m_.At(s, l) : m_.At(l, s);
          int e = s + 1;
          while (Matchable(cell(first)) && e < length &&
                 Matchable(cell(rows ? m_.At(e, l) : m_.At(l, e))) &&
                 cell(rows ? m_.At(e, l) : m_.At(l, e)).color == cell(first).color)
            ++e;
          if (e - s >= 3) {
            for (int k = s; k < e; ++k) {
              const auto i = static_cast<std::size_t>(rows ? m_.At(k, l) : m_.At(l, k));
              run[i] = std::max(run[i], e - s);
              (rows ? across : down)[i] = 1;
            }
          }
          s = e;
        }
      }
    };
    scan(true);
    scan(false);
    if (m_.marmalade) {
      for (int r = 0; r + 1 < m_.rows; ++r) {
        for (int c = 0; c + 1 < m_.cols; ++c) {
          const int four[] = {m_.At(c, r), m_.At(c + 1, r), m_.At(c, r + 1), m_.At(c + 1, r + 1)};
          if (!std::all_of(std::begin(four), std::end(four), [&](int i) {
                return Matchable(cell(i)) && cell(i).color == cell(four[0]).color;
              }))
            continue;
          for (int i : four) square[static_cast<std::size_t>(i)] = 1;
        }
      }
    }
    auto matched = [&](int i) {
      const auto k = static_cast<std::size_t>(i);
      return across[k] || down[k] || square[k];
    };
    std::vector<char> seen(static_cast<std::size_t>(n), 0);
    std::vector<Group> groups;
    for (int i = 0; i < n; ++i) {
      if (!matched(i) || seen[static_cast<std::size_t>(i)]) continue;
      Group g;
      std::vector<int> todo{i};
      seen[static_cast<std::size_t>(i)] = 1;
      while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        const auto k = static_cast<std::size_t>(at);
        g.cells.push_back(at);
        g.across = g.across || across[k];
        g.down = g.down || down[k];
        g.square = g.square || square[k];
        g.longest = std::max(g.longest, run[k]);
        for (int next : Cross(at)) {
          const auto nk = static_cast<std::size_t>(next);
          if (!seen[nk] && matched(next) && cell(next).color == cell(at).color) {
            seen[nk] = 1;
            todo.push_back(next);
          }
        }
      }
      groups.push_back(std::move(g));
    }
    return groups;
  }

  // Clears the groups, keeping a bonus where one is made (on a swapped cell when it is in
  // the group); true when anything was cleared.
  bool ClearGroups(const std::vector<Group>& groups, int a, int b, double weight) {
    std::vector<int> clear;
    for (const Group& g : groups) {
      // The order of the tests decides: a group with a run of 5 makes a multicolour even if it
      // also crosses. A run of 4 makes the stripe that lies across it, so four in a row give a
      // vertical one.
      Kind made = Kind::NONE;
      if (g.longest >= 5) {
        made = Kind::MULTICOLOR;
      } else if (g.across && g.down) {
        made = Kind::PACKAGE;
      } else if (g.longest == 4) {
        made = g.across ? Kind::VERTICAL_STRIPED : Kind::HORIZONTAL_STRIPED;
      } else if (g.square && g.longest < 3) {
        made = Kind::MARMALADE;
      }
      int keep = -1;
      if (made != Kind::NONE) {
        // Falls back to the first cell when neither swapped cell is in the group, as in cascades,
        // which pass -1 for both.
        keep = g.cells.front();
        for (int i : g.cells)
          if (i == a || i == b) keep = i;
        (made == Kind::MULTICOLOR ? out_.multicoloursMade : out_.bonusesMade) += weight >= 1 ? 1 : 0;
      }
      // One jelly cell is enough to cover the group: three cells with one jelly add 2 to
      // jellySpread.
      bool jelly = false;
      for (int i : g.cells) jelly = jelly || cell(i).jelly;
      for (int i : g.cells) {
        if (jelly && !cell(i).jelly) {
          cell(i).jelly = true;
          ++out_.jellySpread;
        }
        if (i == keep) continue;
        clear.push_back(i);
      }
      if (keep >= 0) {
        // The bonus takes the place of the item it is made from.
        Collect(keep);
        // Collect has to come first, as it reads the colour and kind that these lines replace.
        cell(keep).item = true;
        cell(keep).kind = made;
        cell(keep).color = made == Kind::MULTICOLOR ? -1 : cell(keep).color;
        cell(keep).source = nullptr;
      }
    }
    // All groups go in one call, so a block between two of them loses one layer, not two.
    Clear(clear);
    return !clear.empty();
  }

  // Clears the cells, firing the bonuses among them, and breaks what they touch.
  void Clear(std::vector<int> cells) {
    // done stops bonuses that reach each other from firing forever; hit limits a block to one
    // layer per call, however many cleared cells touch it.
    std::set<int> done;
    std::set<int> hit;
    while (!cells.empty()) {
      const int i = cells.back();
      cells.pop_back();
      if (!done.insert(i).second || !cell(i).square) continue;
      ModelCell& c = cell(i);
      if (!c.item) {
        HitBlock(i, hit);
        continue;
      }
      // The cage takes the hit and the item stays, so a second clear is needed to remove it.
      if (c.caged) {
        c.caged = false;
        ++out_.cagesBroken;
        continue;
      }
      if (c.kind == Kind::INGREDIENT) continue;
      const Kind kind = c.kind;
      Collect(i);
      c.item = false;
      for (int near : Cross(i)) HitBlock(near, hit);
      if (Bonus(kind)) {
        ++out_.bonusesFired;
        for (int more : Area(i, kind)) cells.push_back(more);
      }
    }
  }

  void ClearColour(int colour) {
    std::vector<int> cells;
    for (int i = 0; i < static_cast<int>(m_.cells.size()); ++i)
      if (Matchable(cell(i)) && (colour < 0 || cell(i).color == colour)) cells.push_back(i);
    Clear(cells);
  }

  // Items fall along the flows until nothing moves; chain heads take unknown new items.
  void Fall() {
    const int n = static_cast<int>(m_.cells.size());
    std::vector<std::vector<int>> feeders(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      if (cell(i).square && cell(i).next >= 0) feeders[static_cast<std::size_t>(cell(i).next)].push_back(i);
    // Items move one cell at a time, so a gap at the bottom of a downward column climbs one cell
    // per pass. The limit ends the loop even when flows form a ring with a gap in it.
    for (int pass = 0; pass <= n; ++pass) {
      bool moved = false;
      for (int e = 0; e < n; ++e) {
        ModelCell& empty = cell(e);
        if (!empty.square || !empty.takesItems || empty.item) continue;
        const auto& from = feeders[static_cast<std::size_t>(e)];
        // With no feeder the cell is a chain head and is filled at once. A cell whose feeders are
        // blocked or caged stays empty instead.
        if (from.empty()) {
          empty.item = true;
          empty.kind = Kind::NONE;
          empty.color = -1;
          empty.source = nullptr;
          moved = true;
          continue;
        }
        // Where several flows meet, the feeder with the lowest index that can give an item wins.
        for (int p : from) {
          ModelCell& above = cell(p);
          if (!above.item || above.caged || !above.takesItems) continue;
          if (above.kind == Kind::INGREDIENT) ++out_.ingredientSteps;
          empty.item = true;
          empty.kind = above.kind;
          empty.color = above.color;
          empty.source = above.source;
          empty.bombTimer = above.bombTimer;
          above.item = false;
          moved = true;
          break;
        }
      }
      if (!moved) break;
    }
    // Ingredients leave only after the falling has ended, so the cell they free is filled by the
    // next Fall.
    for (ModelCell& c : m_.cells) {
      if (c.item && c.kind == Kind::INGREDIENT && c.next < 0) {
        ++out_.ingredientsOut;
        c.item = false;
      }
    }
  }

  ModelCell& cell(int i) { return m_.cells[static_cast<std::size_t>(i)]; }
  const ModelCell& cell(int i) const { return m_.cells[static_cast<std::size_t>(i)]; }

  std::vector<int> Cross(int i) const {
    std::vector<int> out;
    const int c = i % m_.cols;
    const int r = i / m_.cols;
    if (c > 0) out.push_back(i - 1);
    if (c + 1 < m_.cols) out.push_back(i + 1);
    if (r > 0) out.push_back(i - m_.cols);
    if (r + 1 < m_.rows) out.push_back(i + m_.cols);
    return out;
  }

  // The squares a fired bonus reaches.
  std::vector<int> Area(int i, Kind kind, int reach = 1) const {
    std::vector<int> out;
    const int c0 = i % m_.cols;
    const int r0 = i / m_.cols;
    if (kind == Kind::HORIZONTAL_STRIPED) {
      for (int c = 0; c < m_.cols; ++c) out.push_back(m_.At(c, r0));
    } else if (kind == Kind::VERTICAL_STRIPED) {
      for (int r = 0; r < m_.rows; ++r) out.push_back(m_.At(c0, r));
    } else if (kind == Kind::PACKAGE) {
      // The block is clipped at the edges: reach 1 covers 3 x 3 cells in the open but 2 x 2 in a
      // corner, and reach 2 covers up to 5 x 5.
      for (int r = std::max(0, r0 - reach); r <= std::min(m_.rows - 1, r0 + reach); ++r)
        for (int c = std::max(0, c0 - reach); c <= std::min(m_.cols - 1, c0 + reach); ++c) out.push_back(m_.At(c, r));
    }
    return out;
  }

 private:
  void Collect(int i) {
    ModelCell& c = cell(i);
    if (c.color >= 0 && c.color < MODEL_COLOURS) ++out_.collected[static_cast<std::size_t>(c.color)];
    ++out_.cleared;
    if (c.sugar) ++out_.sugarHit;
    if (c.kind == Kind::TimeBomb) {
      ++out_.bombsCleared;
      if (out_.lowestBombTimer < 0 || c.bombTimer < out_.lowestBombTimer) out_.lowestBombTimer = c.bombTimer;
    }
  }

  void HitBlock(int i, std::set<int>& hit) {
    ModelCell& c = cell(i);
    if (!c.square || c.undestroyable || c.blockLayers == 0 || !hit.insert(i).second) return;
    ++out_.blockHits;
    if (--c.blockLayers == 0) c.takesItems = true;
  }

  BoardModel& m_;
  SwapOutcome& out_;
};

}  // namespace

BoardModel CopyBoard(const FieldBoardM3& board, bool marmalade) {
  BoardModel m;
  m.rows = board.fieldData.maxRows;
  m.cols = board.fieldData.maxCols;
  m.marmalade = marmalade;
  m.cells.resize(static_cast<std::size_t>(std::max(0, m.rows * m.cols)));
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.cols; ++c) {
      const SquareM3* s = board.GetSquare(c, r, true);
      if (!s || s->IsNone()) continue;
      ModelCell& cell = m.cells[static_cast<std::size_t>(m.At(c, r))];
      cell.square = true;
      cell.takesItems = s->CanGoInto();
      cell.undestroyable = s->GetSubSquare()->undestroyable;
      cell.caged = s->CanGoInto() && !s->CanGoOut();
      cell.blockLayers = cell.takesItems ? 0 : BlockLayers(*s);
      cell.sugar = s->IsTypeExist(SquareTypesM3::SugarSquare);
      cell.jelly = s->IsTypeExist(SquareTypesM3::JellyBlock);
      // A teleport counts as an ordinary step in the flow; -1 marks the end of a chain.
      const SquareM3* next = s->nextSquare ? s->nextSquare.get() : s->teleportDestination.get();
      cell.next = next ? m.At(next->col, next->row) : -1;
      ItemM3* item = s->Item();
      // An item already being destroyed counts as gone, so the square is treated as empty.
      if (!item || item->destroying) continue;
      cell.item = true;
      cell.source = item;
      cell.kind = item->currentType;
      cell.color = cell.kind == ItemsTypesM3::MULTICOLOR || cell.kind == ItemsTypesM3::INGREDIENT ||
                           cell.kind == ItemsTypesM3::SPIRAL
                       ? -1
                       : item->color();
      if (const auto* bomb = item->GetComponent<ItemTimeBomb>()) cell.bombTimer = bomb->timer;
    }
  }
  return m;
}

// model is taken by value, so the caller can try many swaps from one copy of the board. a and b
// are cell indices, and the caller has to pass neighbouring cells inside the board.
SwapOutcome TrySwap(BoardModel model, int a, int b, int cascades) {
  SwapOutcome out;
  Simulation sim(model, out);
  ModelCell& x = sim.cell(a);
  ModelCell& y = sim.cell(b);
  if (x.kind == Kind::MULTICOLOR || y.kind == Kind::MULTICOLOR) {
    const ModelCell& other = x.kind == Kind::MULTICOLOR ? y : x;
    const int colour = other.kind == Kind::MULTICOLOR ? -1 : other.color;
    if (Bonus(other.kind)) out.bonusesFired += 4;  // every item of the colour turns into it
    x.item = y.item = false;
    ++out.bonusesFired;
    sim.ClearColour(colour);
  } else if (Bonus(x.kind) && Bonus(y.kind)) {
    // A pair of bonuses fires both, each reaching further.
    std::vector<int> cells = sim.Area(b, x.kind == y.kind && x.kind != Kind::PACKAGE ? Kind::VERTICAL_STRIPED : x.kind, 2);
    for (int i : sim.Area(b, y.kind, 2)) cells.push_back(i);
    // Both swapped cells are added so their own bonuses fire too, with the normal reach, from
    // where they stand.
    cells.push_back(a);
    cells.push_back(b);
    sim.Clear(cells);
  } else {
    // Only what belongs to the item moves; jelly, sugar, cages and block layers stay with the
    // cell.
    std::swap(x.item, y.item);
    std::swap(x.kind, y.kind);
    std::swap(x.color, y.color);
    std::swap(x.source, y.source);
    std::swap(x.bombTimer, y.bombTimer);
    if (!sim.ClearGroups(sim.FindGroups(), a, b, 1)) return out;
  }
  for (int k = 0; k < cascades; ++k) {
    sim.Fall();
    const auto groups = sim.FindGroups();
    // A weight below 1 keeps bonuses created during cascades out of the made counts.
    if (groups.empty() || !sim.ClearGroups(groups, -1, -1, 0.5)) break;
  }
  return out;
}
