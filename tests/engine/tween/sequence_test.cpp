/*
 * Plays sequences against simulated time and checks what the object looks like and which callbacks
 * have fired at chosen moments. Steps go in before time advances, since a sequence that has
 * started refuses more. Callbacks write to one shared list of names, so comparing that list checks
 * both their order and their count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  GameObject* piece = GameObject::Create("Piece");
  Transform* t = piece->transform();
  std::vector<std::string> events;
  // The returned callback keeps its own copy of s but writes through this, so it must not run
  // after the fixture is gone.
  auto Note(std::string s) {
    return [this, s] { events.push_back(s); };
  }
};

TEST_F(SequenceTest, StepsRunOneAfterAnotherWithJoinsAlongside) {
  // Rise with a grow and a full turn, then drift; the drift's end is the hand-over.
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::Move(piece, {0, 2, 0}, 1).SetOnComplete(Note("rise")))
      .Join(Tween::Scale(piece, {1.5f, 1.5f, 1.5f}, 1))
      .Join(Tween::RotateAround(piece, Vec3::forward, 360, 1))
      .Append(Tween::Move(piece, {3, 2, 0}, 1).SetOnComplete(Note("drift")));
  seq.SetOnComplete(Note("sequence"));
  // Tweens taken in as steps no longer count by themselves; only the sequence does.
  EXPECT_EQ(Tween::Count(), 1);

  // Halfway through the first second the three joined tweens are all at half: height 1 of 2, scale
  // 1 + 0.5 * 0.5 = 1.25, turn 180 of 360 degrees.
  rt.Advance(0.5);
  EXPECT_NEAR(t->position().y, 1, 0.02);
  EXPECT_NEAR(t->localScale.x, 1.25, 0.01);
  EXPECT_NEAR(Quat::Angle(t->rotation(), Quat::identity), 180, 1);
  EXPECT_FLOAT_EQ(t->position().x, 0);  // the drift waits its turn

  rt.Advance(1.0);
  EXPECT_EQ(events, std::vector<std::string>{"rise"});
  EXPECT_NEAR(t->position().x, 1.5, 0.05);  // the drift started from where the rise ended
  EXPECT_FLOAT_EQ(t->position().y, 2);
  EXPECT_FLOAT_EQ(t->localScale.x, 1.5f);

  rt.Advance(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"rise", "drift", "sequence"}));
  EXPECT_FLOAT_EQ(t->position().x, 3);
  EXPECT_EQ(Tween::Count(), 0);
}

// The planned times are begin at 0, half at 0.5, the move from 0.75 to 1.25 after its delay, then
// end. The later checks fall at roughly 0.6, 1.1 and 1.3 s: in the delay, in the move and after
// it.
TEST_F(SequenceTest, IntervalsAndCallbacksKeepTheirPlace) {
  SequenceHandle seq = Tween::Sequence();
  seq.AppendCallback(Note("begin"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("half"))
      .Append(Tween::MoveX(piece, 1, 0.5f).SetDelay(0.25f))
      .AppendCallback(Note("end"));
  rt.Step();
  EXPECT_EQ(events, std::vector<std::string>{"begin"});
  rt.Advance(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "half"}));
  EXPECT_FLOAT_EQ(t->position().x, 0);  // inside the step's own delay
  rt.Advance(0.5);
  EXPECT_GT(t->position().x, 0.5f);
  EXPECT_EQ(events.size(), 2u);
  rt.Advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "half", "end"}));
}

TEST_F(SequenceTest, CancellingTheObjectEndsItsSequenceWithoutStepCallbacks) {
  // A disabled piece must not be handed over by the end of its launch.
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveY(piece, 1, 0.5f)).Append(Tween::MoveX(piece, 1, 0.5f).SetOnComplete(Note("hand over")));
  rt.Advance(0.25);
  EXPECT_TRUE(Tween::IsTweening(piece));
  Tween::Cancel(piece);
  EXPECT_FALSE(seq.IsActive());
  rt.Advance(1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(SequenceTest, CompletingTheObjectPlaysEveryStepToItsEnd) {
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveY(piece, 1, 0.5f).SetOnComplete(Note("a")))
      .AppendCallback(Note("call"))
      .Append(Tween::MoveX(piece, 1, 0.5f).SetOnComplete(Note("b")));
  seq.SetOnComplete(Note("done"));
  rt.Advance(0.1);
  // Completing at 0.1 s must still run the steps in order, including the callback between them and
  // the second move that had not begun.
  Tween::Cancel(piece, true);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "call", "b", "done"}));
  EXPECT_FLOAT_EQ(t->position().x, 1);
  EXPECT_FLOAT_EQ(t->position().y, 1);
}

TEST_F(SequenceTest, PauseByObjectHoldsTheWholeSequence) {
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveX(piece, 1, 1)).AppendCallback(Note("end"));
  rt.Advance(0.5);
  Tween::Pause(piece);
  rt.Advance(1);
  EXPECT_NEAR(t->position().x, 0.5, 0.02);
  EXPECT_TRUE(events.empty());
  Tween::Resume(piece);
  // Half a second was left when the pause began, so 0.6 s is enough to finish; the paused second
  // does not count.
  rt.Advance(0.6);
  EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstStartValues) {
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveX(piece, 1, 0.5f).SetOnComplete(Note("x"))).Append(Tween::MoveY(piece, 1, 0.5f));
  seq.SetLoops(2).SetOnStep(Note("pass"));
  // One pass lasts 1 s, so 1.25 s is 0.25 s into the second pass, halfway through its first move.
  rt.Advance(1.25);
  EXPECT_EQ(events, (std::vector<std::string>{"x", "pass"}));
  EXPECT_NEAR(t->position().x, 0.5, 0.05);
  EXPECT_FLOAT_EQ(t->position().y, 0);  // the second step is back at its start
  rt.Advance(1);
  EXPECT_EQ(events, (std::vector<std::string>{"x", "pass", "x", "pass"}));
  EXPECT_FLOAT_EQ(t->position().x, 1);
  EXPECT_FLOAT_EQ(t->position().y, 1);
}

TEST_F(SequenceTest, PingPongPlaysTheStepsBackward) {
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveX(piece, 1, 0.5f)).Append(Tween::MoveY(piece, 1, 0.5f));
  seq.SetLoops(2, LoopType::PingPong);
  // The way back starts at 1 s with the last step, so at 1.25 s y has fallen to 0.5 while x still
  // holds 1.
  rt.Advance(1.25);
  EXPECT_FLOAT_EQ(t->position().x, 1);
  EXPECT_NEAR(t->position().y, 0.5, 0.05);
  rt.Advance(0.5);
  EXPECT_NEAR(t->position().x, 0.5, 0.05);  // a quarter second back into the first step
  EXPECT_FLOAT_EQ(t->position().y, 0);
  rt.Advance(0.5);
  EXPECT_FLOAT_EQ(t->position().x, 0);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(SequenceTest, AStepWhoseObjectIsDestroyedDropsOutAndTheRestGoesOn) {
  GameObject* other = GameObject::Create("Other");
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveX(other, 1, 0.5f).SetOnComplete(Note("other"))).Append(Tween::MoveX(piece, 1, 0.5f));
  seq.SetOnComplete(Note("done"));
  rt.Advance(0.2);
  Destroy(other);
  rt.Advance(1);
  // The lost step's own callback is skipped, yet the sequence still completes.
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_FLOAT_EQ(t->position().x, 1);
}

TEST_F(SequenceTest, RefusesStepsThatCannotBelongToIt) {
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::MoveY(piece, 1, 1));
  TweenHandle running = Tween::MoveX(piece, 1, 1);
  SequenceHandle inner = Tween::Sequence();
  SequenceHandle outer = Tween::Sequence();
  outer.Append(inner);
  inner.Append(outer);  // would contain itself
  EXPECT_TRUE(rt.LogContains("cannot be added"));
  rt.ClearLogs();

  // After this step both running and seq have started, which is what the next two refusals depend
  // on.
  rt.Step();
  SequenceHandle late = Tween::Sequence();
  late.Append(running);  // already under way on its own
  EXPECT_TRUE(rt.LogContains("cannot be added"));
  EXPECT_TRUE(running.IsActive());
  rt.ClearLogs();
  TweenHandle extra = Tween::MoveZ(piece, 1, 1);
  seq.Append(extra);  // the sequence has started
  EXPECT_TRUE(rt.LogContains("has started"));
  EXPECT_TRUE(extra.IsActive());  // and the tween runs by itself
  rt.ClearLogs();
  // outer holds only inner, which stayed empty because its one Append was refused, so outer has no
  // length and is over after the single step.
  outer.Append(Tween::MoveZ(piece, 1, 1));  // an empty sequence ends at once
  EXPECT_TRUE(rt.LogContains("or ended"));
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneStep) {
  SequenceHandle inner = Tween::Sequence();
  inner.Append(Tween::MoveX(piece, 1, 0.25f)).Append(Tween::MoveX(piece, 2, 0.25f));
  SequenceHandle outer = Tween::Sequence();
  outer.Append(inner).AppendCallback(Note("after inner")).Append(Tween::MoveY(piece, 1, 0.5f));
  // The inner steps take 0.25 s each, so the callback is due at 0.5 s and the outer move runs
  // until 1 s.
  rt.Advance(0.55);
  EXPECT_EQ(events, std::vector<std::string>{"after inner"});
  EXPECT_FLOAT_EQ(t->position().x, 2);
  rt.Advance(0.5);
  EXPECT_FLOAT_EQ(t->position().y, 1);
  EXPECT_EQ(Tween::Count(), 0);
}

}  // namespace
}  // namespace engine
