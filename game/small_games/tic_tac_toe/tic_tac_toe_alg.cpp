/*
 * Plays tic-tac-toe and shows its state. A cell click enters through OnTurn, and PlayerMove then
 * places X, lets the computer answer and checks for a win, a loss or a draw within that one call.
 * Settling blocks further moves and starts a delayed result form, and NewGame cancels that wait
 * and clears everything for the next round. The board array decides the game; the mark and line
 * objects only display it.
 */
#include "game/small_games/tic_tac_toe/tic_tac_toe_alg.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/time/random.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/tic_tac_toe/event_manager_xo.h"

namespace game {
namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void TicTacToeAlg::Start() {
  // Start rather than the first OnEnable: the children are active in the hierarchy only
  // once the root's own switch-on callbacks have run, and they are found by name.
  if (isEnabledAlready) return;
  engine::GameObject* hub = engine::GameObject::Find(MainPrefs::CLASS_OBJECT);
  main = hub ? hub->GetComponent<Main>() : nullptr;
  eventManagerXO = GetComponent<EventManagerXO>();
  if (eventManagerXO) eventManagerXO->main = this;
  turns.clear();
  for (int i = 0; i < static_cast<int>(board.size()); ++i) {
    engine::GameObject* turn = engine::GameObject::Find(TURN_PREFIX + std::to_string(i));
    turns.push_back(turn);
    // Hidden only after its reference is stored, since later code reaches the mark through turns
    // and not by name.
    if (turn) turn->SetActive(false);
  }
  endLines.clear();
  for (int i = 0; i < static_cast<int>(XO_WIN_TABLE.size()); ++i) {
    engine::GameObject* line = engine::GameObject::Find(LINE_PREFIX + std::to_string(i));
    endLines.push_back(line);
    if (line) line->SetActive(false);
  }
  // Each animator gets its own random speed, so the marks do not move in step.
  for (auto& animator : animatorXOTurns)
    if (animator) animator->speed = engine::Random::Range(TURN_SPEED_MIN, TURN_SPEED_MAX);
  isEnabledAlready = true;
}

void TicTacToeAlg::OnEnable() {
  // The form's wait stops with the tree; without this a game settled just before closing
  // would come back with its cells refusing moves and no result shown.
  if (isEnabledAlready && isResultPending) ShowGameOverForm(true);
}

void TicTacToeAlg::OnTurn(engine::GameObject* turn) {
  if (main && main->audioPlayer) main->audioPlayer->PlayAudioClick();
  // The click sound has already played, so a settled game still sounds but takes no move.
  if (!canPlay || !turn) return;
  int cell = -1;
  const std::string& name = turn->name;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), cell);
  // The whole name must be a number on the board: "7" is cell 7, while "7a" and "9" are ignored.
  if (error != std::errc() || end != name.data() + name.size() || cell < 0 || cell >= static_cast<int>(board.size()))
    return;
  PlayerMove(cell);
}

void TicTacToeAlg::PlayerMove(int cell) {
  if (board[cell] != XOMark::Free) return;
  PlaceMark(cell, XOMark::X);
  stepTemp = step;
  CheckWin(XOMark::X);
  CheckWin(XOMark::O);
  // A winning X ends the game before the computer can reply. When the player's mark fills the
  // board, ComputerAnswer returns nothing and no O is placed.
  if (!won)
    if (auto answer = ComputerAnswer(board, engine::Random::Source())) PlaceMark(*answer, XOMark::O);
  CheckWin(XOMark::X);
  CheckWin(XOMark::O);
  // Comes last, so a ninth mark that completes a line counts as a win or loss, not a draw.
  CheckDraw();
}

void TicTacToeAlg::PlaceMark(int cell, XOMark mark) {
  if (cell < 0 || cell >= static_cast<int>(board.size()) || mark == XOMark::Free || board[cell] != XOMark::Free) return;
  board[cell] = mark;
  ++step;
  // The board keeps the mark even if there is no object to show it.
  if (cell >= static_cast<int>(turns.size()) || !turns[cell]) return;
  engine::GameObject* turn = turns[cell].get();
  turn->SetActive(true);
  // "Turn4" becomes "X" or "O" here; NewGame gives it back its numbered name.
  turn->name = mark == XOMark::X ? X_STEP : O_STEP;
  if (auto* image = turn->GetComponent<engine::Image>()) image->sprite = turnType[mark == XOMark::X ? X : O];
}

