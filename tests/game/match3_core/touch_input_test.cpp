/*
 * Feeds presses and drags through the input of a TurnWorld to see which of them the level takes as
 * the start of a move. A press that is taken raises OnStartPlay and sets dragThis on the item, and
 * a drag on to a neighbour leads to a swap, a new moveID and a scored turn. The game state, the
 * drag block, the tutorial's choice of item and a used-up limit can each refuse it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match3_core/level_manager_m3.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// Moving the centre A up lines up A A A on row 0.
const std::vector<std::string> TOUCH_COLOURS = {"ABA", "CAD", "DCB"};

TEST(TouchInput, DragAcrossToANeighbourSwapsAndMakesTheMove) {
  TurnWorld t(FLOWS_3X3, TOUCH_COLOURS);
  LevelManagerM3* m = t.manager();
  ItemM3* dragged = t.At(1, 1);
  const engine::Vector2 from = t.ScreenOf(dragged);
  const engine::Vector2 to = t.ScreenOf(t.At(1, 0));
  // Subscribed after the world is built, so raises during its set-up are not counted.
  EventCount starts(LevelManagerM3::OnStartPlay());
  t.world.rt.Drag(from, to);
  EXPECT_EQ(starts.count, 1);
  EXPECT_EQ(m->lastTouchedItem.get(), dragged);
  // Waiting for the move first matters: RunTurn only waits for findMatchesStarted to be false,
  // which could still hold before the turn begins.
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return m->moveID == 1; }, 1));
  ASSERT_TRUE(t.RunTurn());
  // The flows have no enter points, so nothing refills the cleared row and the score stays that of
  // one line of three.
  EXPECT_EQ(LevelManagerM3::Score, 30);
  EXPECT_FALSE(dragged->dragThis);
}

TEST(TouchInput, PressesAreIgnoredWhileBlockedOnATutorialsOtherItemsAndOutsidePlay) {
  struct Case {
    const char* name;
    GameStateM3 state;
    bool blocked;
    bool tutorial;
    bool usable;  // the touched item is the tutorial's
    bool accepted;
  };
  for (const Case c : {Case{"playing", GameStateM3::Playing, false, false, false, true},
                       Case{"blocked", GameStateM3::Playing, true, false, false, false},
                       Case{"tutorial, other item", GameStateM3::Tutorial, false, true, false, false},
                       Case{"tutorial, its item", GameStateM3::Tutorial, false, true, true, true},
                       Case{"paused", GameStateM3::Pause, false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    TurnWorld t(FLOWS_3X3, TOUCH_COLOURS);
    LevelManagerM3* m = t.manager();
    m->SetGameStatus(c.state);
    m->dragBlocked = c.blocked;
    m->tutorialTime = c.tutorial;
    ItemM3* touched = t.At(0, 2);
    touched->tutorialUsableItem = c.usable;
    EventCount starts(LevelManagerM3::OnStartPlay());
    // Only a pointer down, with no release, so an accepted item still has dragThis set when it is
    // checked.
    t.Press(touched);
    EXPECT_EQ(starts.count, c.accepted ? 1 : 0);
    EXPECT_EQ(touched->dragThis, c.accepted);
    // An accepted touch ends the tutorial's restriction.
    EXPECT_EQ(m->tutorialTime, c.tutorial && !c.accepted);
  }
}

// The last move's turn may still be landing its goals before it decides the level.
TEST(TouchInput, NoMoveIsStartedOnceTheMovesAreUsedUp) {
  TurnWorld t(FLOWS_3X3, TOUCH_COLOURS);
  LevelManagerM3* m = t.manager();
  // The drag below is the one that makes a match in the first test, so only the limit of 0 can
  // stop it.
  m->levelData->limit = 0;
  EventCount starts(LevelManagerM3::OnStartPlay());
  t.world.rt.Drag(t.ScreenOf(t.At(1, 1)), t.ScreenOf(t.At(1, 0)));
  t.world.rt.StepSeconds(0.5);
  EXPECT_EQ(starts.count, 0);
  EXPECT_EQ(m->moveID, 0);
  EXPECT_EQ(m->levelData->limit, 0);
}

TEST(TouchInput, PressDuringThePreWinSequenceAsksToSkipIt) {
  TurnWorld t(FLOWS_3X3, TOUCH_COLOURS);
  LevelManagerM3* m = t.manager();
  m->SetGameStatus(GameStateM3::PreWinAnimations);
  m->skipWin = false;
  EventCount starts(LevelManagerM3::OnStartPlay());
  t.Press(t.At(1, 1));
  // Skipped, the sequence goes straight to its result instead of playing for seconds.
  EXPECT_TRUE(t.world.rt.RunUntil([&] { return m->gameStatus() == GameStateM3::Win; }, 0.5));
  EXPECT_EQ(starts.count, 0);
}

}  // namespace
