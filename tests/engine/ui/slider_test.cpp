/*
 * Drives a slider by simulated pointer and by direct calls, and checks that its value, fill,
 * handle and notifications agree. The fixture lays out a 400 pixel track for values 0 to 140, so a
 * pointer position converts to a value by simple proportion. Its listener appends each notified
 * value to a shared list, which shows both what was reported and when nothing was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeCanvas;
using test::MakeElement;
using test::RectOf;

// Anchors on the parent's corners with no extra size make the element cover its parent exactly and
// follow its size.
GameObject* Stretched(const std::string& name, GameObject* parent) {
  GameObject* g = CreateUIObject(name, parent);
  RectOf(g)->anchorMin = {0, 0};
  RectOf(g)->anchorMax = {1, 1};
  RectOf(g)->sizeDelta = {0, 0};
  return g;
}

// A carousel's speed slider, 400 wide across the screen centre: x 160 to 560.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* g = MakeElement("Speed_Slider", canvas, {0, 0}, {400, 40});
    g->AddComponent<Image>();
    slider = g->AddComponent<Slider>();
    GameObject* fill = Stretched("Fill", Stretched("Fill Area", g));
    fill->AddComponent<Image>();
    GameObject* handle = CreateUIObject("Handle", Stretched("Handle Slide Area", g));
    RectOf(handle)->sizeDelta = {40, 40};
    handle->AddComponent<Image>();
    slider->fillRect = RectOf(fill);
    slider->handleRect = RectOf(handle);
    slider->maxValue = 140;
    // Set before the listener is added, so each test starts with an empty list.
    slider->SetValue(0);
    slider->onValueChanged.Add(*slider, [this](float v) { values.push_back(v); });
  }
  float HandleX() { return slider->handleRect->ScreenRect().center().x; }

  // Declared before the runtime and so destroyed after it: a listener called during teardown would
  // still find the list.
  std::vector<float> values;
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  Slider* slider = nullptr;
};

TEST_F(SliderTest, DraggingTheHandleSetsTheValue) {
  EXPECT_FLOAT_EQ(HandleX(), 160);
  // 300 of 400 pixels is 0.75 of the track, and 0.75 of 140 is 105.
  rt.Drag({160, 640}, {460, 640});
  EXPECT_NEAR(slider->value(), 105, 0.01f);
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.75f, 1e-5f);
  EXPECT_NEAR(HandleX(), 460, 0.01f);
  EXPECT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 105, 0.01f);
  // Past the end the value stops at the maximum.
  rt.Drag({460, 640}, {700, 640});
  EXPECT_FLOAT_EQ(slider->value(), 140);
}

TEST_F(SliderTest, APressOnTheTrackJumpsAndAPressOnTheHandleDoesNot) {
  rt.Tap({260, 640});
  EXPECT_NEAR(slider->value(), 35, 0.01f);
  // Grabbed 10 pixels right of its centre, the handle keeps that offset.
  std::size_t before = values.size();
  // The tap left the 40 wide handle centred on 260, covering 240 to 280, so this press lands on
  // it. Moving 100 pixels takes the centre to 360, halfway along the track: 70.
  rt.runtime().input().PointerDown({270, 640});
  rt.Step();
  EXPECT_NEAR(slider->value(), 35, 0.01f);
  EXPECT_EQ(values.size(), before);
  rt.runtime().input().PointerMove({370, 640});
  rt.Step();
  rt.runtime().input().PointerUp({370, 640});
  rt.Step();
  EXPECT_NEAR(slider->value(), 70, 0.01f);
}

TEST_F(SliderTest, WholeNumbersAndReversedDirectionsApply) {
  slider->wholeNumbers = true;
  slider->maxValue = 10;
  // A third of the way gives 3.3, which is rounded to 3.
  rt.Tap({160 + 400 * 0.33f, 640});
  EXPECT_EQ(slider->value(), 3);
  slider->wholeNumbers = false;
  slider->direction = Slider::Direction::RightToLeft;
  // A quarter from the left is three quarters from the right, hence 7.5, and the fill grows from
  // the right edge.
  rt.Tap({160 + 400 * 0.25f, 640});
  EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
  EXPECT_NEAR(slider->fillRect->anchorMin.x, 0.25f, 1e-5f);
  EXPECT_EQ(slider->fillRect->anchorMax.x, 1);
}

TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
  slider->SetValue(200);
  slider->SetValue(140);
  // Of the three calls the first is clamped to 140 and reported, the second changes nothing, and
  // NaN ends up as 0, which is a change again.
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(values, (std::vector<float>{140, 0}));
  slider->SetValueWithoutNotify(70);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
  slider->interactable = false;
  // The same drag yields 105 on an interactable slider, so the 0 comes from the flag.
  rt.Drag({160, 640}, {460, 640});
  EXPECT_EQ(slider->value(), 0);
  EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace engine