void TicTacToeAlg::CheckWin(XOMark side) {
  // The first result stands, so the repeated checks in PlayerMove cannot count or pay a game
  // twice.
  if (won || lose) return;
  auto line = WinLineOf(board, side);
  if (!line) return;
  Settle(side);
  if (*line < static_cast<int>(endLines.size()) && endLines[*line]) endLines[*line]->SetActive(true);
}

// The counters are raised before BeginResult, which writes CoinsCount to its label. Only the
// player's win earns coins and XP.
void TicTacToeAlg::Settle(XOMark side) {
  if (side == XOMark::X) {
    won = true;
    lose = false;
    ++winCount;
    CoinsCount += COINS_WIN;
    SetText(textWin.get(), "Win: " + std::to_string(winCount));
    BeginResult(spriteWon, FINISH_HINT_WON, winSound);
    Credit();
  } else {
    won = false;
    lose = true;
    ++loseCount;
    SetText(textLose.get(), "Lose: " + std::to_string(loseCount));
    BeginResult(spriteLose, FINISH_HINT_LOSE, loseDrawSound);
  }
}

void TicTacToeAlg::CheckDraw() {
  // step counts the marks of both sides, so 9 means a full board whoever opened.
  if (step != static_cast<int>(board.size()) || won || lose) return;
  ++drawCount;
  SetText(textDraw.get(), "Draw: " + std::to_string(drawCount));
  BeginResult(spriteDraw, FINISH_HINT_TIE, loseDrawSound);
}

void TicTacToeAlg::BeginResult(const std::shared_ptr<engine::Sprite>& icon, const char* message,
                               const std::shared_ptr<const engine::AudioClip>& sound) {
  // Stays raised until the form shows or a new game starts, which is how OnEnable recognises a
  // result whose wait was cut short.
  isResultPending = true;
  formRoutine_ = StartRoutine(ShowGameOverFormAfterWhile());
  canPlay = false;
  SetText(textCoinsCount.get(), std::to_string(CoinsCount));
  if (formIcon) formIcon->sprite = icon;
  SetText(textForm.get(), message);
  if (auto* source = GetComponent<engine::AudioSource>(); source && sound) source->PlayOneShot(sound, 1);
}

engine::Routine TicTacToeAlg::ShowGameOverFormAfterWhile() {
  co_await engine::Seconds(FORM_DELAY);
  ShowGameOverForm(true);
}

void TicTacToeAlg::ShowGameOverForm(bool show) {
  // Hiding leaves isResultPending alone and asks for no interstitial; NewGame lowers the flag
  // itself.
  if (!show) {
    if (gameOverForms) gameOverForms->HideFormFast();
    return;
  }
  isResultPending = false;
  if (gameOverForms) gameOverForms->ShowForm(0);
  if (main && main->interstitial) main->interstitial->ShowInterstitialAfterWhile(INTERSTITIAL_DELAY);
}

// Without a hub the win still shows in the game's own counters, but the baby is paid nothing.
void TicTacToeAlg::Credit() {
  if (!main || !main->m_CharacterValues) return;
  main->m_CharacterValues->UpdateCoins(COINS_WIN, true);
  main->m_CharacterValues->UpdateXP(XP_WIN);
}

void TicTacToeAlg::NewGame() {
  // The previous game's result must not cover this one.
  StopRoutine(formRoutine_);
  isResultPending = false;
  for (int i = 0; i < static_cast<int>(board.size()); ++i) {
    board[i] = XOMark::Free;
    if (i < static_cast<int>(turns.size()) && turns[i]) {
      turns[i]->name = TURN_PREFIX + std::to_string(i);
      turns[i]->SetActive(false);
    }
  }
  won = false;
  lose = false;
  // Must be zero before the computer opens, because PlaceMark counts that opening mark.
  step = 0;
  for (auto& line : endLines)
    if (line) line->SetActive(false);
  canPlay = true;
  // The flag starts true, so the player opens the very first game, the computer opens after the
  // first NewGame, and the player again after the second.
  const bool computerOpens = isXfirst;
  isXfirst = !isXfirst;
  if (computerOpens)
    if (auto cell = RandomFreeCell(board, engine::Random::Source())) PlaceMark(*cell, XOMark::O);
  ShowGameOverForm(false);
}

}  // namespace game
