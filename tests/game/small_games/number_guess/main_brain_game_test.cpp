// The number-guessing game opened from the hub and played on its keypad: typed keys, the
// answers, the list of wrong entries, the stars and pay by wrong guesses, one pay per
// secret, and the game kept across closing.
#include "game/small_games/number_guess/main_brain_game.h"

#include <string>
#include <vector>

#include "../in_hub_game_fixture.h"
#include "game/small_games/number_guess/event_manager_brain_game.h"
#include "game/small_games/number_guess/main_prefs_brain_game.h"

namespace game::testing {
namespace {

// Holds no pointer to the game: game() looks the component up through the hub's switcher at each
// call, so it can be used across a close and a reopen. Open() has to come first, because the other
// helpers reach into the running hub.
class BrainGameTest : public InHubGameTest {
 protected:
  MainBrainGame& Open() {
    StartHub();
    // Zeroed before the game opens, so the pay tests can expect an absolute 7 after a win instead
    // of a difference.
    values().xpPercent = 0;
    Reopen();
    return game();
  }
  // Leaves the running hub as it is, unlike Open(), which calls StartHub() first. A test about
  // kept state has to come back through here.
  void Reopen() { OpenFromGamesDialog(MainPrefs::BUTTON_GAME_BRAIN, GameSwitcher::GAME_BRAIN_GAME); }
  MainBrainGame& game() { return *switcher().games[GameSwitcher::GAME_BRAIN_GAME]->GetComponent<MainBrainGame>(); }

