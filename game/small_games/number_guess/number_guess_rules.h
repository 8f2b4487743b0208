#pragma once
// The rules of the number-guessing game as plain functions: the keypad's entry, reading
// a guess, the answers and the pay by wrong guesses.
#include <optional>
#include <string>

namespace game {

struct NumberGuessRules {
  // The secret is drawn from [SECRET_MIN, SECRET_END): 99 is never the secret.
  static constexpr int SECRET_MIN = 1;
  static constexpr int SECRET_END = 99;
  static constexpr int EXPERIENCE_WIN = 7;

  static constexpr const char* TEXT_EMPTY_ENTRY = "?";
  static constexpr const char* TEXT_ENTER_A_NUMBER = "Please enter a number";
  static constexpr const char* TEXT_YOUR_GUESS = "Your guess (";
  static constexpr const char* TEXT_TO_LOW = ") is to low";
  static constexpr const char* TEXT_TO_HIGH = ") is to high";
  static constexpr const char* TEXT_SEPARATOR = ",";
  static constexpr const char* TEXT_THE_NUMBER_IS = "The Number Is: ";
  static constexpr const char* TEXT_WRONG_ATTEMPTS = "Wrong Attempts: ";
  static constexpr const char* TEXT_WRONG_NUMBERS = "Wrong Numbers: ";
};

// The entry after typing `digit`: it replaces "?", joins an entry of up to one
// character, and is ignored once the entry has two.
std::string EntryWithDigit(const std::string& entry, char digit);
// The entry without its last character (a lone "?" too).
std::string EntryWithoutLast(const std::string& entry);
// The entry as a whole number; none for "?" or an empty entry.
std::optional<int> ParseGuess(const std::string& entry);
// "Your guess (n) is to low" or "... is to high".
std::string WrongGuessMessage(int guess, int secret);

// Stars (1 to 3) and coins for a right guess after `wrongGuesses` wrong ones.
struct NumberGuessPay {
  int stars;
  int coins;
};
NumberGuessPay PayForWrongGuesses(int wrongGuesses);

// "Wrong Numbers: " and the list without its trailing separator; empty with no wrong guess.
std::string WrongNumbersText(int wrongGuesses, const std::string& wrongEntries);

}  // namespace game
