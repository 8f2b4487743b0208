/*
 * Words the coins earned so far: a score of 30 gives 2 coins and "You won 2 coins so far."
 */
#include "game/small_games/racing/racing_pay.h"

namespace game::racing_pay {

std::string CoinsTextForExit(int score) {
  const int coins = CoinsForScore(score);
  if (coins == 0) return TEXT_COINS_COUNT_0_EXIT;
  std::string text = coins == 1 ? TEXT_COINS_COUNT_1_EXIT : TEXT_COINS_COUNT_MULTIPLE_EXIT;
  // The zero text had to return earlier: it has no {0}, and replace would throw on the failed
  // find.
  text.replace(text.find("{0}"), 3, std::to_string(coins));
  return text;
}

}  // namespace game::racing_pay
