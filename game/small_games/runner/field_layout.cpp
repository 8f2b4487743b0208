/*
 * Plans the endless field one line at a time, using two countdowns: lines until the next block
 * line, and block lines until the next barrage, a row with a block tried in every column.
 * OnLoadGame must run before the first NextLine, as it sets the countdowns and picks the opening's
 * food cells. Play then goes from the opening, ended by the first barrage, through an empty
 * stretch to the normal field. Random draws come in a fixed order, so adding or moving one changes
 * every later line from the same source.
 */
#include "game/small_games/runner/field_layout.h"

#include <algorithm>

namespace game::runner {

int FieldLayout::Uniform(engine::RandomSource& random, int lo, int hi) {
  // Range leaves out its upper end, hence hi + 1.
  return hi < lo ? lo : random.Range(lo, hi + 1);
}

bool FieldLayout::Chance(engine::RandomSource& random, float p) { return random.value() <= p; }

void FieldLayout::OnLoadGame(engine::RandomSource& random) {
  currentLine = 0;
  startingPhase = true;
  secondPhase = false;
  // At 0, the first block line already counts as a barrage and so closes the opening.
  blockLineRemainingBeforeNextBarrage = 0;
  currentBlockLineCountBetweenBarrage = 0;
  currentIntervalHeight = tuning.startingPhase.intervalHeight;
  lineRemainingBeforeNextBlockLine = currentIntervalHeight + 1;

  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < tuning.startingPhase.intervalHeight; ++i)
    for (int j = 0; j < column; ++j) cells.emplace_back(i, j);
  startingPhaseBallCoordinates.clear();
  // More food than cells would draw from an empty list: the opening takes what fits.
  for (int n = 0; n < tuning.startingPhase.ballCount && !cells.empty(); ++n) {
    const auto index = static_cast<std::ptrdiff_t>(Uniform(random, 0, static_cast<int>(cells.size()) - 1));
    startingPhaseBallCoordinates.insert(cells[static_cast<std::size_t>(index)]);
    // Removing the drawn cell keeps the food cells distinct.
    cells.erase(cells.begin() + index);
  }
}

void FieldLayout::SelectNextIntervalHeight(engine::RandomSource& random) {
  currentIntervalHeight = Uniform(random, tuning.intervalHeightMin, tuning.intervalHeightMax);
  lineRemainingBeforeNextBlockLine = currentIntervalHeight + 1;
}

void FieldLayout::SelectNextBarrage(engine::RandomSource& random) {
  currentBlockLineCountBetweenBarrage = Uniform(random, tuning.barragePeriodMin, tuning.barragePeriodMax);
  // A period of 3 starts at 4: the next three block lines bring it to 3, 2 and 1, and the fourth
  // is the barrage.
  blockLineRemainingBeforeNextBarrage = currentBlockLineCountBetweenBarrage + 1;
}

std::vector<bool> FieldLayout::NormalBlockColumns(engine::RandomSource& random) const {
  std::vector<bool> marked(static_cast<std::size_t>(column), false);
  std::vector<int> candidates;
  for (int c = 0; c < column; ++c) candidates.push_back(c);
  const int n = Uniform(random, tuning.blockLineCountMin, tuning.blockLineCountMax);
  for (int k = 0; k < n && !candidates.empty(); ++k) {
    const int c = candidates[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(candidates.size()) - 1))];
    marked[static_cast<std::size_t>(c)] = true;
    // Neighbours go too, so marked blocks never touch. Fewer than n may fit: in 5 columns, drawing
    // 1 and then 3 leaves no candidates.
    std::erase_if(candidates, [c](int other) { return other >= c - 1 && other <= c + 1; });
  }
  return marked;
}

