/*
 * Builds small canvas trees and checks the list that CollectItems returns for drawing. The items
 * follow the hierarchy depth first, and each carries what its ancestors impose on it: alpha from
 * groups, clipping from masks. Disabled or inactive parts are missing from the list.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeCanvas;
using test::MakeElement;
using test::MakeImage;

// What a renderer walks: root canvases bottom first, each one's graphics in drawing order.
TEST(CanvasTest, CollectsGraphicsInDrawingOrderWithGroupsAndMasks) {
  TestRuntime rt;
  // Popup is created first but has the higher order, so creation order alone would give the wrong
  // list.
  GameObject* popup = MakeCanvas("Popup", 10);
  GameObject* hud = MakeCanvas("Hud", 0);
  EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{hud->GetComponent<Canvas>(), popup->GetComponent<Canvas>()}));

  Image* back = MakeImage("Back", hud, {0, 0}, {400, 400});
  auto* group = back->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  // Hiding the mask graphic does not drop it from the list; it stays as item 0 with shown false.
  back->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Image* row = MakeImage("Row", back->gameObject(), {0, 300}, {100, 100});
  Text* label = MakeElement("Label", row->gameObject(), {0, 0}, {80, 80})->AddComponent<Text>();
  MakeImage("Off", hud, {0, 0}, {10, 10})->SetEnabled(false);
  MakeImage("Gone", hud, {0, 0}, {10, 10})->gameObject()->SetActive(false);
  GameObject* nested = MakeElement("Nested", hud, {0, 0}, {10, 10});
  // A disabled nested canvas takes the graphics below it out too.
  nested->AddComponent<Canvas>()->SetEnabled(false);
  MakeImage("InDisabledCanvas", nested, {0, 0}, {10, 10});
  Image* front = MakeImage("Front", hud, {0, 0}, {50, 50});

  auto items = hud->GetComponent<Canvas>()->CollectItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].graphic, back);
  EXPECT_EQ(items[1].graphic, row);
  EXPECT_EQ(items[2].graphic, label);
  EXPECT_EQ(items[3].graphic, front);
  EXPECT_FALSE(items[0].shown);
  EXPECT_TRUE(items[1].shown);
  EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(items[2].alpha, 0.5f);
  EXPECT_FLOAT_EQ(items[3].alpha, 1);
  // The mask clips what is below it, not itself.
  EXPECT_FALSE(items[0].clipped);
  EXPECT_TRUE(items[1].clipped);
  // The rect has Back's size of 400 by 400, not Row's 100 by 100.
  EXPECT_EQ(items[1].clipRect, (Rect{160, 440, 400, 400}));
  EXPECT_FALSE(items[3].clipped);
}

TEST(CanvasTest, ACanvasWithoutARectTransformIsReported) {
  TestRuntime rt;
  GameObject::Create("Plain")->AddComponent<Canvas>();
  EXPECT_TRUE(rt.LogContains("Canvas on 'Plain' needs a RectTransform"));
}

}  // namespace
}  // namespace engine
