/*
 * Works out the game's entries, answers and pay without keeping any state; the caller stores what
 * comes back. An entry starts as "?", grows through EntryWithDigit and is read by ParseGuess. The
 * result then leads to WrongGuessMessage or, for a right guess, to PayForWrongGuesses.
 */
#include "game/small_games/number_guess/number_guess_rules.h"

#include <algorithm>
#include <cctype>

namespace game {

// Typing 4, 2, 7 from "?" gives "4", "42" and still "42".
std::string EntryWithDigit(const std::string& entry, char digit) {
  if (entry == NumberGuessRules::TEXT_EMPTY_ENTRY) return std::string(1, digit);
  if (entry.size() > 1) return entry;
  return entry + digit;
}

std::string EntryWithoutLast(const std::string& entry) {
  return entry.empty() ? entry : entry.substr(0, entry.size() - 1);
}

std::optional<int> ParseGuess(const std::string& entry) {
  // The keypad makes entries of two characters at most; longer ones are refused, not overflowed.
  if (entry.empty() || entry.size() > 9 ||
      !std::all_of(entry.begin(), entry.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  // Cannot throw: at most nine digits reach it, and 999999999 fits a 32-bit int.
  return std::stoi(entry);
}

std::string WrongGuessMessage(int guess, int secret) {
  return NumberGuessRules::TEXT_YOUR_GUESS + std::to_string(guess) +
         (guess < secret ? NumberGuessRules::TEXT_TO_LOW : NumberGuessRules::TEXT_TO_HIGH);
}

// Both limits are inclusive and tested in rising order: 3 misses pay 10 coins, 4 pay 7 and 7 pay
// 5.
NumberGuessPay PayForWrongGuesses(int wrongGuesses) {
  if (wrongGuesses <= 3) return {3, 10};
  if (wrongGuesses <= 6) return {2, 7};
  return {1, 5};
}

// Relies on a separator of one character: "10,20," becomes "10,20". The test for an empty list
// keeps size() - 1 from wrapping around.
std::string WrongNumbersText(int wrongGuesses, const std::string& wrongEntries) {
  if (wrongGuesses == 0) return "";
  return NumberGuessRules::TEXT_WRONG_NUMBERS +
         wrongEntries.substr(0, wrongEntries.empty() ? 0 : wrongEntries.size() - 1);
}

}  // namespace game
