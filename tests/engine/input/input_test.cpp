/*
 * Feeds taps, keys and drags to a running test runtime and checks what behaviours read from Input
 * in Update and FixedUpdate. Plain edges last one frame, so a physics step can miss them when
 * frames are shorter than steps; the "since fixed step" queries hold an edge until a step has seen
 * it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

class EdgeWatcher : public Behaviour {
 public:
  int downInUpdate = 0, downInFixed = 0, escapes = 0;
  SwipeDirection lastSwipe = SwipeDirection::None;
  void Update() override {
    downInUpdate += Input::GetMouseButtonDown(0);
    escapes += Input::GetKeyDown(KeyCode::Escape);
    // Keeps the last real swipe, so later frames that report None do not wipe it.
    if (SwipeDetector::swipe() != SwipeDirection::None) lastSwipe = SwipeDetector::swipe();
  }
  void FixedUpdate() override { downInFixed += Input::GetMouseButtonDown(0); }
};

TEST(InputTest, EdgesHoldForOneFrameInUpdateAndFixedSteps) {
  // A frame as long as a physics step gives both callbacks the same chance to see the edge.
  TestRuntime rt(TestRuntime::Options{.frameSeconds = 0.02});
  auto* w = GameObject::Create("W")->AddComponent<EdgeWatcher>();
  rt.Step();
  rt.Tap({100, 100});
  rt.Step(3);
  EXPECT_EQ(w->downInUpdate, 1);
  EXPECT_EQ(w->downInFixed, 1);
  rt.PressKey(KeyCode::Escape);
  EXPECT_EQ(w->escapes, 1);
}

// Frames of 1/120 s against steps of 1/50 s: most frames have no physics step.
TEST(InputTest, APressInAFrameWithoutAStepReachesTheNextStepOnce) {
  struct StepWatcher : Behaviour {
    int downSteps = 0, upSteps = 0, plainDownSteps = 0;
    void FixedUpdate() override {
      downSteps += Input::GetMouseButtonDownSinceFixedStep(0);
      upSteps += Input::GetMouseButtonUpSinceFixedStep(0);
      plainDownSteps += Input::GetMouseButtonDown(0);
    }
  };
  TestRuntime rt(TestRuntime::Options{.frameSeconds = 1.0 / 120});
  auto* w = GameObject::Create("W")->AddComponent<StepWatcher>();
  rt.Step(3);
  int pressesSeen = 0;
  for (int i = 0; i < 10; ++i) {
    rt.Tap({100, 100});
    // Five frames last about 42 ms, at least two steps of 20 ms, so each press and release is
    // consumed before the next tap.
    rt.Step(5);
    pressesSeen = w->plainDownSteps;
  }
  EXPECT_EQ(w->downSteps, 10);
  EXPECT_EQ(w->upSteps, 10);
  EXPECT_LT(pressesSeen, 10) << "the frame edges alone should miss some presses at this rate";
  EXPECT_FALSE(Input::GetMouseButtonDownSinceFixedStep(0));
}

TEST(InputTest, PressAndReleaseInOneFrameBothShow) {
  TestRuntime rt;
  rt.runtime().input().PointerDown({5, 5});
  rt.runtime().input().PointerUp({5, 5});
  rt.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(InputTest, DragsBecomeOneSwipeInTheirMainDirection) {
  // Screen y grows upward, so 300 to 700 is Up. Going 400 left and 50 up counts as Left, since the
  // larger part decides.
  struct Case {
    Vector2 from, to;
    SwipeDirection expected;
  } cases[] = {
      {{360, 300}, {360, 700}, SwipeDirection::Up},
      {{360, 700}, {360, 300}, SwipeDirection::Down},
      {{500, 600}, {100, 650}, SwipeDirection::Left},
      {{100, 600}, {500, 550}, SwipeDirection::Right},
      {{100, 600}, {110, 605}, SwipeDirection::None},  // too short
  };
  for (const Case& c : cases) {
    TestRuntime rt;
    auto* w = GameObject::Create("W")->AddComponent<EdgeWatcher>();
    rt.Drag(c.from, c.to);
    EXPECT_EQ(w->lastSwipe, c.expected);
  }
}

}  // namespace
}  // namespace engine
