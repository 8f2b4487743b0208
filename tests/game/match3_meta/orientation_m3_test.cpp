// Screen shape and fitting: what the listener announces over a run of screen sizes, which
// layout the activator shows, and where the game camera fits the board.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/screen.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_meta/orientation_activator_m3.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/orientation_listener_m3.h"

namespace {

using O = OrientationM3;

TEST(OrientationTest, TheListenerAnnouncesEachNewShapeOnceAndNothingWithoutASize) {
  engine::TestRuntime rt;
  engine::GameObject::Create("Listener")->AddComponent<OrientationListenerM3>();
  std::vector<O> heard;
  engine::Subscription listening = OrientationListenerM3::OnOrientationChanged().Add([&](O o) { heard.push_back(o); });
  struct Frame {
    int w, h;
  };
  const std::vector<Frame> frames = {{720, 1280}, {720, 1280}, {1280, 720}, {1280, 720}, {1600, 1200},
                                     {0, 0},      {800, 800},  {800, 800},  {720, 1280}, {720, 1440}};
  for (const Frame& f : frames) {
    engine::Screen::SetSize(f.w, f.h);
    rt.Step();
  }
  // A square screen counts as portrait; a new shape within portrait is announced too.
  EXPECT_EQ(heard, (std::vector<O>{O::Portrait, O::Landscape, O::Landscape, O::Portrait, O::Portrait, O::Portrait}));
  // Back on the map the current shape is announced again without a turn.
  OrientationListenerM3::previousOrientation = O::Unknown;
  rt.Step();
  EXPECT_EQ(heard.back(), O::Portrait);
  EXPECT_EQ(heard.size(), 7u);
}

TEST(OrientationTest, LandscapeShowsTheWideLayoutFromARatioOf1_6) {
  engine::TestRuntime rt;
  engine::GameObject* portrait = engine::GameObject::Create("Portrait");
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  engine::GameObject* wide = engine::GameObject::Create("Wide");
  auto* panels = wide->AddComponent<OrientationPanels>();
  panels->panels.emplace_back(nullptr);
  auto* activator = engine::GameObject::Create("Activator")->AddComponent<OrientationActivatorM3>();
  activator->verticalObjects = {portrait};
  activator->horrizontalObjects = {plain};
  activator->horrizontalObjectsHD = {wide};
  struct Case {
    int w, h;
    O announced;
    engine::GameObject* shown;
  };
  for (const Case& c : {Case{2400, 1080, O::Landscape, wide}, Case{1600, 1200, O::Landscape, plain},
                        Case{1600, 1000, O::Landscape, wide}, Case{1599, 1000, O::Landscape, wide},
                        Case{1594, 1000, O::Landscape, plain}, Case{720, 1280, O::Portrait, portrait}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Screen::SetSize(c.w, c.h);
    OrientationListenerM3::OnOrientationChanged().Raise(c.announced);
    for (engine::GameObject* layout : {portrait, plain, wide}) EXPECT_EQ(layout->activeSelf(), layout == c.shown);
    EXPECT_EQ(OrientationActivatorM3::ActiveOrientationCanvas.get(), c.shown);
    EXPECT_EQ(activator->GetCurrentPanels().size(), c.shown == wide ? 1u : 0u) << "a layout without panels has none";
  }
  EXPECT_FLOAT_EQ(OrientationActivatorM3::RoundedRatio(1, 0), 0);
}

TEST(CameraFitTest, TheBoardFitsBetweenThePanels) {
  struct Case {
    const char* what;
    CameraFitInput in;
    float size;
    engine::Vector2 position;
  };
  const engine::Rect field{0, 0, 9, 10};
  const engine::Rect small{0, 0, 2, 2};
  std::vector<Case> cases = {
      {"landscape, tall field", {O::Landscape, field, {0, 0}, 2400, 1080}, 5.5f, {0, 0}},
      {"small field", {O::Landscape, small, {0, 0}, 2400, 1080}, 3, {0, 0}},
      {"no orientation", {O::Unknown, field, {0, 0}, 2400, 1080}, 0, {0, 0}},
      {"no screen", {O::Portrait, field, {0, 0}, 0, 0}, 0, {0, 0}},
      {"portrait, no panels", {O::Portrait, {0, 0, 8, 8}, {1, 2}, 720, 1280}, 8 * 1280 / 720.0f * 0.5f + 1.5f, {1, 2}},
  };
  // Landscape with a left panel 400 wide and none on the right: the band reaches the
  // right edge, so its centre is 200 px right of the screen's and the camera 200 px left.
  CameraFitInput left{O::Landscape, field, {0, 0}, 2400, 1080};
  left.first = engine::Rect{0, 0, 400, 1080};
  cases.push_back({"landscape, left panel", left, 5.5f, {-200 * 2 * 5.5f / 1080, 0}});
  // Landscape on 4:3 with a header 432 px wide and boosts 96 px wide: the band is 496 px,
  // narrower than the field at the size the screen's height alone gives.
  CameraFitInput narrow{O::Landscape, field, {0, 0}, 1024, 768};
  narrow.first = engine::Rect{0, 0, 432, 768};
  narrow.last = engine::Rect{928, 0, 96, 768};
  const float bandSize = (9 + 2) * 768.0f / (2 * 496);
  cases.push_back({"landscape, narrow band", narrow, bandSize, {(512 - 680) * 2 * bandSize / 768, 0}});
  // Portrait: a top panel 320 px tall that starts at x = 100 and is 520 wide, a bottom one
  // 160 px tall. The band's centre: x 360, y (960 + 160) / 2 = 560, 80 px under the
  // screen's centre; the offset field position is taken off.
  CameraFitInput portrait{O::Portrait, field, {3, 0}, 720, 1280};
  portrait.first = engine::Rect{100, 960, 520, 320};
  portrait.last = engine::Rect{0, 0, 720, 160};
  portrait.offsetFieldPosition = {0, 1};
  const float size = (10 * 0.5f + 1.5f) / (1 - 2 * 320.0f / 1280);
  cases.push_back({"portrait, two panels", portrait, size, {3, 80 * 2 * size / 1280 - 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CameraParameters fit = OrientationGameCameraHandle::Fit(c.in);
    EXPECT_NEAR(fit.size, c.size, 1e-4f);
    EXPECT_NEAR(fit.position.x, c.position.x, 1e-4f);
    EXPECT_NEAR(fit.position.y, c.position.y, 1e-4f);
  }
}

}  // namespace
