/*
 * Exercises taps by object name in TestRuntime against buttons built by the UI test helpers.
 * MakeButton gets a pointer to a local counter, so a tap that reaches a button shows up as a
 * changed int. A refused tap must return false, log its reason and leave that counter alone.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;

TEST(TestClickTest, ClickTapsTheCentreOfANamedElement) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas("Canvas", 0, {1080, 1920});
  int clicks = 0;
  MakeButton("Button_Games", canvas, {300, -600}, {150, 150}, &clicks);
  auto point = rt.ScreenPointOf("Button_Games");
  ASSERT_TRUE(point);
  // The expected point implies a scale of 2/3 around the centre (360, 640): 300 becomes 200 and
  // -600 becomes -400.
  EXPECT_NEAR(point->x, 360 + 200, 0.01f);
  EXPECT_NEAR(point->y, 640 - 400, 0.01f);
  long frame = rt.runtime().clock().frameCount;
  EXPECT_TRUE(rt.Click("Button_Games"));
  EXPECT_EQ(clicks, 1);
  // A press frame and a release frame.
  EXPECT_EQ(rt.runtime().clock().frameCount, frame + 2);
}

TEST(TestClickTest, ClickFailsWithAReasonWhenThereIsNothingToTap) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  // Active, but 2000 units from the canvas centre, so only the off-screen check can refuse it.
  MakeButton("Far_Away", canvas, {2000, 0}, {100, 100}, &clicks);
  MakeButton("Hidden", canvas, {0, 0}, {100, 100}, &clicks)->gameObject()->SetActive(false);
  GameObject::Create("Baby");
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"Nobody", "no active object named 'Nobody'"},
      {"Hidden", "no active object named 'Hidden'"},
      {"Baby", "'Baby' is not an interface element"},
      {"Far_Away", "the centre of 'Far_Away' is off screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing, a reason logged by an earlier row could satisfy this one.
    rt.ClearLogs();
    EXPECT_FALSE(rt.Click(c.name));
    EXPECT_TRUE(rt.LogContains(c.reason));
  }
  EXPECT_FALSE(rt.ClickObject(nullptr));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
