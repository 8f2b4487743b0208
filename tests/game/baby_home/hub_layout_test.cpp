// What a child sees in the hub: the baby's face uncovered by every counter, control and the
// banner, on a phone (9:16) and a tablet (3:4), with and without the banner; a picture
// with a word on every control; text panels opaque enough to read.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/shared/ui_factory.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Rect;

// One screen to lay the hub out on. The width and height are pixels; the flag says whether the
// banner's room is kept, since the test gives that room back itself when the flag is false.
struct ScreenCase {
  const char* name;
  int width, height;
  bool banner;
};

class HubLayoutTest : public HubTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // Replaces the fixture's runtime with one of the given size, keeping the same data directory,
  // and then loads the hub in it.
  void StartHubOn(int width, int height) {
    // The old runtime is destroyed before the new one is built. A plain assignment would construct
    // the new one first, and two runtimes would be alive at the same time.
    rt_.reset();
    rt_ = std::make_unique<engine::TestRuntime>(
        engine::TestRuntime::Options{.dataDir = dataDir_, .width = width, .height = height});
    LoadHub();
  }
};

// The head's box projected on the screen: the face the child looks at, in pixels.
Rect FaceOnScreen(GameObject* head) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Bounds b = head->GetComponent<engine::MeshRenderer>()->bounds();
  // The lower bounds start at the largest float and the upper bounds at its negative, so the first
  // corner replaces all four.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of the counter choose minimum or maximum per axis, which gives all eight
    // corners. Corner 5 is binary 101: maximum x, minimum y, maximum z.
    const engine::Vector3 p{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                            corner & 4 ? b.max().z : b.min().z};
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Formats a rectangle for failure messages. The casts drop the fraction, so 12.9 prints as 12, and
// a miss of less than a pixel may not be visible in the text.
std::string Show(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

TEST_P(HubLayoutTest, NothingCoversTheBabysFace) {
  const ScreenCase& c = GetParam();
  StartHubOn(c.width, c.height);
  // The banner loads on its own soon after the start; without it, its room is given back.
  rt().Advance(1);
  AdMobBannerAd* banner = main().banner.get();
  // Checked first because both branches build on a loaded banner: one gives its room back, the
  // other expects its placeholder to be active.
  ASSERT_TRUE(banner->IsBannerAdLoaded);
  if (!c.banner) banner->RemoveBannerSpaceOffset();
  // The sleep video button is switched on so that the layout is judged with it in place.
  values().ShowSleepButtonVideoAd(true);
  rt().Step();
  // The rectangles below are read after the canvases are updated, so they take in the banner
  // change and the extra button.
  engine::Canvas::ForceUpdateCanvases();

  const Rect face = FaceOnScreen(rt().Find("Head"));
  const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
  // A tiny or empty face would pass the overlap checks without proving anything. On the 720 pixel
  // phone the face must be wider than 108 pixels.
  ASSERT_GT(face.width, c.width * 0.15f) << "the face is large enough to see: " << Show(face);
  EXPECT_TRUE(face.x >= 0 && face.y >= 0 && face.xMax() <= screen.xMax() && face.yMax() <= screen.yMax())
      << Show(face);

  std::vector<std::pair<std::string, Rect>> shown;
  GameObject* area = rt().Find("Panel_Safe_Area");
  // Looks at the direct children of the safe area that are active and carry an image. Labels and
  // pictures inside a control are not listed on their own, as the control's rectangle stands for
  // them.
  for (GameObject* child : area->children())
    if (child->activeInHierarchy() && child->GetComponent<engine::Image>())
      shown.emplace_back(child->name, ui::RectOf(child)->ScreenRect());
  // The placeholder joins the list through the banner's own pointer, so the strip reserved for the
  // advertisement is held to the same rules as the controls.
  GameObject* placeholder = banner->bannerPlaceholder.get();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->activeSelf(), c.banner);
  if (placeholder->activeInHierarchy()) shown.emplace_back(placeholder->name, ui::RectOf(placeholder)->ScreenRect());
  // Guards the loop below: with a nearly empty list the checks would pass while the hub showed
  // almost nothing.
  EXPECT_GE(shown.size(), 20u) << "counters, name and controls";
  for (const auto& [name, rect] : shown) {
    EXPECT_FALSE(rect.Overlaps(face)) << name << " " << Show(rect) << " covers the face " << Show(face);
    // Half a pixel of slack on each side allows for rounding when canvas units are scaled to
    // pixels.
    EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f && rect.xMax() <= screen.xMax() + 0.5f &&
                rect.yMax() <= screen.yMax() + 0.5f)
        << name << " " << Show(rect) << " is off the screen";
  }
  // The header moved down by the banner's room and still ends above the face.
  const Rect level = ui::RectOf(rt().Find("Counter_Level"))->ScreenRect();
  const float scale = rt().Find(MainPrefs::CANVAS_MAIN)->GetComponent<engine::Canvas>()->scaleFactor;
  // Screen y grows upward, so the header's upper edge is the screen height less one scaled
  // spacing. The banner's offset is added to it, which means a header that moves down needs a
  // negative offset.
  const float top = c.height - ui::SPACING * scale;
  EXPECT_NEAR(level.yMax(), c.banner ? top + AdMobBannerAd::OFFCET_MAX_Y * scale : top, 1);
  EXPECT_GT(level.y, face.yMax());
}

