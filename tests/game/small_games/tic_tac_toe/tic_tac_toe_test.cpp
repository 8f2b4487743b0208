// Tic-tac-toe opened from the hub and played by clicks on its cells and controls: the
// computer's answers on board fixtures, the results, the pay, alternate openers, and the
// result form across closing and new games.
#include <string>

#include "../in_hub_game_fixture.h"
#include "game/small_games/tic_tac_toe/event_manager_xo.h"
#include "game/small_games/tic_tac_toe/tic_tac_toe_alg.h"

namespace game::testing {
namespace {

// How a fixture stands after the click and the computer's answer. Anything but InPlay counts as
// settled: the board refuses moves, and the result form and then an interstitial must follow.
enum class Outcome { InPlay, Won, Lost, Draw };

class TicTacToeTest : public InHubGameTest {
 protected:
  // Must run first in a test, since game() reads the window through the hub started here. The xp
  // percentage starts from 0, so a win is expected to leave it at 3.
  TicTacToeAlg& Open() {
    StartHub();
    values().xpPercent = 0;
    OpenFromGamesDialog(MainPrefs::BUTTON_GAME_TICTACTOE, GameSwitcher::GAME_TIC_TAC_TOE);
    return game();
  }
  void Reopen() { OpenFromGamesDialog(MainPrefs::BUTTON_GAME_TICTACTOE, GameSwitcher::GAME_TIC_TAC_TOE); }
  // Looked up afresh on each call, so it needs a started hub but keeps no pointer of its own
  // across closing and reopening.
  TicTacToeAlg& game() { return *switcher().games[GameSwitcher::GAME_TIC_TAC_TOE]->GetComponent<TicTacToeAlg>(); }

  // Lays a fixture: 'X' and 'O' marks, anything else free.
  void Lay(const std::string& cells) {
    // Marks go straight through PlaceMark, in cell order and not in turns, so no computer answer
    // follows and a test can set up any position. Cells already marked are not cleared, so lay on
    // an empty board; the string needs nine characters.
    for (int i = 0; i < 9; ++i)
      if (cells[i] == 'X' || cells[i] == 'O') game().PlaceMark(i, cells[i] == 'X' ? XOMark::X : XOMark::O);
  }
  std::string Board() {
    std::string cells;
    for (XOMark m : game().board) cells += m == XOMark::X ? 'X' : m == XOMark::O ? 'O' : '.';
    return cells;
  }
  // The cell buttons are found by their object names, "0" to "8". The click must land even on a
  // held cell, as refusing the move is the game's part.
  void ClickCell(int cell) { ASSERT_TRUE(rt().Click(std::to_string(cell))) << cell; }
  bool FormShown() { return game().gameOverForms->IsFormShowed(); }

  // Every cell's mark object shows what the board holds.
  void ExpectMarksShowTheBoard() {
    for (int i = 0; i < 9; ++i) {
      engine::GameObject* mark = game().turns[i].get();
      const XOMark m = game().board[i];
      EXPECT_EQ(mark->activeSelf(), m != XOMark::Free) << i;
      // A used cell's object is renamed after its mark, while a free one carries "Turn" and its
      // index, so a new game has to restore the name as well as hide the object.
      EXPECT_EQ(mark->name, m == XOMark::X ? "X" : m == XOMark::O ? "O" : "Turn" + std::to_string(i)) << i;
      if (m != XOMark::Free) {
        EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite,
                  game().turnType[m == XOMark::X ? TicTacToeAlg::X : TicTacToeAlg::O]);
      }
    }
  }
};

struct BoardCase {
  const char* name;
  const char* before;  // the fixture, row by row
  int click;
  const char* after;  // '?' where the computer's random answer may be
  Outcome outcome;
  // Indexes endLines: rows are 0 to 2, columns 3 to 5, the diagonal 2-4-6 is 6 and 0-4-8 is 7.
  int line;  // the win line shown, -1 for none
};

// TicTacToeTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class TicTacToeBoardTest : public TicTacToeTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(TicTacToeBoardTest, TheComputerAnswersInTheSameClickAndTheGameSettles) {
  const BoardCase& c = GetParam();
  Open();
  Lay(c.before);
  // Read after the hub has started and before the click, so the checks below compare only what
  // this click paid.
  const int coins = values().Coins;
  const int xp = values().xpPercent;
  ClickCell(c.click);

