#pragma once
// Goals on small boards: a goal of any kind made as the level loader makes it, boards
// whose squares carry block layers, and a watch on the win checks the goals ask for.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "game/match3_core/animate_items.h"
#include "game/match3_core/level_assets.h"
#include "game/match3_core/target_counter.h"

// The look of a jelly square.
inline const std::string JELLY = BlockLookSprites(SquareTypesM3::JellyBlock)[0];

// A goal entry and its kind; the first look is the header look.
inline std::shared_ptr<TargetCounter> MakeGoal(const std::string& kindName, CollectingTypes action, SetCount setCount,
                                               int count, const std::vector<std::string>& looks,
                                               const std::string& prefab = "", const LevelData* level = nullptr,
                                               bool showTheScore = false) {
  TargetContainer kind;
  kind.name = kindName;
  kind.collectAction = action;
  kind.setCount = setCount;
  if (!prefab.empty()) kind.prefabs = {prefab};
  TargetObject entry;
  for (std::size_t i = 0; i < looks.size(); ++i) entry.sprites.push_back({looks[i], i == 0});
  entry.CountDrawer.count = count;
  entry.ShowTheScoreForStar.ShowTheScore = showTheScore;
  return std::make_shared<TargetCounter>(prefab, count, looks, -1, kind, false, entry, level);
}

// Puts `layers` (bottom first, above the base layer) on the square at (col, row).
inline void AddLayers(FieldData& field, int col, int row, std::vector<SquareTypesM3> layers) {
  SquareBlocks& square = field.levelSquares[static_cast<std::size_t>(col + row * field.maxCols)];
  square.blocks = {SquareTypeLayer{SquareTypesM3::EmptySquare}};
  for (SquareTypesM3 kind : layers) square.blocks.push_back(SquareTypeLayer{kind});
  square.block = layers.empty() ? SquareTypesM3::EmptySquare : layers.front();
  field.layers = std::max(field.layers, static_cast<int>(square.blocks.size()));
}

// Counts the win checks the goals ask for while it lives.
class WinCheckWatch {
 public:
  WinCheckWatch() {
    TargetCounter::winCheck = [this](LevelManagerM3&) { ++calls; };
  }
  WinCheckWatch(const WinCheckWatch&) = delete;
  WinCheckWatch& operator=(const WinCheckWatch&) = delete;

  int calls = 0;
};

// A board world whose level has the given goals before its board is built, as at load.
class GoalWorld : public BoardWorld {
 public:
  FieldBoardM3* BuildWithGoals(FieldData field, std::vector<std::shared_ptr<TargetCounter>> goals) {
    manager->levelData->TargetCounters = std::move(goals);
    board = Build(std::move(field));
    rt.Step(3);
    return board;
  }
  SquareM3* SquareAt(int col, int row) const { return board->GetSquare(col, row); }
  ItemM3* ItemAt(int col, int row) const { return board->GetSquare(col, row)->Item(); }
  // Colours the item at (col, row) and returns it.
  ItemM3* Colour(int col, int row, int color) const {
    ItemM3* item = ItemAt(col, row);
    item->SetColor(color);
    return item;
  }
  std::size_t Flights() const {
    std::size_t n = 0;
    for (const auto& flight : manager->animateItems) n += static_cast<bool>(flight);
    return n;
  }
  // Longest flight, and a margin.
  void LandFlights() { rt.Advance(1.4); }

  FieldBoardM3* board = nullptr;
};
