#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/match3_core/game_blocker.h"
#include "game/match3_core/level_manager_m3.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

const std::vector<std::string> FIVE_BY_THREE = {"v v v", "v v v", "v v v", "v v v", "v v v"};

// Swapping the bottom-left D with the A beside it lines up three A in column 0; the two
// items above them fall onto the bottom row and line up D D D, the one cascade.
const std::vector<std::string> CASCADE = {"BCE", "DEC", "ABE", "ACB", "DAD"};

// Observes one turn frame by frame.
struct TurnLog {
  int starts = 0;
  int ends = 0;
  int maxPass = 0;
  bool running = false;
  void Watch(const LevelManagerM3& m) {
    if (m.findMatchesStarted && !running) ++starts;
    if (!m.findMatchesStarted && running) ++ends;
    running = m.findMatchesStarted;
    maxPass = std::max(maxPass, m.destLoopIterations);
  }
};

TEST(TurnLoop, MoveWithOneCascadeMarksItOnPassTwoDestroysItOnPassThreeAndEndsOnce) {
  TurnWorld t(FIVE_BY_THREE, CASCADE);
  LevelManagerM3* m = t.manager();
  // The cascade's three: the two D left in place and the D that falls from row 1.
  const std::vector<ItemM3*> cascade = {t.At(0, 1), t.At(0, 4), t.At(2, 4)};
  EventCount turnEnds(LevelManagerM3::OnTurnEnd());
  TurnLog log;
  int markedOnPass = 0, destroyedOnPass = 0;
  t.At(0, 4)->SwitchDirection({-0.5f, 0, 0});  // pointer moved right
  log.Watch(*m);
  for (int frame = 0; frame < 60 * 8; ++frame) {
    t.world.rt.Step();
    log.Watch(*m);
    const auto any = [&](auto pred) { return std::any_of(cascade.begin(), cascade.end(), pred); };
    // Marks are made at the end of a pass, and the next pass begins at once.
    if (!markedOnPass && any([](ItemM3* i) { return i->destroyNext; })) markedOnPass = m->destLoopIterations - 1;
    if (!destroyedOnPass && any([](ItemM3* i) { return i->destroying; })) destroyedOnPass = m->destLoopIterations;
  }
  EXPECT_EQ(markedOnPass, 2);
  EXPECT_EQ(destroyedOnPass, 3);
  EXPECT_EQ(log.starts, 1);
  EXPECT_EQ(log.ends, 1);
  EXPECT_EQ(turnEnds.count, 1);
  EXPECT_EQ(LevelManagerM3::Score, 6 * 10);
  EXPECT_EQ(m->moveID, 1);
  // Settled: the input is free again and no pass is counted outside the turn.
  EXPECT_FALSE(m->dragBlocked);
  EXPECT_EQ(m->destLoopIterations, 0);
  EXPECT_EQ(t.board->GetItems().size(), 15u - 6u);
}

TEST(TurnLoop, RequestsDuringARunningLoopAddOnePassNotALoop) {
  struct Case {
    int requestsDuringFirstPass;
    int passes;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 2}}) {
    SCOPED_TRACE(c.requestsDuringFirstPass);
    TurnWorld t({"v v v", "v v v", "v v v"}, {"ABC", "BCA", "CAB"});
    LevelManagerM3* m = t.manager();
    EventCount turnEnds(LevelManagerM3::OnTurnEnd());
    TurnLog log;
    m->FindMatches();
    log.Watch(*m);
    t.world.rt.Step();
    for (int i = 0; i < c.requestsDuringFirstPass; ++i) m->FindMatches();
    for (int frame = 0; frame < 120; ++frame) {
      log.Watch(*m);
      t.world.rt.Step();
    }
    log.Watch(*m);
    EXPECT_EQ(log.maxPass, c.passes);
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(log.ends, 1);
    EXPECT_EQ(turnEnds.count, 1);
    EXPECT_EQ(m->destLoopIterations, 0);
  }
}

