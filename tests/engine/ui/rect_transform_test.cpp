/*
 * Checks how anchors, pivot, position and size turn into screen rectangles, with and without a
 * canvas scaler. Tests build elements under a canvas and compare rectangles in screen pixels, with
 * y counted upwards from the bottom. Some values, such as a rectangle's size, are read straight
 * after a change, while others, such as the position of an element whose parent was resized, are
 * right only after a frame is stepped. The last tests cover what brings about a new layout and
 * what must leave it alone.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeCanvas;
using test::MakeElement;
using test::RectOf;

// Compares each side on its own so that a failure names the one that is off. The tolerance absorbs
// rounding from scales such as two thirds, which floats cannot hold exactly.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// For the top-right corner, the anchor is (1080, 1920) in canvas units and the offset puts the
// pivot at (1050, 1860). The pivot is the element's own top-right corner, so a size of 150 x 90
// reaches down to (900, 1770). Two thirds of that is (600, 1180) with a size of 100 x 60. Where
// the anchors lie apart, sizeDelta is added to their distance: the bottom strip is 1080 - 60 =
// 1020 units wide, or 680 pixels.
struct Layout {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Inside a 600 x 600 panel whose lower-left corner is at the canvas centre.
  bool inPanel;
  Rect expected;  // screen pixels
};

// The 720 x 1280 test screen under a canvas made for 1080 x 1920: one canvas unit is
// two thirds of a pixel.
const Layout LAYOUTS[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, false, {260, 590, 200, 100}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-30, -60}, {150, 90}, false, {600, 1180, 100, 60}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 120}, false, {20, 20, 680, 80}},
    {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -60}, false, {10, 20, 700, 1240}},
    {"top of a panel", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {300, 60}, true, {260, 780, 200, 40}},
};

TEST(RectTransformTest, AnchorsAndPivotGiveTheScreenRectUnderAScaler) {
  for (const Layout& l : LAYOUTS) {
    SCOPED_TRACE(l.name);
    // Each case gets a runtime of its own, so no canvas from the case before is left over.
    TestRuntime rt;
    GameObject* canvas = MakeCanvas("Canvas", 0, {1080, 1920});
    GameObject* parent = canvas;
    if (l.inPanel) {
      parent = CreateUIObject("Panel", canvas);
      // With the pivot in its lower-left corner, the panel reaches from (240, 660) to (840, 1260)
      // in canvas units. An element hung 30 below the middle of its top edge then has its top at
      // 1230 and its bottom at 1170, which is 780 in pixels.
      RectOf(parent)->pivot = {0, 0};
      RectOf(parent)->sizeDelta = {600, 600};
      RectOf(parent)->SetAnchoredPosition({-300, -300});
    }
    GameObject* g = CreateUIObject("Element", parent);
    RectTransform* r = RectOf(g);
    r->anchorMin = l.anchorMin;
    r->anchorMax = l.anchorMax;
    r->pivot = l.pivot;
    r->sizeDelta = l.sizeDelta;
    r->SetAnchoredPosition(l.anchoredPosition);
    // Checked before and after a frame: the rectangle must be right as soon as the values are set,
    // and the layout pass must not shift it.
    ExpectRect(r->ScreenRect(), l.expected);
    rt.Step();
    ExpectRect(r->ScreenRect(), l.expected);
  }
}

struct ScalerCase {
  int width, height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float expected;
};

TEST(RectTransformTest, ScalerMatchesWidthHeightOrBothOfTheReference) {
  // A match of 0 follows the width alone and 1 the height alone. In between, the two ratios blend
  // by powers and not by a plain average: 1280 / 1080 times 720 / 1920 is 4/9, and its square root
  // is 2/3, where an average would give about 0.78. Expand takes the smaller ratio, so the whole
  // reference fits on the screen, and Shrink takes the larger.
  const ScalerCase cases[] = {
      {720, 1280, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 720.0f / 1080},
      {1280, 720, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1280.0f / 1080},
      {1280, 720, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 720.0f / 1920},
      {1280, 720, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.0f / 3},
      {1280, 720, CanvasScaler::ScreenMatchMode::Expand, 0, 720.0f / 1920},
      {1280, 720, CanvasScaler::ScreenMatchMode::Shrink, 0, 1280.0f / 1080},
  };
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    TestRuntime rt(TestRuntime::Options{.width = c.width, .height = c.height});
    GameObject* g = MakeCanvas("Canvas", 0, {1080, 1920});
    auto* scaler = g->GetComponent<CanvasScaler>();
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    // The mode and match were changed after the canvas was made, so a frame has to pass before
    // scaleFactor shows them.
    rt.Step();
    EXPECT_NEAR(g->GetComponent<Canvas>()->scaleFactor, c.expected, 1e-4f);
    // The canvas always covers the screen exactly.
    ExpectRect(RectOf(g)->ScreenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
  }
}

TEST(RectTransformTest, AZeroReferenceResolutionFallsBackToScaleOne) {
  TestRuntime rt;
  GameObject* g = MakeCanvas("Canvas", 0, {0, 0});
  auto* scaler = g->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Only the width is zero here, which is enough to make the ratio of screen to reference a
  // division by zero. The scale has to come out as 1 and not as infinity.
  scaler->referenceResolution = {0, 1920};
  rt.Step();
  EXPECT_EQ(g->GetComponent<Canvas>()->scaleFactor, 1);
}

TEST(RectTransformTest, ACornerAnchoredElementFollowsItsCornerWhenTheScreenTurns) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  GameObject* g = CreateUIObject("Corner", canvas);
  RectTransform* r = RectOf(g);
  r->anchorMin = r->anchorMax = r->pivot = {1, 1};
  r->sizeDelta = {100, 50};
  r->SetAnchoredPosition({-10, -20});
  // The pivot sits at 720 - 10 = 710 and 1280 - 20 = 1260; taking off the size of 100 x 50 gives
  // the lower-left corner (610, 1210). On the turned screen the same sums start from 1280 and 720.
  ExpectRect(r->ScreenRect(), {610, 1210, 100, 50});
  Screen::SetSize(1280, 720);
  rt.Step();
  EXPECT_EQ(r->anchoredPosition(), Vector2(-10, -20));
  ExpectRect(r->ScreenRect(), {1170, 650, 100, 50});
  // position() reads screen pixels after the frame's layout pass, with no extra call.
  EXPECT_NEAR(r->position().x, 1270, 0.01f);
  EXPECT_NEAR(r->position().y, 700, 0.01f);
}

TEST(RectTransformTest, LocalPositionAndAnchoredPositionStayConsistent) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  GameObject* g = CreateUIObject("Element", canvas);
  RectTransform* r = RectOf(g);
  r->anchorMin = r->anchorMax = {0, 0};
  r->SetAnchoredPosition({100, 200});
  // The anchor is the screen's lower-left corner and nothing is scaled, so the anchored position
  // and the screen position are the same numbers.
  EXPECT_EQ(r->position(), Vector3(100, 200, 0));
  // A tween moves localPosition; the anchored position shows the move at once.
  r->localPosition.x += 15;
  EXPECT_EQ(r->anchoredPosition(), Vector2(115, 200));
  // Moving the anchors keeps the anchored position and moves the element.
  r->anchorMin = r->anchorMax = {1, 1};
  EXPECT_EQ(r->anchoredPosition(), Vector2(115, 200));
  // The element has its default size of 100 x 100 and a centred pivot, so the lower-left corner
  // lies 50 below and to the left of the pivot.
  ExpectRect(r->ScreenRect(), {720 + 115 - 50, 1280 + 200 - 50, 100, 100});
  // SetPosition in screen pixels (canvas space) reads back as expected.
  r->SetPosition({360, 640, 0});
  // Counted from the anchor at (720, 1280), the screen's centre is (360 - 720, 640 - 1280).
  EXPECT_EQ(r->anchoredPosition(), Vector2(-360, -640));
}

TEST(RectTransformTest, ReparentingKeepsTheScreenPosition) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement("Panel", canvas, {100, 100}, {200, 200});
  GameObject* g = MakeElement("Element", canvas, {-50, 0}, {40, 40});
  // A copy taken before the move, since the element's own rectangle is worked out again under the
  // new parent.
  Rect before = RectOf(g)->ScreenRect();
  g->SetParent(panel);
  ExpectRect(RectOf(g)->ScreenRect(), before);
  // The panel's centre is (100, 100) from the canvas centre and the element's is (-50, 0), so from
  // the panel it is (-150, -100). The anchored position has to change for the screen position to
  // stay.
  EXPECT_EQ(RectOf(g)->anchoredPosition(), Vector2(-150, -100));
  rt.Step();
  ExpectRect(RectOf(g)->ScreenRect(), before);
}

TEST(RectTransformTest, OffsetsAndSizeSetTheRectangle) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  GameObject* g = CreateUIObject("Element", canvas);
  RectTransform* r = RectOf(g);
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  // Each offset is measured from its own anchor corner, so margins on the upper right are
  // negative. The corners land on (20, 40) and (700, 1240), which gives 680 x 1200.
  r->SetOffsetMin({20, 40});
  r->SetOffsetMax({-20, -40});
  ExpectRect(r->ScreenRect(), {20, 40, 680, 1200});
  EXPECT_EQ(r->offsetMin(), Vector2(20, 40));
  EXPECT_EQ(r->offsetMax(), Vector2(-20, -40));
  // The anchors stay 720 apart, so a width of 300 works out as a size delta of -420. The pivot is
  // in the middle and does not move, which keeps the centre at 360.
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(r->rect().width, 300, 0.01f);
  EXPECT_NEAR(r->ScreenRect().center().x, 360, 0.01f);
}

TEST(RectTransformTest, AnInstantiatedElementKeepsItsLayout) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  GameObject* g = CreateUIObject("Template", canvas);
  RectTransform* r = RectOf(g);
  r->anchorMin = r->anchorMax = r->pivot = {0, 1};
  r->sizeDelta = {80, 30};
  r->SetAnchoredPosition({10, -10});
  GameObject* copy = Instantiate(g, canvas);
  RectTransform* c = RectOf(copy);
  EXPECT_EQ(c->anchorMin, r->anchorMin);
  EXPECT_EQ(c->pivot, r->pivot);
  EXPECT_EQ(c->anchoredPosition(), Vector2(10, -10));
  // The copy has the same parent and the same values, so it must lie exactly over its template.
  ExpectRect(c->ScreenRect(), r->ScreenRect());
}

TEST(RectTransformTest, ANewValueMovesTheElementsBelowByTheNextFrame) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement("Panel", canvas, {0, 0}, {200, 200});
  GameObject* corner = CreateUIObject("Corner", panel);
  RectTransform* c = RectOf(corner);
  c->anchorMin = c->anchorMax = {1, 1};
  c->sizeDelta = {20, 20};
  c->SetAnchoredPosition({-10, -10});
  GameObject* fill = CreateUIObject("Fill", panel);
  RectTransform* f = RectOf(fill);
  f->anchorMin = {0, 0};
  f->anchorMax = {1, 1};
  // With stretched anchors a size delta of zero makes this element as large as the panel, so its
  // width shows the panel's.
  f->sizeDelta = {0, 0};
  rt.Step();
  // The panel's centre is at 360 and half its width is 100; the corner element sits 10 inside that
  // right edge, at 450.
  EXPECT_NEAR(c->position().x, 360 + 100 - 10, 0.01f);
  EXPECT_NEAR(f->rect().width, 200, 0.01f);
  // The rectangle below reads the new size at once; positions follow at the frame's layout.
  RectOf(panel)->sizeDelta = {300, 200};
  EXPECT_NEAR(f->rect().width, 300, 0.01f);
  rt.Step();
  EXPECT_NEAR(c->position().x, 360 + 150 - 10, 0.01f);
  EXPECT_EQ(c->anchoredPosition(), Vector2(-10, -10));
  // The screen turning is a change too.
  Screen::SetSize(1280, 720);
  rt.Step();
  // The centre of the turned screen is at 640, and the panel keeps its width of 300.
  EXPECT_NEAR(c->position().x, 640 + 150 - 10, 0.01f);
  // So is showing an element that was hidden while its parent changed.
  corner->SetActive(false);
  RectOf(panel)->sizeDelta = {100, 200};
  rt.Step();
  // The panel shrank to 100 while this element was inactive. Showing it has to bring about a
  // layout, or it would keep its old place of 780 instead of moving to 680.
  corner->SetActive(true);
  rt.Step();
  EXPECT_NEAR(c->position().x, 640 + 50 - 10, 0.01f);
}

TEST(RectTransformTest, AnIdleFrameLeavesTheLayoutAlone) {
  TestRuntime rt;
  GameObject* canvas = MakeCanvas("Canvas", 0, {1080, 1920});
  GameObject* panel = MakeElement("Panel", canvas, {0, 0}, {200, 200});
  MakeElement("Element", panel, {10, 10}, {20, 20});
  // The first frames still fit the canvas to the screen, so the counters are read once that has
  // settled.
  rt.Step(2);
  const std::uint64_t layout = RectTransform::layoutVersion(), hierarchy = GameObject::hierarchyVersion();
  rt.Step(3);
  EXPECT_EQ(RectTransform::layoutVersion(), layout) << "the canvas fit wrote a value it already had";
  EXPECT_EQ(GameObject::hierarchyVersion(), hierarchy);
  // A value given again unchanged changes nothing either.
  RectOf(panel)->sizeDelta = Vector2{200, 200};
  // No frame is stepped here: the assignment itself moves the counter when the value is new, and
  // an equal value must not.
  EXPECT_EQ(RectTransform::layoutVersion(), layout);
  RectOf(panel)->sizeDelta = Vector2{210, 200};
  // Shows that the counter does react to a real change, without which the equal counts above would
  // prove little.
  EXPECT_GT(RectTransform::layoutVersion(), layout);
}

}  // namespace
}  // namespace engine
