/*
 * Checks when coroutine routines start, wait, resume and end. StartRoutine runs the body up to its
 * first wait; after that the runtime resumes it as frames or time pass. The owning Behaviour
 * bounds its life: switching the object off ends the routine for good. The helper classes count
 * their progress in plain fields, which the tests read between steps.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/routine/routine.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// One routine for each kind of wait, all reporting through the same counter, so a test that
// compares waits uses a separate Owner for each.
class Owner : public Behaviour {
 public:
  int steps = 0;
  bool childDone = false;
  Routine Count() {
    ++steps;  // before the first wait: runs inside StartRoutine
    for (;;) {
      co_await NextFrame();
      ++steps;
    }
  }
  Routine Child() {
    co_await Seconds(0.5);
    childDone = true;
  }
  // The counter moves only after Child has run to its end.
  Routine Parent() {
    co_await Child();
    ++steps;
  }
  Routine Scaled() {
    co_await Seconds(1);
    ++steps;
  }
  Routine Unscaled() {
    co_await RealSeconds(1);
    ++steps;
  }
  Routine Fixed() {
    for (;;) {
      co_await FixedStep();
      ++steps;
    }
  }
};

TEST(RoutineTest, RunsToFirstWaitAtOnceAndResumesEachFrame) {
  TestRuntime rt;
  auto* o = GameObject::Create("O")->AddComponent<Owner>();
  o->StartRoutine(o->Count());
  EXPECT_EQ(o->steps, 1);
  rt.Step(3);
  // One step inside StartRoutine plus one for each of three frames.
  EXPECT_EQ(o->steps, 4);
}

TEST(RoutineTest, StopsWithItsOwnerAndNeverResumes) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("O");
  auto* o = g->AddComponent<Owner>();
  o->StartRoutine(o->Count());
  rt.Step();
  g->SetActive(false);
  int before = o->steps;
  g->SetActive(true);
  rt.Step(5);
  // Switching the object back on does not revive the routine; the count stays where it was.
  EXPECT_EQ(o->steps, before);
}

TEST(RoutineTest, StoppedByHandle) {
  TestRuntime rt;
  auto* o = GameObject::Create("O")->AddComponent<Owner>();
  RoutineHandle h = o->StartRoutine(o->Count());
  EXPECT_TRUE(h.IsRunning());
  o->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());
  rt.Step(3);
  EXPECT_EQ(o->steps, 1);
}

TEST(RoutineTest, RefusedOnAnInactiveObject) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Off");
  auto* o = g->AddComponent<Owner>();
  g->SetActive(false);
  RoutineHandle h = o->StartRoutine(o->Count());
  EXPECT_FALSE(h.IsRunning());
  // The body is not entered at all, not even up to its first wait.
  EXPECT_EQ(o->steps, 0);
  EXPECT_TRUE(rt.LogContains("inactive"));
}

TEST(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
  TestRuntime rt;
  auto* o = GameObject::Create("O")->AddComponent<Owner>();
  o->StartRoutine(o->Parent());
  // 0.4 s falls short of the child's half second; the next 0.2 s carries it past.
  rt.Advance(0.4);
  EXPECT_FALSE(o->childDone);
  rt.Advance(0.2);
  EXPECT_TRUE(o->childDone);
  EXPECT_EQ(o->steps, 1);
}

TEST(RoutineTest, TimeScaleZeroStopsScaledWaitsAndFixedStepsButNotRealSeconds) {
  TestRuntime rt;
  auto* scaled = GameObject::Create("S")->AddComponent<Owner>();
  auto* unscaled = GameObject::Create("U")->AddComponent<Owner>();
  auto* fixed = GameObject::Create("F")->AddComponent<Owner>();
  Time::SetTimeScale(0);
  scaled->StartRoutine(scaled->Scaled());
  unscaled->StartRoutine(unscaled->Unscaled());
  fixed->StartRoutine(fixed->Fixed());
  rt.Advance(2);
  EXPECT_EQ(scaled->steps, 0);
  EXPECT_EQ(unscaled->steps, 1);
  EXPECT_EQ(fixed->steps, 0);
  Time::SetTimeScale(1);
  rt.Advance(1.1);
  // The two frozen seconds did not count towards the wait; it needed a full second of scaled time
  // afterwards.
  EXPECT_EQ(scaled->steps, 1);
  // 1.1 / 0.02 = 55, with two steps of slack for frame edges.
  EXPECT_NEAR(fixed->steps, 55, 2);  // 0.02 s steps
}

class SelfStopper : public Behaviour {
 public:
  int after = 0;
  Routine Run() {
    co_await NextFrame();
    // The body runs on past this call, so the increment below still happens; the one after the
    // next wait does not.
    gameObject()->SetActive(false);  // stops this very routine
    ++after;
    co_await NextFrame();
    ++after;
  }
};

TEST(RoutineTest, ARoutineSwitchingOffItsObjectEndsAtItsNextWait) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Self");
  auto* s = g->AddComponent<SelfStopper>();
  s->StartRoutine(s->Run());
  rt.Step(4);
  // Four frames are more than the whole body needs, so a count of 1 means it was cut off.
  EXPECT_EQ(s->after, 1);
}

class Waiter : public Behaviour {
 public:
  bool flag = false;
  int done = 0;
  // Waits for two conditions in order, first the flag and then the watched object's destruction,
  // which empties the weak reference.
  Routine Run(WeakRef<GameObject> watched) {
    co_await Until([this] { return flag; });  // captures a pointer only: fine inline
    auto gone = [watched] { return !watched; };  // owns a reference: named first
    co_await Until(gone);
    ++done;
  }
};

TEST(RoutineTest, ConditionsCapturingOwnedValuesWaitWhenNamed) {
  TestRuntime rt;
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  GameObject* target = GameObject::Create("Target");
  w->StartRoutine(w->Run(target));
  rt.Step(2);
  w->flag = true;
  rt.Step(2);
  // The flag has let the first wait through, but the target still exists, so the second one holds.
  EXPECT_EQ(w->done, 0);
  Destroy(target);
  rt.Step(2);
  EXPECT_EQ(w->done, 1);
}

}  // namespace
}  // namespace engine