  // No time is advanced between the click and this reading, so the answer has to be on the board
  // already.
  const std::string after = Board();
  for (int i = 0; i < 9; ++i) {
    if (c.after[i] != '?') {
      EXPECT_EQ(after[i], c.after[i]) << "cell " << i << " of " << after;
    }
  }
  if (std::string(c.after).find('?') != std::string::npos) {
    int answers = 0;
    for (int i = 0; i < 9; ++i) answers += c.after[i] == '?' && after[i] == 'O';
    EXPECT_EQ(answers, 1) << after;
  }
  ExpectMarksShowTheBoard();
  EXPECT_EQ(game().won, c.outcome == Outcome::Won);
  EXPECT_EQ(game().lose, c.outcome == Outcome::Lost);
  EXPECT_EQ(game().drawCount, c.outcome == Outcome::Draw ? 1 : 0);
  EXPECT_EQ(game().canPlay, c.outcome == Outcome::InPlay);
  // With line -1 no index matches, so all eight line objects must be hidden.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(game().endLines[i]->activeSelf(), i == c.line) << "line " << i;
  const bool won = c.outcome == Outcome::Won;
  EXPECT_EQ(values().Coins, coins + (won ? 5 : 0));
  EXPECT_EQ(values().xpPercent, xp + (won ? 3 : 0));
  EXPECT_EQ(game().CoinsCount, won ? 5 : 0);

