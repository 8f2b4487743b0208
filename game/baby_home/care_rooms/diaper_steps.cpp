/*
 * Decides the diaper change by table lookup alone, keeping no state: the caller holds the step.
 */
#include "game/baby_home/care_rooms/diaper_steps.h"

namespace game {
namespace {

struct Move {
  int from;
  engine::SwipeDirection swipe;
};

// Indexed by the step each swipe leaves.
constexpr Move MOVES[] = {
    {0, engine::SwipeDirection::Up},
    {1, engine::SwipeDirection::Left},
    {2, engine::SwipeDirection::Right},
};

}  // namespace

// At step 1, Left gives 2 while Up gives nothing. Step 3 has no row, so the result never passes
// STEPS_DONE.
std::optional<int> DiaperSteps::Next(int step, engine::SwipeDirection swipe) {
  for (const Move& move : MOVES)
    if (move.from == step && move.swipe == swipe) return step + 1;
  return std::nullopt;
}

}  // namespace game
