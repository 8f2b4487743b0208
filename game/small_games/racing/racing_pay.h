#pragma once
// What a race pays the baby: whole coins for every 12 points, and the pause dialog's line
// saying how many so far.
#include <string>

namespace game::racing_pay {

inline constexpr int MAX_SCORE_FOR_1_COIN = 12;
inline constexpr const char* TEXT_COINS_COUNT_0_EXIT = "You don't won any coins.";
inline constexpr const char* TEXT_COINS_COUNT_1_EXIT = "You won {0} coin so far.";
inline constexpr const char* TEXT_COINS_COUNT_MULTIPLE_EXIT = "You won {0} coins so far.";

inline int CoinsForScore(int score) { return score / MAX_SCORE_FOR_1_COIN; }
std::string CoinsTextForExit(int score);

}  // namespace game::racing_pay
