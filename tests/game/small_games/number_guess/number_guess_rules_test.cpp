// The keypad entry, the reading of a guess and the pay table, without a scene.
#include "game/small_games/number_guess/number_guess_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The limit is on characters, not on value: "0" takes a second zero and becomes "00", while "40"
// refuses a 7.
TEST(NumberGuessEntry, DigitsReplaceTheQuestionMarkAndStopAtTwo) {
  struct Case {
    const char* entry;
    char digit;
    const char* after;
  } cases[] = {{"?", '4', "4"}, {"", '4', "4"}, {"4", '0', "40"}, {"40", '7', "40"}, {"0", '0', "00"}};
  for (const Case& c : cases) EXPECT_EQ(EntryWithDigit(c.entry, c.digit), c.after) << c.entry << c.digit;
  // The question mark is removed like any other character, which leaves an empty entry and does
  // not bring the mark back.
  EXPECT_EQ(EntryWithoutLast("?"), "");
  EXPECT_EQ(EntryWithoutLast(""), "");
  EXPECT_EQ(EntryWithoutLast("42"), "4");
}

// An empty optional means that there is no guess, which has to stay distinct from 0, since "00" is
// a real guess.
TEST(NumberGuessEntry, OnlyDigitsReadAsAGuess) {
  EXPECT_EQ(ParseGuess("05"), 5);
  EXPECT_EQ(ParseGuess("00"), 0);
  EXPECT_EQ(ParseGuess("99"), 99);
  EXPECT_EQ(ParseGuess("?"), std::nullopt);
  EXPECT_EQ(ParseGuess(""), std::nullopt);
  EXPECT_EQ(ParseGuess("99999999999"), std::nullopt) << "too long to be an entry, refused rather than overflowed";
}

// Up to 3 wrong guesses give 10 coins, 4 to 6 give 7, and from 7 on it is 5; even 40 wrong guesses
// keep one star.
TEST(NumberGuessPay, StarsAndCoinsChangeAfterThreeAndSixWrongGuesses) {
  struct Case {
    int wrong, stars, coins;
  } cases[] = {{0, 3, 10}, {3, 3, 10}, {4, 2, 7}, {6, 2, 7}, {7, 1, 5}, {40, 1, 5}};
  for (const Case& c : cases) {
    NumberGuessPay pay = PayForWrongGuesses(c.wrong);
    EXPECT_EQ(pay.stars, c.stars) << c.wrong;
    EXPECT_EQ(pay.coins, c.coins) << c.wrong;
  }
}

TEST(NumberGuessTexts, MessagesAndTheListOfWrongNumbers) {
  EXPECT_EQ(WrongGuessMessage(5, 50), "Your guess (5) is to low");
  EXPECT_EQ(WrongGuessMessage(99, 98), "Your guess (99) is to high");
  EXPECT_EQ(WrongNumbersText(0, ""), "");
  // The comma that ends the running list is cut off for display, and the leading zero of "05"
  // stays.
  EXPECT_EQ(WrongNumbersText(2, "05,80,"), "Wrong Numbers: 05,80");
}

}  // namespace
}  // namespace game