  // The clock is stepped around both waits: at 0.8 s there is no form, at 1.2 s the form but no
  // interstitial, and at 2.2 s the interstitial too.
  rt().Advance(0.8);
  EXPECT_FALSE(FormShown()) << "the result waits a second";
  rt().Advance(0.4);
  const bool settled = c.outcome != Outcome::InPlay;
  EXPECT_EQ(FormShown(), settled);
  EXPECT_EQ(InterstitialsShown(), 0);
  rt().Advance(1);
  EXPECT_EQ(InterstitialsShown(), settled ? 1 : 0) << "asked for a second after the form";
  // A game still in play has no result, so the form's text, icon and coins are not looked at.
  if (!settled) return;
  const char* message = c.outcome == Outcome::Won    ? TicTacToeAlg::FINISH_HINT_WON
                        : c.outcome == Outcome::Lost ? TicTacToeAlg::FINISH_HINT_LOSE
                                                     : TicTacToeAlg::FINISH_HINT_TIE;
  EXPECT_EQ(game().textForm->text, message);
  EXPECT_EQ(game().formIcon->sprite, c.outcome == Outcome::Won    ? game().spriteWon
                                     : c.outcome == Outcome::Lost ? game().spriteLose
                                                                  : game().spriteDraw);
  EXPECT_EQ(game().textCoinsCount->text, won ? "5" : "0");
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. In BlockBeforeRandom, X on 0 and 1 threatens the top row and O must answer on 2.
INSTANTIATE_TEST_SUITE_P(Fixtures, TicTacToeBoardTest,
                         ::testing::Values(
                             // X takes 1; O could block 0-1-2 at 2 but finishes 3-4-5 first.
                             BoardCase{"OwnLineBeforeBlock", "X..OO.X..", 1, "XX.OOOX..", Outcome::Lost, 1},
                             BoardCase{"BlockBeforeRandom", "X...O....", 1, "XXO.O....", Outcome::InPlay, -1},
                             BoardCase{"RandomWhenNoPairApplies", ".........", 4, "????X????", Outcome::InPlay, -1},
                             BoardCase{"AWinStopsTheComputer", "XX.OO....", 2, "XXXOO....", Outcome::Won, 0},
                             BoardCase{"OccupiedByOIsIgnored", "X...O....", 4, "X...O....", Outcome::InPlay, -1},
                             BoardCase{"OccupiedByXIsIgnored", "X...O....", 0, "X...O....", Outcome::InPlay, -1},
                             BoardCase{"DiagonalWinShowsItsLine", "X..OX.O..", 8, "X..OX.O.X", Outcome::Won, 7},
                             // The fifth X fills the board and completes the top row: a win, not a draw.
                             BoardCase{"FullBoardWonOnTheLastMark", "XX.OOXXOO", 2, "XXXOOXXOO", Outcome::Won, 0},
                             // In a game the computer opened, its fifth O fills the board and completes 0-4-8.
                             BoardCase{"FullBoardLostOnTheComputersLastMark", "OXOXOX.O.", 6, "OXOXOXXOO",
                                       Outcome::Lost, 7},
                             BoardCase{"FullBoardWithoutALineIsADraw", "XOXXOOOX.", 8, "XOXXOOOXX", Outcome::Draw, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicTacToeTest, HeldCellsAndASettledBoardRefuseMovesButStillClick) {
  Open();
  Lay("X.X.O....");
  // Three marks are laid, so step is 3 here. The refused click leaves it there, and the winning
  // one makes it 4, not 5, because the computer does not answer a win.
  const int step = game().step;
  const long clicks = Played("ui_click");
  ClickCell(4);
  EXPECT_EQ(game().step, step) << "the computer places nothing either";
  EXPECT_TRUE(game().canPlay);
  EXPECT_EQ(Played("ui_click"), clicks + 1);

  ClickCell(1);
  ASSERT_TRUE(game().won);
  ClickCell(5);
  EXPECT_EQ(game().board[5], XOMark::Free);
  EXPECT_EQ(game().step, step + 1);
  // The held cell, the winning cell and the free cell of the settled board each give one click
  // sound.
  EXPECT_EQ(Played("ui_click"), clicks + 3);
}

TEST_F(TicTacToeTest, OpenersAlternateFromThePlayerAndCountersKeepGrowing) {
  Open();
  EXPECT_EQ(Board(), ".........") << "the player opens the first game";
  // Win the first game: X on the top row while the computer plays wherever it likes is
  // not certain, so lay the game instead.
  Lay("XX.OO....");
  ClickCell(2);
  ASSERT_TRUE(game().won);
  // Marks on the board right after each new game. The player opened the first game, so the
  // computer opens the second and its one mark is already down; the third starts empty, and so on.
  const int expected[] = {1, 0, 1, 0};
  for (int marks : expected) {
    ClickAndWait(EventManagerXO::BUTTON_XO_NEW_GAME);
    EXPECT_EQ(game().step, marks);
    // The single opening mark has to be the computer's O.
    EXPECT_EQ(Board().find('X'), std::string::npos);
    EXPECT_TRUE(game().canPlay);
    EXPECT_FALSE(game().won);
    EXPECT_FALSE(FormShown());
    for (auto& line : game().endLines) EXPECT_FALSE(line->activeSelf());
    ExpectMarksShowTheBoard();
  }
  // One win was played before four new games, so the totals must have survived each board reset.
  EXPECT_EQ(game().winCount, 1);
  EXPECT_EQ(game().textWin->text, "Win: 1");
  EXPECT_EQ(game().CoinsCount, 5);
}

TEST_F(TicTacToeTest, ClosingKeepsTheGameAndReopeningResumesItWithoutAnotherSetUp) {
  Open();
  Lay("X...O....");
  engine::Animator* firstAnimator = game().animatorXOTurns[0].get();
  // Serves as a fingerprint of the set-up: the same speed after reopening shows that the animator
  // was not wired again.
  const float speed = firstAnimator->speed;
  EXPECT_GE(speed, TicTacToeAlg::TURN_SPEED_MIN);
  EXPECT_LE(speed, TicTacToeAlg::TURN_SPEED_MAX);

  ClickAndWait(EventManagerXO::BUTTON_GAME_XO_X);
  EXPECT_FALSE(switcher().games[GameSwitcher::GAME_TIC_TAC_TOE]->activeSelf());
  EXPECT_FALSE(switcher().IsSmallGameOpened);

  Reopen();
  EXPECT_EQ(Board(), "X...O....");
  EXPECT_EQ(game().step, 2);
  EXPECT_EQ(firstAnimator->speed, speed) << "no second wiring";
  // X on 0 and 1 makes the computer block on 2, which shows that the resumed board still drives
  // its answers.
  ClickCell(1);
  EXPECT_EQ(Board(), "XXO.O....") << "play goes on where it stopped";
}

// Mends: the result form's wait stops with the tree, and a new game started during the
// wait got the old game's form over it.
TEST_F(TicTacToeTest, AGameSettledJustBeforeClosingShowsItsResultWhenReopened) {
  Open();
  Lay("XX.OO....");
  ClickCell(2);
  ClickAndWait(EventManagerXO::BUTTON_GAME_XO_X);  // closes within the second
  ASSERT_FALSE(switcher().games[GameSwitcher::GAME_TIC_TAC_TOE]->activeSelf());
  // Longer than the form's one-second wait, yet no interstitial may be asked for while the window
  // is closed.
  rt().Advance(2);
  ASSERT_EQ(InterstitialsShown(), 0);

  Reopen();
  EXPECT_TRUE(FormShown()) << "the player sees why the cells refuse moves";
  // The interstitial's own second runs only after reopening, so it is still due here and must come
  // exactly once.
  rt().Advance(1.1);
  EXPECT_EQ(InterstitialsShown(), 1) << "with the game over's interstitial";
  ClickAndWait(EventManagerXO::BUTTON_XO_NEW_GAME);
  EXPECT_TRUE(game().canPlay);
  EXPECT_FALSE(FormShown());
}

TEST_F(TicTacToeTest, ANewGameCancelsThePreviousGamesPendingResult) {
  Open();
  Lay("XX.OO....");
  ClickCell(2);
  ClickAndWait(EventManagerXO::BUTTON_XO_NEW_GAME);  // within the second
  // Long enough for the old game's form to have come up, had its wait not been cancelled.
  rt().Advance(2);
  EXPECT_FALSE(FormShown()) << "the new game is not covered by the old result";
  EXPECT_EQ(InterstitialsShown(), 0);
  EXPECT_TRUE(game().canPlay);
}

}  // namespace
}  // namespace game::testing