int FieldLayout::BlockValue(bool capped, float factor, int ballCount, engine::RandomSource& random) const {
  int lo = tuning.minBlockValue;
  int hi = tuning.maxBlockValue;
  if (capped) {
    // Truncated: factor 0.25 with 7 balls caps at 1, with 3 balls at 0, which leaves the cell
    // empty. Lowering lo as well keeps the range in order.
    const int cap = static_cast<int>(factor * static_cast<float>(ballCount));
    lo = std::min(lo, cap);
    hi = std::min(hi, cap);
  }
  if (hi < 1) return 0;
  return Uniform(random, lo, hi);
}

LinePlan FieldLayout::NextLine(int ballCount, engine::RandomSource& random) {
  LinePlan plan;
  plan.line = currentLine;
  lineRemainingBeforeNextBlockLine -= 1;
  if (lineRemainingBeforeNextBlockLine <= 0) {
    plan.blockLine = true;
    // Drawn before the items are placed, so currentIntervalHeight already describes the gap after
    // this line; the bars below take their height from it.
    SelectNextIntervalHeight(random);
    blockLineRemainingBeforeNextBarrage -= 1;
    if (blockLineRemainingBeforeNextBarrage <= 0) {
      plan.barrage = true;
      SelectNextBarrage(random);
    }
  }

  const bool normalBlockLine = plan.blockLine && !plan.barrage;
  const std::vector<bool> marked = normalBlockLine ? NormalBlockColumns(random) : std::vector<bool>(column, false);
  // One barrage column gets a value capped by the chain's length; -1 matches no column on other
  // lines.
  const int weakColumn = plan.barrage ? Uniform(random, 0, column - 1) : -1;
  // The countdown has already dropped for this line: it equals the full count on the first block
  // line after a barrage and 1 on the last before the next.
  const bool firstOrLast = normalBlockLine && (blockLineRemainingBeforeNextBarrage == 1 ||
                                               blockLineRemainingBeforeNextBarrage == currentBlockLineCountBetweenBarrage);
  const float factor =
      firstOrLast ? tuning.minFirstAndLastBlockLineValueFactor : tuning.minBarrageBlockValueFactor;

  auto block = [&](int c) {
    // In the opening the whole barrage is capped, not just the weak column: 5 balls at factor 0.5
    // allow values up to 2.
    const bool capped = c == weakColumn || firstOrLast || startingPhase;
    if (const int value = BlockValue(capped, factor, ballCount, random); value > 0)
      plan.items.push_back({FieldItem::Kind::Block, c, value, 0});
  };
  auto food = [&](int c) {
    plan.items.push_back({FieldItem::Kind::Food, c, Uniform(random, tuning.minBallValue, tuning.maxBallValue), 0});
  };

  for (int c = 0; c < column; ++c) {
    if (plan.barrage) {
      block(c);
    } else if (startingPhase) {
      if (startingPhaseBallCoordinates.count({currentLine, c})) food(c);
    } else if (secondPhase) {
      // The stretch after the opening stays empty.
    } else if (plan.blockLine && marked[static_cast<std::size_t>(c)]) {
      block(c);
    } else if (Chance(random, tuning.intervalBallProbability)) {
      food(c);
    }
    // A bar stands right of its column, so the last column gets none.
    if (plan.blockLine && !startingPhase && !secondPhase && c < column - 1 && Chance(random, tuning.barProbability))
      plan.items.push_back({FieldItem::Kind::Bar, c, 0, currentIntervalHeight});
  }

  // Done after the loop, so this barrage is still planned by the opening's rules. The interval
  // drawn earlier is replaced by the second phase's own.
  if (startingPhase && plan.barrage) {
    startingPhase = false;
    secondPhase = true;
    currentIntervalHeight = tuning.secondPhase.intervalHeight;
    lineRemainingBeforeNextBlockLine = currentIntervalHeight + 1;
  } else if (secondPhase && plan.blockLine) {
    // The flag was still set during the loop, so a normal block line that ends the stretch places
    // nothing itself.
    secondPhase = false;
  }
  ++currentLine;
  return plan;
}

}  // namespace game::runner