// The case name becomes the last part of the test's name, so it has to be unique and made of
// letters and digits. The last case, 1080 by 2340, is narrower for its height than 9:16.
INSTANTIATE_TEST_SUITE_P(Hub, HubLayoutTest,
                         ::testing::Values(ScreenCase{"Phone", 720, 1280, false},
                                           ScreenCase{"PhoneWithBanner", 720, 1280, true},
                                           ScreenCase{"Tablet", 1536, 2048, false},
                                           ScreenCase{"TabletWithBanner", 1536, 2048, true},
                                           ScreenCase{"TallPhoneWithBanner", 1080, 2340, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using HubPicturesTest = HubTest;

// The controls whose word is their picture: the number keys and the board's cells.
bool WordIsItsPicture(const GameObject* control) {
  // The prefix has 14 characters, so a length of 15 leaves room for exactly one more:
  // "Button_Square_3" matches and "Button_Square_10" does not.
  const std::string& name = control->name;
  return name.size() == 1 || (name.rfind("Button_Square_", 0) == 0 && name.size() == 15);
}

TEST_F(HubPicturesTest, EveryControlShowsAPictureWithItsWord) {
  StartHub();
  int pictured = 0;
  for (const char* root : {MainPrefs::CANVAS_MAIN, "In_Hub_Games", "Canvas_Overlay"}) {
    for (engine::Button* button : rt().Find(root)->GetComponentsInChildren<engine::Button>(true)) {
      GameObject* control = button->gameObject();
      if (IsTouchArea(control)) continue;
      GameObject* label = control->FindChild("Label");
      ASSERT_NE(label, nullptr) << control->name;
      EXPECT_FALSE(label->GetComponent<engine::Text>()->text.empty()) << control->name;
      GameObject* picture = control->FindChild("Picture");
      // The skip comes after the label checks, so number keys and board cells still need a word;
      // from here on a picture is required.
      if (WordIsItsPicture(control)) continue;
      ASSERT_NE(picture, nullptr) << control->name << " has no picture";
      auto* image = picture->GetComponent<engine::Image>();
      ASSERT_NE(image->sprite, nullptr) << control->name;
      const auto& pages = engine::Fonts::Current().pages();
      // The sprite's texture has to be one of the font's current atlas pages, which ties each
      // picture to a glyph and not to an image file.
      EXPECT_NE(std::find(pages.begin(), pages.end(), image->sprite->texture), pages.end())
          << control->name << ": cut from the font engine's atlas";
      EXPECT_EQ(image->sprite->name.rfind("Glyph_", 0), 0u) << control->name;
      EXPECT_FALSE(image->raycastTarget) << control->name << ": a press goes to the control";
      // The picture and the word lie on the card, side by side or one above the other.
      const Rect card = ui::RectOf(control)->rect();
      const Rect p = ui::RectOf(picture)->rect();
      // The picture must span at least 45 percent of the card's shorter side. On a card of 130 by
      // 110 that is 49.5 units.
      EXPECT_GE(p.width, std::min(card.width, card.height) * 0.45f) << control->name;
      const engine::Vector2 pc = engine::Vector2(ui::RectOf(picture)->localPosition),
                            wc = engine::Vector2(ui::RectOf(label)->localPosition);
      EXPECT_TRUE(pc.y > wc.y + 1 || pc.x < wc.x - 1) << control->name << ": the picture above or left of the word";
      ++pictured;
    }
  }
  // A lower bound instead of an exact count: controls can be added freely, but a search that finds
  // few of them fails.
  EXPECT_GE(pictured, 40);
  EXPECT_FALSE(rt().LogContains("Pictures:")) << "every picture is in the font";
}

TEST_F(HubPicturesTest, EveryWordFitsItsCard) {
  StartHub();
  engine::Fonts& fonts = engine::Fonts::Current();
  for (const char* root : {MainPrefs::CANVAS_MAIN, "In_Hub_Games", "Canvas_Overlay"}) {
    for (engine::Button* button : rt().Find(root)->GetComponentsInChildren<engine::Button>(true)) {
      if (IsTouchArea(button->gameObject())) continue;
      auto* label = button->gameObject()->FindChild("Label")->GetComponent<engine::Text>();
      const Rect box = ui::RectOf(label->gameObject())->rect();
      // Wrapped over lines the box is tall enough for, no word wider than the box.
      const float lines = std::floor(box.height / fonts.LineHeight(static_cast<float>(label->fontSize)));
      EXPECT_GE(lines, 1) << button->gameObject()->name;
      // The text is measured as one run and compared with the width of all lines together, so two
      // lines allow twice the box width. With no full line the factor stays at 1, and the check
      // above reports the missing height.
      EXPECT_LE(fonts.Measure(label->text, static_cast<float>(label->fontSize)), box.width * std::max(1.0f, lines))
          << button->gameObject()->name << ": \"" << label->text << "\"";
      EXPECT_GE(label->fontSize, 14) << button->gameObject()->name;
    }
  }
}

TEST_F(HubPicturesTest, PanelsThatHoldTextAreOpaqueEnoughToRead) {
  StartHub();
  int panels = 0;
  for (GameObject* child : rt().Find("Panel_Safe_Area")->children()) {
    // A counter is recognised by its "Caption" child; the name panel has to be matched by its
    // object name. Other children of the safe area are passed over.
    if (!child->FindChild("Caption") && child->name != MainPrefs::BUTTON_NAME) continue;
    ++panels;
    auto* card = child->GetComponent<engine::Image>();
    EXPECT_GE(card->color.a, 0.9f) << child->name;
  }
  // The count is exact, so a counter that loses its caption, or a new one, makes this fail and the
  // number has to be updated with it.
  EXPECT_EQ(panels, 11) << "ten counters and the name";
}

}  // namespace
}  // namespace game::testing
