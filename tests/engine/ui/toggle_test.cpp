/*
 * Checks toggles alone and in a group, by clicking them through the runtime and comparing the
 * order of their notifications. Every toggle made by the fixture writes its name and new state
 * into one shared list, so the order between toggles can be seen as well as the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeCanvas;
using test::MakeElement;

class ToggleTest : public ::testing::Test {
 protected:
  Toggle* MakeToggle(const std::string& name, Vector2 position) {
    GameObject* g = MakeElement(name, canvas, position, {80, 80});
    g->AddComponent<Image>();
    auto* t = g->AddComponent<Toggle>();
    t->graphic = MakeElement(name + "_Check", g, {0, 0}, {60, 60})->AddComponent<Image>();
    t->onValueChanged.Add(*t, [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return t;
  }

  std::vector<std::string> changes;
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckMark) {
  Toggle* music = MakeToggle("Music", {0, 0});
  rt.Step();
  EXPECT_FALSE(music->graphic->enabled());
  rt.Click("Music");
  EXPECT_TRUE(music->isOn());
  EXPECT_TRUE(music->graphic->enabled());
  // The check mark is a child with its own image; a click on it has to reach the toggle above it.
  rt.Click("Music_Check");
  EXPECT_FALSE(music->isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"Music on", "Music off"}));
  music->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {-100, 0});
  Toggle* b = MakeToggle("B", {100, 0});
  a->SetGroup(group);
  b->SetGroup(group);
  rt.Click("A");
  rt.Click("B");
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  // Turning B on first switches A off, and A reports that before B reports its own change.
  EXPECT_EQ(changes, (std::vector<std::string>{"A on", "A off", "B on"}));
  // The one that is on stays on when clicked.
  rt.Click("B");
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(changes.size(), 3u);
  // With this set, the group accepts having no toggle on.
  group->allowSwitchOff = true;
  rt.Click("B");
  EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine
