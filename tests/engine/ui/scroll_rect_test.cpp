#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;
using test::MakeElement;
using test::RectOf;

constexpr int ROWS = 10;

// A shop list: a 400 x 400 view at the screen centre (y 440 to 840) over ten rows of
// 100, the first at the top; rows 0 to 3 show at the start.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* view = MakeElement("Shop_View", canvas, {0, 0}, {400, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = CreateUIObject("Shop_Content", view);
    RectTransform* c = RectOf(content);
    c->anchorMin = {0, 1};
    c->anchorMax = {1, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {0, 100 * ROWS};
    c->SetAnchoredPosition({0, 0});
    scroll->content = c;
    for (int i = 0; i < ROWS; ++i) {
      Button* row = MakeButton("Row " + std::to_string(i), content, {0, 0}, {0, 100}, &clicks[i]);
      RectTransform* r = RectOf(row->gameObject());
      r->anchorMin = {0, 1};
      r->anchorMax = {1, 1};
      r->pivot = {0.5f, 1};
      r->SetAnchoredPosition({0, -100.0f * i});
    }
    scroll->onValueChanged.Add(*scroll, [this](Vector2 p) { positions.push_back(p); });
    rt.Step();
  }
  float ContentY() { return scroll->content->anchoredPosition().y; }

  std::vector<Vector2> positions;
  int clicks[ROWS] = {};
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndDoesNotClickTheRowItStartedOn) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  // Starts on row 3, moves up 200 pixels (diagonally: the list only scrolls vertically).
  rt.Drag({360, 490}, {420, 690});
  EXPECT_NEAR(ContentY(), 200, 0.01f);
  EXPECT_EQ(scroll->content->anchoredPosition().x, 0);
  EXPECT_EQ(clicks[3], 0);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4f);
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back().y, 1 - 200.0f / 600, 1e-4f);
  // Row 5 has come into view and takes a click.
  EXPECT_TRUE(rt.Click("Row 5"));
  EXPECT_EQ(clicks[5], 1);
}

TEST_F(ScrollRectTest, TheContentStopsAtItsEnds) {
  rt.Drag({360, 450}, {360, 1250});
  EXPECT_NEAR(ContentY(), 600, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  rt.Drag({360, 830}, {360, 100});
  EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollRectTest, MaskedOutRowsAreNotHit) {
  // Row 5's centre (y 290) is on screen but below the view.
  EXPECT_TRUE(rt.Click("Row 5"));
  EXPECT_EQ(clicks[5], 0);
  rt.runtime().input().PointerMove({360, 290});
  rt.Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  // Without the mask the row sticks out of the view and takes the press.
  scroll->GetComponent<RectMask2D>()->SetEnabled(false);
  rt.Click("Row 5");
  EXPECT_EQ(clicks[5], 1);
}

TEST_F(ScrollRectTest, AScrollbarFollowsTheContentAndScrollsIt) {
  GameObject* g = MakeElement("Shop_Scrollbar", canvas, {220, 0}, {20, 400});
  g->AddComponent<Image>();
  auto* bar = g->AddComponent<Scrollbar>();
  bar->direction = Scrollbar::Direction::BottomToTop;
  GameObject* area = CreateUIObject("Sliding Area", g);
  RectOf(area)->anchorMin = {0, 0};
  RectOf(area)->anchorMax = {1, 1};
  RectOf(area)->sizeDelta = {0, 0};
  GameObject* handle = CreateUIObject("Handle", area);
  RectOf(handle)->sizeDelta = {0, 0};
  handle->AddComponent<Image>();
  bar->handleRect = RectOf(handle);
  scroll->SetVerticalScrollbar(bar);
  rt.Step();
  EXPECT_NEAR(bar->size, 0.4f, 1e-4f);
  EXPECT_NEAR(bar->value(), 1, 1e-4f);
  // The shop's reset sets the bar to 0: the list shows its bottom end.
  bar->SetValue(0);
  EXPECT_NEAR(ContentY(), 600, 0.01f);
  rt.Drag({360, 800}, {360, 500});
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
  // The handle covers the upper part of the track accordingly: 240 of 400 pixels below it.
  Rect h = bar->handleRect->ScreenRect();
  EXPECT_NEAR(h.yMin(), 440 + 120, 0.01f);
  EXPECT_NEAR(h.height, 160, 0.01f);
}

TEST_F(ScrollRectTest, MovingTheContentInCodeIsReportedOnce) {
  positions.clear();
  scroll->content->SetAnchoredPosition({0, 300});
  rt.Step();
  rt.Step();
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_NEAR(positions[0].y, 0.5f, 1e-4f);
  // Out of range, the content is brought back to its end.
  scroll->content->SetAnchoredPosition({0, -50});
  rt.Step();
  EXPECT_NEAR(ContentY(), 0, 0.01f);
}

}  // namespace
}  // namespace engine
