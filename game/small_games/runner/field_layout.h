#pragma once
// The endless field as plain data: what each line of the 5-column grid holds, drawn line
// by line from the tuning, the chain's ball count and a random source. The generator
// component places what a line plan says.
#include <set>
#include <utility>
#include <vector>

#include "engine/time/random.h"

namespace game::runner {

// The field's tuning (SpawnManager's values).
struct SpawnTuning {
  struct StartingPhase {
    // Food items in the opening's interval lines.
    int ballCount = 3;
    int intervalHeight = 5;
  };
  struct SecondPhase {
    int intervalHeight = 3;
  };

  float barProbability = 0;
  int barragePeriodMin = 2, barragePeriodMax = 4;
  int blockLineCountMin = 1, blockLineCountMax = 3;
  float intervalBallProbability = 0.1f;
  int intervalHeightMin = 1, intervalHeightMax = 3;
  int minBallValue = 1, maxBallValue = 5;
  int minBlockValue = 1, maxBlockValue = 20;
  float minBarrageBlockValueFactor = 0.5f;
  float minFirstAndLastBlockLineValueFactor = 0.25f;
  StartingPhase startingPhase;
  SecondPhase secondPhase;
};

// One thing a line holds.
struct FieldItem {
  enum class Kind { Block, Food, Bar };
  Kind kind = Kind::Block;
  int column = 0;
  // A block's or food item's number.
  int value = 0;
  // A bar's height in lines; it stands right of its column.
  int barLines = 0;
};

struct LinePlan {
  int line = 0;
  bool blockLine = false;
  bool barrage = false;
  std::vector<FieldItem> items;
};

// The generator's state across lines, as the field grows.
class FieldLayout {
 public:
  // Whole numbers from lo to hi, both included; lo when hi is below it.
  static int Uniform(engine::RandomSource& random, int lo, int hi);
  // Met when a draw in [0, 1] is not greater than p.
  static bool Chance(engine::RandomSource& random, float p);

  // The opening: the cells of its interval lines that get food.
  void OnLoadGame(engine::RandomSource& random);
  // Plans line `currentLine` and moves on to the next.
  LinePlan NextLine(int ballCount, engine::RandomSource& random);

  SpawnTuning tuning;
  int column = 5;
  int currentLine = 0;
  int lineRemainingBeforeNextBlockLine = 0;
  int currentIntervalHeight = 0;
  int blockLineRemainingBeforeNextBarrage = 0;
  int currentBlockLineCountBetweenBarrage = 0;
  bool startingPhase = false;
  bool secondPhase = false;
  // (line, column) cells of the opening that get a food item.
  std::set<std::pair<int, int>> startingPhaseBallCoordinates;

 private:
  void SelectNextIntervalHeight(engine::RandomSource& random);
  void SelectNextBarrage(engine::RandomSource& random);
  std::vector<bool> NormalBlockColumns(engine::RandomSource& random) const;
  // A block's value, or 0 when its cap leaves the cell empty.
  int BlockValue(bool capped, float factor, int ballCount, engine::RandomSource& random) const;
};

}  // namespace game::runner