  // Presses keys: a digit, 'D' for delete, 'G' for guess.
  void Type(const std::string& keys) {
    // A failed ASSERT_TRUE leaves just this helper: the remaining keys are not pressed, but the
    // calling test goes on with its own checks.
    for (char key : keys) {
      // "05G" becomes clicks on Button_Square_0, Button_Square_5 and then the guess button.
      const std::string name = key == 'D'   ? MainPrefsBrainGame::BUTTON_DEL
                               : key == 'G' ? MainPrefsBrainGame::BUTTON_GUESS
                                            : std::string("Button_Square_") + key;
      ASSERT_TRUE(rt().Click(name)) << name;
    }
  }
  std::string Entry() { return game().textBall->text; }
  bool FormShown() { return game().gameOverForms->IsFormShowed(); }
};

// The expected values hold after the whole key string, not after single keys. wrongEntries is the
// text as typed with a comma behind each entry, so "05G" lists "05," while the message reads the
// guess as 5.
struct KeysCase {
  const char* name;
  int secret;
  const char* keys;
  const char* entry;
  const char* message;
  const char* wrongEntries;
  int wrongGuesses;
};

class BrainGameKeysTest : public BrainGameTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(BrainGameKeysTest, TypedKeysGiveTheEntryAndTheAnswers) {
  const KeysCase& c = GetParam();
  Open();
  // Set after opening, so it replaces whatever secret the game holds by then.
  game().theNumber = c.secret;
  // Read before typing, because opening the game may already have played the same sound; the check
  // below compares the difference.
  const long clicks = Played("ui_click");
  Type(c.keys);
  // Ignored keys count too: "427" leaves the entry at "42" but must still give three clicks.
  EXPECT_EQ(Played("ui_click") - clicks, static_cast<long>(std::string(c.keys).size())) << "every key clicks";
  EXPECT_EQ(Entry(), c.entry);
  EXPECT_EQ(game().textGuess->text, c.message);
  EXPECT_EQ(game().textGuessStatus->text, c.wrongEntries);
  EXPECT_EQ(game().wrongNumbersCount, c.wrongGuesses);
  // No case in the table types its own secret, so the end form has to stay hidden in all of them.
  EXPECT_FALSE(FormShown());
}

// The secrets 1 and 98 are the ends of the range that the game draws from, which makes "00" and
// "99" the nearest wrong entries outside it. In the last case 10 is too low, 90 too high, and the
// 4 is deleted before 3 is guessed, so three entries are listed and the message is about the 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, BrainGameKeysTest,
    ::testing::Values(KeysCase{"NothingTyped", 50, "", "?", "", "", 0},
                      KeysCase{"ADigitReplacesTheQuestionMark", 50, "7", "7", "", "", 0},
                      KeysCase{"AThirdDigitIsIgnored", 50, "427", "42", "", "", 0},
                      KeysCase{"DeleteTakesTheLastDigit", 50, "42D", "4", "", "", 0},
                      KeysCase{"DeleteOnTheQuestionMarkEmptiesTheEntry", 50, "D", "", "", "", 0},
                      KeysCase{"ADigitAfterThatStartsANewEntry", 50, "D3", "3", "", "", 0},
                      KeysCase{"GuessOnTheEmptyEntryAsksForANumber", 50, "DG", "", "Please enter a number", "", 0},
                      KeysCase{"GuessOnTheQuestionMarkAsksForANumber", 50, "G", "?", "Please enter a number", "", 0},
                      KeysCase{"ZeroThenFiveIsAGuessOfFive", 50, "05G", "?", "Your guess (5) is to low", "05,", 1},
                      KeysCase{"DoubleZeroIsTooLow", 1, "00G", "?", "Your guess (0) is to low", "00,", 1},
                      KeysCase{"NinetyNineIsTooHigh", 98, "99G", "?", "Your guess (99) is to high", "99,", 1},
                      KeysCase{"WrongEntriesListInTheOrderTyped", 50, "10G90G4D3G", "?", "Your guess (3) is to low",
                               "10,90,3,", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// coins is the amount added to the purse by the win, not the balance after it.
struct PayCase {
  int wrongGuesses;
  int stars;
  int coins;
};

class BrainGamePayTest : public BrainGameTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(BrainGamePayTest, TheRightGuessShowsStarsAndPaysByTheWrongGuesses) {
  const PayCase& c = GetParam();
  Open();
  game().theNumber = 50;
  std::string wrong;
  // The wrong guesses are 10, 11, 12 and so on, two digits each and different from one another. Up
  // to 40 of them stay below the secret 50; a larger count in the table would guess it by
  // accident.
  for (int i = 0; i < c.wrongGuesses; ++i) {
    Type(std::to_string(10 + i) + "G");
    wrong += std::to_string(10 + i) + ",";
  }
  // Read just before the winning guess, so the difference measures that one payment.
  const int coins = values().Coins;
  Type("50G");

  EXPECT_TRUE(FormShown());
  EXPECT_EQ(values().Coins, coins + c.coins);
  EXPECT_EQ(values().xpPercent, 7);
  EXPECT_EQ(game().CoinsWin, c.coins);
  EXPECT_EQ(game().textMilkCount->text, std::to_string(c.coins));
  engine::Image* stars[] = {game().imageStar1.get(), game().imageStar2.get(), game().imageStar3.get()};
  // Stars fill from the first image on: with two stars, images 1 and 2 are full and image 3 is
  // empty.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stars[i]->sprite, i < c.stars ? game().starFull : game().startEmpty) << i;
  EXPECT_EQ(game().textTheNumber->text, "The Number Is: 50");
  EXPECT_EQ(game().textAttempts->text, "Wrong Attempts: " + std::to_string(c.wrongGuesses));
  // The running list ends in a comma that the form drops: after four wrong guesses "10,11,12,13,"
  // is shown as "Wrong Numbers: 10,11,12,13". With no wrong guess the heading goes too and the
  // text is empty.
  EXPECT_EQ(game().textYourNumbers->text,
            c.wrongGuesses == 0 ? "" : "Wrong Numbers: " + wrong.substr(0, wrong.size() - 1));
  // A wrong guess puts the question mark back, so this is where the two outcomes differ on the
  // keypad.
  EXPECT_EQ(Entry(), "50") << "the entry keeps the right number";
}

// The values sit on both sides of each step: 3 and 4 around the first drop in pay, 6 and 7 around
// the second.
INSTANTIATE_TEST_SUITE_P(Boundaries, BrainGamePayTest,
                         ::testing::Values(PayCase{0, 3, 10}, PayCase{3, 3, 10}, PayCase{4, 2, 7}, PayCase{6, 2, 7},
                                           PayCase{7, 1, 5}),
                         [](const auto& info) { return "Wrong" + std::to_string(info.param.wrongGuesses); });

// Mend: the keypad stayed live after the right guess, so each further press of the guess
// key paid again.
TEST_F(BrainGameTest, OneSecretPaysOnceKeysWaitForANewGame) {
  Open();
  game().theNumber = 42;
  Type("42G");
  // Taken after the first win has been paid, so the checks below see just what the extra key
  // presses add.
  const int coins = values().Coins;
  const int xp = values().xpPercent;
  // The form's background covers the keypad here; a layout where it does not must not pay
  // either, so the keys are pressed as their own clicks would.
  for (const char* key : {MainPrefsBrainGame::BUTTON_GUESS, MainPrefsBrainGame::BUTTON_GUESS,
                          MainPrefsBrainGame::BUTTON_7, MainPrefsBrainGame::BUTTON_DEL})
    game().eventManager->CanvasButtonEvent(rt().Find(key));
  EXPECT_EQ(values().Coins, coins);
  EXPECT_EQ(values().xpPercent, xp);
  EXPECT_EQ(Entry(), "42");

  ClickAndWait(MainPrefsBrainGame::BUTTON_BRAIN_GAME_NEW_GAME);
  EXPECT_FALSE(FormShown());
  EXPECT_EQ(Entry(), "?");
  EXPECT_EQ(game().wrongNumbersCount, 0);
  EXPECT_TRUE(game().textGuess->text.empty());
  // The new secret is random, so only its range can be checked; it is then set to 42 again to make
  // the next guess certain.
  EXPECT_GE(game().theNumber, 1);
  EXPECT_LE(game().theNumber, 98);
  game().theNumber = 42;
  Type("42G");
  // The full 10 also shows that the wrong guess count started again from zero.
  EXPECT_EQ(values().Coins, coins + 10) << "the next secret pays again";
}

TEST_F(BrainGameTest, SecretsComeFromOneToNinetyEight) {
  Open();
  bool low = false, high = false;
  // With even draws over 98 values, the chance that 2000 of them miss a given end is about one in
  // a billion, so a failure of the last check points at the range and not at luck.
  for (int i = 0; i < 2000; ++i) {
    game().ResetTheGame();
    ASSERT_GE(game().theNumber, 1);
    ASSERT_LE(game().theNumber, 98);
    low = low || game().theNumber == 1;
    high = high || game().theNumber == 98;
  }
  EXPECT_TRUE(low && high);
}

TEST_F(BrainGameTest, ClosingAsksForAnInterstitialAndReopeningContinuesTheSameGame) {
  Open();
  game().theNumber = 60;
  // Leaves three things to be kept at once: a listed wrong entry, a count of 1 and a half-typed 4.
  Type("50G4");

  ClickAndWait(MainPrefsBrainGame::BUTTON_GAME_BRAIN_X);
  EXPECT_FALSE(switcher().games[GameSwitcher::GAME_BRAIN_GAME]->activeSelf());
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  // The request comes about a second after the close, so the wait has to be longer than that
  // before the count is read.
  rt().Advance(1.1);
  EXPECT_EQ(InterstitialsShown(), 1) << "a second after the close";

  Reopen();
  EXPECT_EQ(game().theNumber, 60) << "the same secret, not a new draw";
  EXPECT_EQ(Entry(), "4");
  EXPECT_EQ(game().textGuessStatus->text, "50,");
  EXPECT_EQ(game().wrongNumbersCount, 1);
}

}  // namespace
}  // namespace game::testing
