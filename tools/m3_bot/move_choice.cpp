/*
 * ReadGoals sums the level's unfinished counters by kind, and Weigh turns a swap's outcome into
 * one score whose weights depend on which of those goals are open. Scores only rank swaps against
 * each other.
 */
#include "tools/m3_bot/move_choice.h"

#include <algorithm>
#include <numeric>

#include "game/match3_core/level_assets.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/target_counter.h"

// Stars are a flag without a count, so a level with only that goal open totals 0.
int OpenGoals::Total() const {
  return std::accumulate(colours.begin(), colours.end(), 0) + blocks + jelly + sugar + ingredients;
}

OpenGoals ReadGoals(const LevelData& level) {
  OpenGoals goals;
  for (const auto& counter : level.TargetCounters) {
    if (!counter || counter->count <= 0) continue;
    const std::string& kind = counter->GetTargetName();
    const int left = counter->count;
    if (kind == "CollectItems") {
      int colour = counter->color;
      // A colour that the sprite does not give either stays -1, and the counter is left out.
      if (colour < 0) colour = ItemColorOfSprite(counter->extraObject).value_or(-1);
      if (colour >= 0 && colour < MODEL_COLOURS) goals.colours[static_cast<std::size_t>(colour)] += left;
    } else if (kind == "SolidBlock") {
      goals.blocks += left;
    } else if (kind == "JellyBlock") {
      goals.jelly += left;
    } else if (kind == "SugarSquare") {
      goals.sugar += left;
    } else if (kind == "Ingredients") {
      goals.ingredients += left;
    } else if (kind == "Stars") {
      goals.stars = true;
    }
  }
  return goals;
}

double Weigh(const SwapOutcome& o, const OpenGoals& goals) {
  double score = 0;
  // Items beyond the goal earn nothing here: 5 collected with 3 wanted adds 30, not 50.
  for (std::size_t c = 0; c < o.collected.size(); ++c) score += 10.0 * std::min(o.collected[c], goals.colours[c]);
  score += (goals.blocks > 0 ? 30.0 : 3.0) * o.blockHits;
  score += (goals.jelly > 0 ? 25.0 : 0.0) * o.jellySpread;
  score += (goals.sugar > 0 ? 25.0 : 0.0) * o.sugarHit;
  if (goals.ingredients > 0) score += 12.0 * o.ingredientSteps + 150.0 * o.ingredientsOut;
  score += (goals.stars ? 3.0 : 1.0) * o.cleared;
  // Bonuses help every goal; a cage holds an item back from every line.
  score += 25.0 * o.bonusesMade + 60.0 * o.multicoloursMade + 10.0 * o.bonusesFired + 15.0 * o.cagesBroken;
  // Added once, however many bombs went: 300 if the lowest timer is 0 to 4, otherwise 30, also for
  // an unset -1.
  if (o.bombsCleared > 0) score += o.lowestBombTimer >= 0 && o.lowestBombTimer <= 4 ? 300.0 : 30.0;
  return score;
}
