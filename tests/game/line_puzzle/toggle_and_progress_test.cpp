// The on/off switch (jump or slide, taps on either half, a set of the same value still
// told) and the progress bar's widths.
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/progress_bar_zm.h"
#include "game/line_puzzle/framework/toggle_slider_zm.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() {
    canvas = ui::CreateCanvas("Canvas", nullptr, 0);
    // The track is 200 wide and doubles as the slide area, so the knob rests at -100 when off and
    // at 100 when on.
    engine::GameObject* track =
        ui::CreatePanel("Track", canvas, engine::Color::Gray(), {ui::CENTER, {0, 0}, {200, 60}})->gameObject();
    engine::Image* knob = ui::CreatePanel("Knob", track, engine::Color::White(), {ui::CENTER, {0, 0}, {60, 60}});
    // Knob and labels let the pointer through, so a tap anywhere on the switch lands on the track,
    // which carries the toggle.
    knob->raycastTarget = false;
    on = ui::CreateLabel("On", track, "On", 20, {ui::CENTER, {-50, 0}, {60, 40}});
    off = ui::CreateLabel("Off", track, "Off", 20, {ui::CENTER, {50, 0}, {60, 40}});
    on->raycastTarget = off->raycastTarget = false;
    toggle = track->AddComponent<ToggleSliderZM>();
    toggle->handle = ui::RectOf(knob->gameObject());
    toggle->handleSlideArea = ui::RectOf(track);
    toggle->handleColorGraphic = knob;
    toggle->handleOnColor = engine::Color::Green();
    toggle->handleOffColor = engine::Color::Red();
    toggle->onText = on;
    toggle->offText = off;
    // Set before the first frame, which applies the default and reports it through OnValueChanged;
    // told therefore starts with this value in tests that step first.
    toggle->defaultIsOn = false;
    toggle->OnValueChanged = [this](bool v) { told.push_back(v); };
  }
  float KnobX() const { return toggle->handle->anchoredPosition().x; }

  engine::TestRuntime rt;
  engine::GameObject* canvas;
  ToggleSliderZM* toggle;
  engine::Text* on;
  engine::Text* off;
  std::vector<bool> told;
};

TEST_F(ToggleTest, WithoutSlideTimeItJumpsAndItsLookFollowsAtOnce) {
  rt.Step();
  EXPECT_EQ(told, std::vector<bool>{false}) << "its default is told on its first frame";
  EXPECT_FLOAT_EQ(KnobX(), -100);
  EXPECT_FLOAT_EQ(on->color.a, 0);
  EXPECT_FLOAT_EQ(off->color.a, 1);
  // No frame runs before the checks, so knob, colour and labels must all be updated inside the
  // call.
  toggle->SetToggle(true, true);
  EXPECT_FLOAT_EQ(KnobX(), 100);
  EXPECT_EQ(toggle->handleColorGraphic->color, engine::Color::Green());
  toggle->SetToggle(true, false);
  EXPECT_EQ(told, (std::vector<bool>{false, true, true})) << "a set of the same value is told too";
}

TEST_F(ToggleTest, ASlideTakesItsTimeWithTheLookMidway) {
  // With a slide time the knob and the label fade follow over 0.2 s, while IsOn flips inside
  // Toggle().
  toggle->handleAnimSpeed = 0.2f;
  rt.Step();
  toggle->Toggle();
  EXPECT_TRUE(toggle->IsOn) << "the value changes at once";
  // At 0.1 s the slide is about half done. The 0.15 s added below brings it to 0.25 s, past the
  // end, where the knob must sit exactly on 100.
  rt.Advance(0.1);
  EXPECT_GT(KnobX(), -100);
  EXPECT_LT(KnobX(), 100);
  EXPECT_GT(on->color.a, 0);
  EXPECT_LT(on->color.a, 1);
  rt.Advance(0.15);
  EXPECT_FLOAT_EQ(KnobX(), 100);
  EXPECT_FLOAT_EQ(on->color.a, 1);
  EXPECT_FALSE(toggle->isHandleAnimating);
}

TEST_F(ToggleTest, ATapOnEitherHalfSetsThatSide) {
  rt.Step();
  // The tap offsets of 50 and 80 are measured from here and stay within the 100 between centre and
  // edge.
  const engine::Vector2 centre = *rt.ScreenPointOf("Track");
  rt.Tap({centre.x + 50, centre.y});
  EXPECT_TRUE(toggle->IsOn);
  rt.Tap({centre.x + 80, centre.y});
  EXPECT_TRUE(toggle->IsOn);
  // Unlike SetToggle with an equal value, a tap on the active side is not reported, so two taps on
  // the right add one entry.
  EXPECT_EQ(told, (std::vector<bool>{false, true})) << "a tap on the side it is on changes nothing";
  rt.Tap({centre.x - 50, centre.y});
  EXPECT_FALSE(toggle->IsOn);
}

TEST(ProgressBarTest, WidthGrowsFromTheMinimumToTheArea) {
  engine::TestRuntime rt;
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
  engine::GameObject* area = ui::CreateElement("Area", canvas, {ui::CENTER, {0, 0}, {400, 40}});
  engine::GameObject* fill = ui::CreateElement("Bar", area, {{0, 0.5f}, {0, 0}, {10, 40}});
  auto* bar = area->AddComponent<ProgressBarZM>();
  bar->barFillArea = ui::RectOf(area);
  bar->bar = ui::RectOf(fill);
  // SetProgress only notes the value, and the width is written during the frame; until then the
  // bar keeps the 10 it was created with.
  bar->SetProgress(0);
  EXPECT_FLOAT_EQ(ui::RectOf(fill)->sizeDelta.x, 10) << "set at the end of the frame";
  rt.Step();
  // The width runs from a minimum of 60 to the area's 400: progress p gives 60 + p * 340, so 0
  // gives 60, 0.5 gives 230 and 1 gives 400.
  EXPECT_FLOAT_EQ(ui::RectOf(fill)->sizeDelta.x, 60);
  bar->SetProgress(1);
  rt.Step();
  EXPECT_FLOAT_EQ(ui::RectOf(fill)->sizeDelta.x, 400);
  // Runs from 0.5 to 1 with a wait first; the two times add up to 0.75 s. At 0.2 s the bar is
  // still waiting, and at 0.9 s it has arrived.
  bar->SetProgressAnimated(0.5f, 1, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(ui::RectOf(fill)->sizeDelta.x, 230) << "the start at once";
  rt.Advance(0.2);
  EXPECT_FLOAT_EQ(ui::RectOf(fill)->sizeDelta.x, 230) << "still waiting";
  rt.Advance(0.7);
  EXPECT_FLOAT_EQ(ui::RectOf(fill)->sizeDelta.x, 400);
}

}  // namespace
}  // namespace game
