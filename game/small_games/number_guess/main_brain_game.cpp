/*
 * Runs the guessing game round by round: it draws a secret, edits the entry, judges guesses and
 * settles a win. The ball's label is itself the storage of the entry, and the status label stores
 * the list of wrong guesses, so clearing the labels clears that state. The rule functions work out
 * entries, answers and pay, and the methods here carry the results to the labels and the hub's
 * character values. A win sets isSolved, which blocks the keypad until ResetTheGame.
 */
#include "game/small_games/number_guess/main_brain_game.h"

#include "engine/time/random.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/number_guess/event_manager_brain_game.h"
#include "game/small_games/number_guess/main_prefs_brain_game.h"
#include "game/small_games/number_guess/number_guess_rules.h"

namespace game {
namespace {

// Gives null when the object is not found or has no Text; SetText and the keypad methods accept
// that.
engine::Text* LabelOf(const char* objectName) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void MainBrainGame::Start() {
  // Start rather than the first OnEnable: the labels are found by name, and they are
  // active in the hierarchy only once the root's own switch-on callbacks have run.
  if (isEnabledAlready) return;
  engine::GameObject* hub = engine::GameObject::Find(MainPrefs::CLASS_OBJECT);
  main = hub ? hub->GetComponent<Main>() : nullptr;
  eventManager = GetComponent<EventManagerBrainGame>();
  textBall = LabelOf(MainPrefsBrainGame::TEXT_BALL);
  textGuess = LabelOf(MainPrefsBrainGame::TEXT_INFO_GUESS);
  textGuessStatus = LabelOf(MainPrefsBrainGame::TEXT_INFO_GUESS_STATUS);
  // The dispatcher's handlers do nothing until this link is set.
  if (eventManager) eventManager->main = this;
  // Until this draw theNumber is -1, which no guess can equal because ParseGuess accepts digits
  // only.
  ResetTheGame();
  isEnabledAlready = true;
}

void MainBrainGame::SetNumber(char digit) {
  if (isSolved || !textBall) return;
  textBall->text = EntryWithDigit(textBall->text, digit);
}

void MainBrainGame::Backspace() {
  if (isSolved || !textBall) return;
  textBall->text = EntryWithoutLast(textBall->text);
}

void MainBrainGame::Guess() {
  if (isSolved || !textBall) return;
  // The typed text and the number can differ: "07" is listed as 07, while the message shows 7.
  const std::string entry = textBall->text;
  std::optional<int> guess = ParseGuess(entry);
  // A refused entry stays in the ball and does not count as a wrong guess.
  if (!guess) {
    SetText(textGuess.get(), NumberGuessRules::TEXT_ENTER_A_NUMBER);
    return;
  }
  if (*guess == theNumber) {
    ShowGameOver(true);
    SettleWin();
    return;
  }
  SetText(textGuess.get(), WrongGuessMessage(*guess, theNumber));
  // Each miss adds its own separator, "10," and then "10,20,"; WrongNumbersText later cuts off the
  // last one.
  if (textGuessStatus) textGuessStatus->text += entry + NumberGuessRules::TEXT_SEPARATOR;
  textBall->text = NumberGuessRules::TEXT_EMPTY_ENTRY;
  ++wrongNumbersCount;
}

// Pays by the misses alone, the right guess not counted: after 4 misses it shows 2 stars and gives
// 7 coins.
void MainBrainGame::SettleWin() {
  isSolved = true;
  const NumberGuessPay pay = PayForWrongGuesses(wrongNumbersCount);
  engine::Image* stars[] = {imageStar1.get(), imageStar2.get(), imageStar3.get()};
  // Sets all three images each time, so no star is left over from an earlier win.
  for (int i = 0; i < 3; ++i)
    if (stars[i]) stars[i]->sprite = i < pay.stars ? starFull : startEmpty;
  CoinsWin = pay.coins;
  SetText(textMilkCount.get(), std::to_string(CoinsWin));
  SetText(textTheNumber.get(), NumberGuessRules::TEXT_THE_NUMBER_IS + std::to_string(theNumber));
  SetText(textAttempts.get(), NumberGuessRules::TEXT_WRONG_ATTEMPTS + std::to_string(wrongNumbersCount));
  SetText(textYourNumbers.get(), WrongNumbersText(wrongNumbersCount, textGuessStatus ? textGuessStatus->text : ""));
  // Without the hub's character values the form still shows the coins, but nothing is credited.
  if (main && main->m_CharacterValues) {
    main->m_CharacterValues->UpdateCoins(CoinsWin, true);
    main->m_CharacterValues->UpdateXP(NumberGuessRules::EXPERIENCE_WIN);
  }
}

void MainBrainGame::ShowGameOver(bool show) {
  if (!gameOverForms) return;
  if (!show) {
    gameOverForms->HideFormFast();
    return;
  }
  gameOverForms->ShowForm(0);
  if (audioGameOver) audioGameOver->Play();
}

// Needs no open or closed form, so Start can use it for the first round too.
void MainBrainGame::ResetTheGame() {
  SetText(textBall.get(), NumberGuessRules::TEXT_EMPTY_ENTRY);
  SetText(textGuess.get(), "");
  SetText(textGuessStatus.get(), "");
  wrongNumbersCount = 0;
  isSolved = false;
  GenerateTheNumber();
}

// The upper bound is excluded, so the draw is from 1 to 98. The last secret is not compared and
// can come again.
void MainBrainGame::GenerateTheNumber() {
  theNumber = engine::Random::Range(NumberGuessRules::SECRET_MIN, NumberGuessRules::SECRET_END);
}

}  // namespace game