TEST(TurnLoop, ComboAboveTwoShowsOnePraiseWordAndRaisesOnComboOnlyWhilePlaying) {
  struct Case {
    int combo;
    GameStateM3 state;
    bool praised;
  };
  for (const Case c : {Case{3, GameStateM3::Playing, true}, Case{2, GameStateM3::Playing, false},
                       Case{3, GameStateM3::Tutorial, false}}) {
    SCOPED_TRACE(c.combo);
    TurnWorld t({"v v v", "v v v", "v v v"}, {"ABC", "BCA", "CAB"});
    LevelManagerM3* m = t.manager();
    std::vector<engine::GameObject*> words;
    for (const char* name : {"Great", "Super"}) {
      words.push_back(engine::GameObject::Create(name));
      words.back()->SetActive(false);
      m->gratzWords.emplace_back(words.back());
    }
    m->SetGameStatus(c.state);
    EventCount combos(LevelManagerM3::OnCombo());
    EventCount turnEnds(LevelManagerM3::OnTurnEnd());
    m->FindMatches();
    m->combo = c.combo;  // the move adds its combines once the turn has begun
    ASSERT_TRUE(t.RunTurn());
    t.world.rt.Step();
    const auto shown = std::count_if(words.begin(), words.end(), [](auto* w) { return w->activeSelf(); });
    EXPECT_EQ(shown, c.praised ? 1 : 0);
    EXPECT_EQ(combos.count, c.praised ? 1 : 0);
    // Outside Playing a turn ends without a turn end.
    EXPECT_EQ(turnEnds.count, c.state == GameStateM3::Playing ? 1 : 0);
  }
}

TEST(TurnLoop, TurnEndsAlthoughAnEmptySquareCanNeverBeFilled) {
  struct Case {
    std::vector<std::string> flows;
    bool refilled;
  };
  // The top square of a column without an enter point has nothing to come from.
  for (const Case& c : {Case{{"v", "v", "v"}, false}, Case{{"v*", "v", "v"}, true}}) {
    SCOPED_TRACE(c.flows[0]);
    TurnWorld t(c.flows, {"A", "B", "C"});
    LevelManagerM3* m = t.manager();
    EventCount turnEnds(LevelManagerM3::OnTurnEnd());
    SquareM3* top = t.board->GetSquare(0, 0);
    ItemM3* gone = top->Item();
    gone->Hide(true);
    top->SetItem(nullptr);
    m->FindMatches();
    ASSERT_TRUE(t.RunTurn(3));
    t.world.rt.Step();
    EXPECT_EQ(turnEnds.count, 1);
    EXPECT_EQ(top->Item() != nullptr, c.refilled);
  }
}

TEST(InputBlock, ReleasedAfterThreeSecondsOnlyWithoutANewMove) {
  struct Case {
    bool moveMeanwhile;
    bool blockedAfter;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.moveMeanwhile);
    TurnWorld t({"v v v"}, {"ABC"});
    LevelManagerM3* m = t.manager();
    m->SetDragBlocked(true);
    t.world.rt.Advance(1);
    if (c.moveMeanwhile) ++m->moveID;
    t.world.rt.Advance(1.9);
    EXPECT_TRUE(m->dragBlocked);
    t.world.rt.Advance(0.2);
    EXPECT_EQ(m->dragBlocked, c.blockedAfter);
  }
}

TEST(InputBlock, SwapAfterTheReleaseDuringARunningTurnFoldsIntoThatTurn) {
  // The falls are held, so the turn started by a boost cannot settle for a while.
  TurnWorld t({"v v v v", "v v v v", "v v v v"}, {"ABAC", "CADB", "DCBD"});
  LevelManagerM3* m = t.manager();
  auto* holder = engine::GameObject::Create("Hold")->AddComponent<GameBlocker>();
  m->_stopFall.emplace_back(holder);
  EventCount turnEnds(LevelManagerM3::OnTurnEnd());
  TurnLog log;
  m->SetDragBlocked(true);
  m->FindMatches();
  log.Watch(*m);
  t.world.rt.Advance(3.2);
  log.Watch(*m);
  ASSERT_TRUE(m->findMatchesStarted);
  ASSERT_FALSE(m->dragBlocked);
  t.At(1, 1)->SwitchDirection({0, -0.5f, 0});  // up: A A A on row 0
  for (int frame = 0; frame < 60; ++frame) {
    t.world.rt.Step();
    log.Watch(*m);
  }
  EXPECT_EQ(m->moveID, 1);
  EXPECT_TRUE(m->dragBlocked);  // the move's block holds until its turn ends
  engine::Destroy(holder->gameObject());
  for (int frame = 0; frame < 60 * 4; ++frame) {
    t.world.rt.Step();
    log.Watch(*m);
  }
  EXPECT_EQ(log.starts, 1);
  EXPECT_EQ(log.ends, 1);
  EXPECT_EQ(turnEnds.count, 1);
  EXPECT_FALSE(m->dragBlocked);
  EXPECT_EQ(LevelManagerM3::Score, 30);
}

}  // namespace
