// The two-step button dispatcher on its own, with a test scene's tables: the click
// sound, the at-once rows, the delayed action after 0.99 of "Click", the last press winning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/testing/test_runtime.h"
#include "game/shared/button_dispatcher.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::GameObject;

class TestDispatcher : public ButtonDispatcher {
 public:
  using ButtonDispatcher::afterClick;
  using ButtonDispatcher::atOnce;
  using ButtonDispatcher::playClick;
  using ButtonDispatcher::silentControls;
};

class ButtonDispatcherTest : public ::testing::Test {
 protected:
  ButtonDispatcherTest() {
    dispatcher->playClick = [this] { ++clickSounds; };
    dispatcher->silentControls = {"Button_Silent"};
  }

  engine::Button* Control(const std::string& name, float y) {
    engine::Button* button =
        ui::CreateControl(name, canvas, name, engine::Color::Rgb(200, 220, 255), {ui::CENTER, {0, y}, {300, 100}});
    dispatcher->Listen(*button);
    return button;
  }
  // The control's delayed action writes its name.
  void Delayed(const std::string& name) {
    dispatcher->afterClick[name] = [this, name] { actions.push_back(name); };
  }

  engine::TestRuntime rt;
  GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
  TestDispatcher* dispatcher = GameObject::Create("Dispatcher")->AddComponent<TestDispatcher>();
  int clickSounds = 0;
  std::vector<std::string> actions;
};

TEST_F(ButtonDispatcherTest, TheDelayedActionRunsOnceTheClickHasPlayedAlmostToItsEnd) {
  engine::Button* a = Control("Button_A", 0);
  Delayed("Button_A");
  ASSERT_TRUE(rt.Click("Button_A"));
  EXPECT_EQ(clickSounds, 1);
  EXPECT_TRUE(a->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Click"));
  // The click lasts 0.3 s.
  rt.Advance(0.24);
  EXPECT_TRUE(actions.empty()) << "the action waits for the animation";
  rt.Advance(0.1);
  EXPECT_EQ(actions, (std::vector<std::string>{"Button_A"}));
  rt.Advance(1);
  EXPECT_EQ(actions.size(), 1u) << "one press, one action";
}

TEST_F(ButtonDispatcherTest, OnlyTheLastPressedControlActs) {
  Control("Button_A", 150);
  Control("Button_B", -150);
  Delayed("Button_A");
  Delayed("Button_B");
  rt.Click("Button_A");
  rt.Click("Button_B");
  rt.Advance(1);
  EXPECT_EQ(actions, (std::vector<std::string>{"Button_B"}));
  EXPECT_EQ(clickSounds, 2) << "each press makes its sound";
}

TEST_F(ButtonDispatcherTest, SilentControlsMakeNoClickSound) {
  Control("Button_Silent", 150);
  Control("Button_A", -150);
  Delayed("Button_Silent");
  rt.Click("Button_Silent");
  rt.Advance(0.5);
  EXPECT_EQ(clickSounds, 0);
  EXPECT_EQ(actions, (std::vector<std::string>{"Button_Silent"})) << "silent, yet it acts";
  rt.Click("Button_A");
  EXPECT_EQ(clickSounds, 1);
}

TEST_F(ButtonDispatcherTest, TheFirstMatchingAtOnceRowDecides) {
  std::vector<std::string> atOnce;
  auto note = [&atOnce](const char* row) { return [&atOnce, row](GameObject&) { atOnce.push_back(row); }; };
  dispatcher->atOnce = {
      {"Button_Stop", false, note("stop"), ButtonDispatcher::Then::Stop},
      {"Button_Shop_", true, note("shop prefix"), ButtonDispatcher::Then::Animate},
      {"Button_Shop_Hat", false, note("hat"), ButtonDispatcher::Then::Stop},
  };
  struct Case {
    const char* control;
    const char* row;  // empty: no row matches
    bool delayed;
  } cases[] = {
      {"Button_Stop", "stop", false},            // names that stop never reach the delayed table
      {"Button_Shop_Hat", "shop prefix", true},  // the prefix row comes first
      {"Button_Shop", "", true},                 // a prefix matches only names that start with all of it
      {"Button_Other", "", false},               // no delayed row: animates and does nothing
  };
  float y = 400;
  for (const Case& c : cases) {
    Control(c.control, y);
    y -= 150;
    if (std::string(c.control) != "Button_Other") Delayed(c.control);
  }
  for (const Case& c : cases) {
    atOnce.clear();
    actions.clear();
    rt.Click(c.control);
    EXPECT_EQ(atOnce, std::string(c.row).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.row})
        << c.control;
    rt.Advance(0.5);
    EXPECT_EQ(actions.size(), c.delayed ? 1u : 0u) << c.control;
  }
  EXPECT_EQ(clickSounds, 4);
}

TEST_F(ButtonDispatcherTest, AControlWithoutAClickStateNeverActsAndTheNextPressStillDoes) {
  engine::Button* noClick = Control("Button_No_Click", 150);
  noClick->GetComponent<engine::Animator>()->runtimeAnimatorController =
      engine::AnimatorController::Load(ui::DIALOG_ANIMATOR);
  Control("Button_A", -150);
  Delayed("Button_No_Click");
  Delayed("Button_A");
  rt.Click("Button_No_Click");
  rt.Advance(2);
  EXPECT_TRUE(actions.empty());
  rt.Click("Button_A");
  rt.Advance(0.5);
  EXPECT_EQ(actions, (std::vector<std::string>{"Button_A"}));
}

// A control switched off during its click goes back to its resting state; showing it
// again later must not run the action that was left pending.
TEST_F(ButtonDispatcherTest, AControlSwitchedOffDuringItsClickDoesNotActWhenShownAgain) {
  engine::Button* a = Control("Button_A", 150);
  Control("Button_B", -150);
  Delayed("Button_A");
  Delayed("Button_B");
  rt.Click("Button_A");
  rt.Advance(0.1);
  a->gameObject()->SetActive(false);
  rt.Advance(0.5);
  a->gameObject()->SetActive(true);
  rt.Advance(2);
  EXPECT_TRUE(actions.empty());
  rt.Click("Button_B");
  rt.Advance(0.5);
  EXPECT_EQ(actions, (std::vector<std::string>{"Button_B"}));
}

}  // namespace
}  // namespace game
