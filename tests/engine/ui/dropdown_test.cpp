/*
 * Operates a dropdown through simulated clicks, finding controls and list items by object name.
 * The fixture builds a three-option control whose changes land in values, so tests can tell a real
 * choice from a mere opening and closing. Clicking the control opens a list; picking an item,
 * pressing elsewhere or hiding the control takes it away again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;
using test::MakeElement;

// The match-3 language choice.
class DropdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* g = MakeElement("Language", canvas, {0, 300}, {200, 60});
    g->AddComponent<Image>();
    dropdown = g->AddComponent<Dropdown>();
    caption = MakeElement("Label", g, {0, 0}, {180, 50})->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"EN", "FR", "DE"});
    dropdown->onValueChanged.Add(*dropdown, [this](int v) { values.push_back(v); });
  }

  // Declared before rt and so destroyed after it, which keeps the vector alive while the listener
  // that writes to it may still exist.
  std::vector<int> values;
  TestRuntime rt;
  // Needs rt to exist, so it has to follow it.
  GameObject* canvas = MakeCanvas("Canvas", 0, {1080, 1920});
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
};

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndClosesTheList) {
  EXPECT_EQ(caption->text, "EN");
  EXPECT_TRUE(rt.Click("Language"));
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_NE(rt.Find("Dropdown List"), nullptr);
  // The items hang below the control, one per option.
  auto item = rt.ScreenPointOf("Item 2: DE");
  ASSERT_TRUE(item);
  // Screen y grows upward, so below the control means a y smaller than its lower edge.
  EXPECT_LT(item->y, dropdown->rectTransform()->ScreenRect().yMin());
  EXPECT_TRUE(rt.Click("Item 1: FR"));
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption->text, "FR");
  EXPECT_EQ(values, (std::vector<int>{1}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(rt.Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, TheOpenListCoversEverythingAndAPressOutsideClosesIt) {
  int clicks = 0;
  MakeButton("Button_Play", canvas, {0, -300}, {200, 80}, &clicks);
  rt.Click("Language");
  rt.Click("Button_Play");
  // The open list swallows this press: it closes the list without reaching the button, which
  // reacts to the next one.
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(values.empty());
  rt.Click("Button_Play");
  EXPECT_EQ(clicks, 1);
}

TEST_F(DropdownTest, ValuesAreClampedToTheOptions) {
  // Three options give indexes 0 to 2, so 7 becomes 2.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "DE");
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text, "");
  // An empty dropdown still opens and closes.
  rt.Click("Language");
  EXPECT_TRUE(dropdown->IsExpanded());
  rt.Click("Blocker");
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ANonInteractableOrHiddenDropdownDoesNotStayOpen) {
  dropdown->interactable = false;
  rt.Click("Language");
  EXPECT_FALSE(dropdown->IsExpanded());
  dropdown->interactable = true;
  rt.Click("Language");
  dropdown->gameObject()->SetActive(false);
  rt.Step();
  EXPECT_EQ(rt.Find("Dropdown List"), nullptr);
}

}  // namespace
}  // namespace engine
