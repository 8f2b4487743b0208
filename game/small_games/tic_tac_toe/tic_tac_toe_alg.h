#pragma once
// Tic-tac-toe against the computer, on the in-hub game's root: the player marks X with a
// click on a cell, the computer answers with O in the same click, and a win pays the baby
// at once. A settled game shows its result form a second later. Nothing is stored.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/dialog_set.h"
#include "game/small_games/tic_tac_toe/tic_tac_toe_rules.h"

namespace game {

class EventManagerXO;
class Main;

class TicTacToeAlg : public engine::Behaviour {
 public:
  // Indices into turnType.
  static constexpr int O = 0;
  static constexpr int X = 1;
  static constexpr const char* X_STEP = "X";
  static constexpr const char* O_STEP = "O";
  static constexpr std::uint8_t COINS_WIN = 5;
  static constexpr int XP_WIN = 3;
  static constexpr const char* TURN_PREFIX = "Turn";
  static constexpr const char* LINE_PREFIX = "Line";
  static constexpr float FORM_DELAY = 1.0f;
  static constexpr float INTERSTITIAL_DELAY = 1.0f;
  // The mark animators' playback speeds, both ends included.
  static constexpr float TURN_SPEED_MIN = 3.7f;
  static constexpr float TURN_SPEED_MAX = 5.5f;

  static constexpr const char* FINISH_HINT_WON = "Congratulations you won!";
  static constexpr const char* FINISH_HINT_LOSE = "You lose the game... Try Again";
  static constexpr const char* FINISH_HINT_TIE = "XO - Its tie, play again!";

  // The first switch-on wires the game; every later one shows a result whose form was
  // dropped when the tree went off before it showed.
  void Start() override;
  void OnEnable() override;

  // The click of a cell control, whose object is named by its cell number ("0" to "8").
  void OnTurn(engine::GameObject* turn);
  // Clears the board; every second game the computer opens.
  void NewGame();
  // Marks a free cell for a side: its mark object shows the side's sprite and takes its name.
  void PlaceMark(int cell, XOMark mark);
  void ShowGameOverForm(bool show);
  Main* GetMain() const { return main.get(); }

  // Scene content.
  std::array<std::shared_ptr<engine::Sprite>, 2> turnType;
  std::vector<engine::WeakRef<engine::Animator>> animatorXOTurns;
  engine::WeakRef<DialogSet> gameOverForms;  // the result form, dialog 0, over its background
  engine::WeakRef<engine::Image> formIcon;
  std::shared_ptr<engine::Sprite> spriteWon, spriteDraw, spriteLose;
  engine::WeakRef<engine::Text> textForm, textCoinsCount, textWin, textLose, textDraw;
  std::shared_ptr<const engine::AudioClip> winSound, loseDrawSound;

  // Found at the first switch-on.
  std::vector<engine::WeakRef<engine::GameObject>> turns;
  std::vector<engine::WeakRef<engine::GameObject>> endLines;
  engine::WeakRef<Main> main;
  engine::WeakRef<EventManagerXO> eventManagerXO;

  XOBoard board{};
  int step = 0;
  // step right after the player's last mark: the computer marks at most once per move.
  int stepTemp = 0;
  bool won = false;
  bool lose = false;
  bool canPlay = true;
  bool isXfirst = true;
  int winCount = 0, loseCount = 0, drawCount = 0;
  int CoinsCount = 0;
  bool isEnabledAlready = false;
  // A settled game whose result form has not shown yet.
  bool isResultPending = false;

 private:
  void PlayerMove(int cell);
  void CheckWin(XOMark side);
  void CheckDraw();
  void Settle(XOMark side);
  void BeginResult(const std::shared_ptr<engine::Sprite>& icon, const char* message,
                   const std::shared_ptr<const engine::AudioClip>& sound);
  engine::Routine ShowGameOverFormAfterWhile();
  void Credit();

  engine::RoutineHandle formRoutine_;
};

}  // namespace game
