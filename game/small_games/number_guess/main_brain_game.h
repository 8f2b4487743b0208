#pragma once
// The number-guessing game, on the in-hub game's root: a secret from 1 to 98, guesses of
// up to two digits typed on a keypad, too-low and too-high answers, and a right guess
// that shows one to three stars and pays the baby by the number of wrong guesses.
// Nothing is stored.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/dialog_set.h"

namespace game {

class EventManagerBrainGame;
class Main;

class MainBrainGame : public engine::Behaviour {
 public:
  // Wires the game and draws the first secret on the first switch-on.
  void Start() override;

  void SetNumber(char digit);
  void Backspace();
  void Guess();
  void ShowGameOver(bool show);
  void ResetTheGame();
  void GenerateTheNumber();
  Main* GetMain() const { return main.get(); }

  int theNumber = -1;
  int wrongNumbersCount = 0;
  int CoinsWin = 0;
  // Set by the right guess: the keypad does nothing more until the next game, so one
  // secret pays once.
  bool isSolved = false;

  // Found at the first switch-on.
  engine::WeakRef<engine::Text> textBall, textGuess, textGuessStatus;
  engine::WeakRef<EventManagerBrainGame> eventManager;
  engine::WeakRef<Main> main;
  bool isEnabledAlready = false;

  // Scene content: the result form (dialog 0 over its background) and what it shows.
  engine::WeakRef<DialogSet> gameOverForms;
  engine::WeakRef<engine::AudioSource> audioGameOver;
  engine::WeakRef<engine::Text> textTheNumber, textAttempts, textYourNumbers, textMilkCount;
  engine::WeakRef<engine::Image> imageStar1, imageStar2, imageStar3;
  std::shared_ptr<engine::Sprite> starFull, startEmpty;

 private:
  void SettleWin();
};

}  // namespace game
