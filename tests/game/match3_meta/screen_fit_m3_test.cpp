// Screen fitting of the match-3 game: the tablet verdict, the safe area, the places that
// move with the orientation, the button row that fits its number, and the level screen
// as a player sees it on phones and tablets held either way, and the map as large in
// landscape as on the same screen held upright.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/screen.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/canvas_scaler.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/canvas_helper_m3.h"
#include "game/match3_meta/map_camera_m3.h"
#include "game/match3_meta/m3_tablet_detection.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"
#include "game/match3_meta/orientation_camera_handle_m3.h"
#include "game/match3_meta/orientation_handle.h"
#include "game/match3_meta/proportional_scale_ui_m3.h"
#include "game/match3_meta/tutorial_manager_m3.h"
#include "game/shared/ui_factory.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

namespace ui = game::ui;
using engine::Rect;
using engine::Vector2;
using O = OrientationM3;

// The verdict needs both a large diagonal and a long side under twice the short one. The diagonal
// is in inches: 1536 x 2048 has a diagonal of 2560 px, and 2560 / 264 is about 9.7.
TEST(TabletTest, ALargeScreenLessThanTwiceAsLongAsWideIsATablet) {
  struct Case {
    int w, h;
    float dpi;
    bool tablet;
  };
  // The cases part the two conditions: 1080 x 1920 at 440 dpi has a tablet's shape (1.78 : 1) but
  // only 5 inches, and the same pixels without a dpi pass on shape alone. Exactly 2 : 1 already
  // fails, and a side of 0 gives false before any ratio matters.
  for (const Case& c : {Case{2560, 1600, 300, true},   // 10 inches, 1.6 : 1
                        Case{1600, 2560, 300, true},   // the same, upright
                        Case{2400, 1080, 376, false},  // a 7-inch phone: 2.2 : 1
                        Case{1536, 2048, 264, true},   // 9.7 inches, 4 : 3
                        Case{1080, 1920, 440, false},  // 5 inches
                        Case{1080, 1920, 0, true},     // no dpi: the shape decides
                        Case{1080, 2160, 0, false},    // no dpi, exactly 2 : 1
                        Case{0, 1280, 160, false}}) {  // no side
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + "@" + std::to_string(c.dpi));
    EXPECT_EQ(M3TabletDetection::IsTabletScreen(c.w, c.h, c.dpi), c.tablet);
  }
}

TEST(TabletTest, ATabletGetsItsReferenceResolutionsAndCamera) {
  // Each pass has a runtime of its own, so the detection made in the second pass has to become
  // Instance afresh.
  for (bool tablet : {true, false}) {
    engine::TestRuntime rt;
    // The size is set before the detection exists. 1536 x 2048 at 264 dpi is a 9.7-inch 4 : 3
    // screen; 1080 x 2400 is 2.2 : 1 and so fails on shape.
    engine::Screen::SetSize(tablet ? 1536 : 1080, tablet ? 2048 : 2400, tablet ? 264 : 400);
    engine::GameObject* canvas = ui::CreateCanvas("CanvasGlobal", nullptr, 0);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->localPosition = {2, 5, -10};
    auto* detection = engine::GameObject::Create("TabletDetection")->AddComponent<M3TabletDetection>();
    detection->canvScalerGlobal = canvas->GetComponent<engine::CanvasScaler>();
    detection->mainCamera = camera;
    engine::GameObject::Create("Updater")->AddComponent<M3GameCameraUpdater>();
    rt.Step();
    EXPECT_EQ(detection->IsTablet, tablet);
    EXPECT_TRUE(rt.LogContains(tablet ? "Is Tablet: True" : "Is Tablet: False"));
    const Vector2 reference = tablet ? Vector2{2180, 1000} : ui::REFERENCE_RESOLUTION;
    EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->referenceResolution, reference);
    // On a tablet only the camera's height changes, from 5 to 0.66; x and z keep the values given
    // above. On a phone the whole position stays.
    const engine::Vector3 place = tablet ? engine::Vector3{2, 0.66f, -10} : engine::Vector3{2, 5, -10};
    EXPECT_EQ(camera->transform()->localPosition, place);
    EXPECT_FLOAT_EQ(camera->orthographicSize, tablet ? 6.87f : 5);
    // A second copy leaves the first in charge.
    engine::GameObject::Create("Second")->AddComponent<M3TabletDetection>();
    EXPECT_EQ(M3TabletDetection::Instance.get(), detection);
  }
}

// Members are built in the order they are declared, so the runtime must stay first: the canvases
// are created in it, and each area needs its canvas. Destruction runs the other way, with the
// runtime going last.
struct SafeAreaScreen {
  engine::TestRuntime rt;
  engine::GameObject* first = ui::CreateCanvas("First", nullptr, 0);
  engine::GameObject* second = ui::CreateCanvas("Second", nullptr, 1);
  engine::RectTransform* firstArea = ui::RectOf(AddSafeArea(first));
  engine::RectTransform* secondArea = ui::RectOf(AddSafeArea(second));
};

TEST(SafeAreaTest, EverySafeAreaFollowsTheNotch) {
  SafeAreaScreen s;
  int resized = 0, turned = 0;
  // The handlers hold references to the counters, so the counters are declared first and outlive
  // both subscriptions.
  engine::Subscription r = CanvasHelperM3::onResolutionChange().Add([&] { ++resized; });
  engine::Subscription t = CanvasHelperM3::onOrientationChange().Add([&] { ++turned; });
  s.rt.Step();
  EXPECT_EQ(s.firstArea->anchorMin, (Vector2{0, 0})) << "no notch: the whole screen";
  EXPECT_EQ(s.firstArea->anchorMax, (Vector2{1, 1}));
  // The notch moves while the first canvas is hidden: the other helper keeps the watch.
  s.first->SetActive(false);
  // On the 720 x 1280 screen this cuts 64 px off the bottom and the top. Anchors are shares of the
  // screen: 64 / 1280 = 0.05 and (64 + 1152) / 1280 = 0.95.
  engine::Screen::SetSafeArea({0, 64, 720, 1152});
  s.rt.Step();
  for (engine::RectTransform* area : {s.firstArea, s.secondArea}) {
    EXPECT_EQ(area->anchorMin, (Vector2{0, 0.05f}));
    EXPECT_EQ(area->anchorMax, (Vector2{1, 0.95f}));
  }
  EXPECT_EQ(CanvasHelperM3::GetSafeAreaSize().y, 1152);
  EXPECT_EQ(CanvasHelperM3::GetCanvasSize(), (Vector2{720, 1280}));
  // Turned, with the notch on the left.
  engine::Screen::SetSize(1280, 720);
  // The inset is now along the width: 64 / 1280 = 0.05 on the left, and 64 + 1216 = 1280 reaches
  // the right edge, hence the anchor 1 there.
  engine::Screen::SetSafeArea({64, 0, 1216, 720});
  s.rt.Step();
  EXPECT_TRUE(CanvasHelperM3::isLandscape.value());
  // One over the whole test so far: neither the first frame nor the change of safe area alone
  // counts as a new resolution, and the turn is told once.
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(turned, 1);
  EXPECT_EQ(s.secondArea->anchorMin, (Vector2{0.05f, 0}));
  EXPECT_EQ(s.secondArea->anchorMax, (Vector2{1, 1}));
  // A helper gone leaves the list.
  engine::Destroy(s.first);
  s.rt.Step();
  // The size is asserted, not just expected, because front() on an empty list is undefined.
  ASSERT_EQ(CanvasHelperM3::helpers->size(), 1u);
  EXPECT_EQ(CanvasHelperM3::helpers->front().get(), s.second->GetComponent<CanvasHelperM3>());
}

// Announcements are raised by hand here, with no listener in the scene, so each handle is tested
// on the orientation it is told and not on the screen's size.
TEST(OrientationHandleTest, EachOrientationPutsItsPlaceAndTheLastMatchWins) {
  engine::TestRuntime rt;
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
  engine::GameObject* a = ui::CreateElement("A", canvas, {ui::BOTTOM, {0, 90}, {720, 160}});
  engine::GameObject* b = ui::CreateElement("B", canvas, {ui::BOTTOM, {0, 90}, {720, 160}});
  auto* handle = engine::GameObject::Create("Handle")->AddComponent<OrientationHandle>();
  // Follow takes the portrait place first and the landscape place second, each as edge, position
  // and size.
  handle->Follow(a, {ui::BOTTOM, {0, 90}, {720, 160}}, {ui::RIGHT, {-95, 0}, {170, 720}});
  // An entry pairs its objects with rows of orientation, {x, y, width, height} and an optional
  // edge. Two rows here match Landscape; both are gone through in order, so B ends at position (9,
  // 10) and size (11, 12), not at (1, 2) and (3, 4).
  handle->list.push_back({{b},
                          {{O::Landscape, {1, 2, 3, 4}, std::nullopt},
                           {O::Portrait, {5, 6, 7, 8}, std::nullopt},
                           {O::Landscape, {9, 10, 11, 12}, std::nullopt}}});
  OrientationListenerM3::OnOrientationChanged().Raise(O::Landscape);
  EXPECT_EQ(ui::RectOf(a)->anchorMin, ui::RIGHT);
  EXPECT_EQ(ui::RectOf(a)->anchoredPosition(), (Vector2{-95, 0}));
  EXPECT_EQ(ui::RectOf(a)->sizeDelta, (Vector2{170, 720}));
  EXPECT_EQ(ui::RectOf(b)->anchoredPosition(), (Vector2{9, 10}));
  EXPECT_EQ(ui::RectOf(b)->sizeDelta, (Vector2{11, 12}));
  EXPECT_EQ(ui::RectOf(b)->anchorMin, ui::BOTTOM) << "an entry without an edge keeps its own";
  // The way back must restore the edge as well as position and size, or A would stay anchored to
  // the right.
  OrientationListenerM3::OnOrientationChanged().Raise(O::Portrait);
  EXPECT_EQ(ui::RectOf(a)->anchorMax, ui::BOTTOM);
  EXPECT_EQ(ui::RectOf(a)->anchoredPosition(), (Vector2{0, 90}));
  EXPECT_EQ(ui::RectOf(a)->sizeDelta, (Vector2{720, 160}));
  EXPECT_EQ(ui::RectOf(b)->anchoredPosition(), (Vector2{5, 6}));
  // A handle made later, in a scene loaded again, starts at the last announcement.
  OrientationListenerM3::previousOrientation = O::Landscape;
  engine::GameObject* c = ui::CreateElement("C", canvas, {ui::BOTTOM, {0, 90}, {720, 160}});
  engine::GameObject::Create("Again")->AddComponent<OrientationHandle>()->Follow(
      c, {ui::BOTTOM, {0, 90}, {720, 160}}, {ui::RIGHT, {-95, 0}, {170, 720}});
  // Nothing is raised after this handle is made, and the last one raised was Portrait. C can reach
  // the right edge only through previousOrientation, which the test has set to Landscape.
  rt.Step();
  EXPECT_EQ(ui::RectOf(c)->anchoredPosition(), (Vector2{-95, 0}));
}

// The announcement carries only the orientation, so the camera handle has to take the size from
// the screen. That is why each SetSize comes before its Raise.
TEST(OrientationHandleTest, TheCameraAndTheScalerFollowTheAnnouncement) {
  engine::TestRuntime rt;
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  engine::GameObject::Create("Handle")->AddComponent<OrientationCameraHandleM3>()->mainCamera = camera;
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
  canvas->AddComponent<CanvasActivator>();
  auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  engine::Screen::SetSize(2400, 1080);
  OrientationListenerM3::OnOrientationChanged().Raise(O::Landscape);
  // The orthographic size is half the view's height. 15 units over 2400 px is 0.00625 a pixel,
  // times 1080 is 6.75 units high, so the size is 3.375.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15.0f / 2400 * 1080 * 0.5f) << "a view 15 units wide";
  // 0 scales the canvas by the screen's width and 1 by its height, so the scaler follows the
  // shorter reference in neither case but the width in landscape and the height in portrait.
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
  engine::Screen::SetSize(1080, 2400);
  OrientationListenerM3::OnOrientationChanged().Raise(O::Portrait);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15.0f / 1080 * 2400 * 0.5f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
  // A screen without a width gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(OrientationCameraHandleM3::SizeFor(0, 720), 0);
}

TEST(ButtonRowTest, TheFewerButtonsShownTheLargerTheirCells) {
  struct Case {
    int shown;
    float side;
  };
  // The side goes by steps, not by a formula: up to one button 280, two 140, three or four 150,
  // five and more 130. Two buttons get smaller cells than three.
  for (const Case& c : {Case{0, 280}, Case{1, 280}, Case{2, 140}, Case{3, 150}, Case{4, 150}, Case{5, 130},
                        Case{8, 130}})
    EXPECT_FLOAT_EQ(ProportionalScaleUIM3::SideFor(c.shown), c.side) << c.shown;

  engine::TestRuntime rt;
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
  engine::GameObject* row = ui::CreateElement("Row", canvas, {ui::BOTTOM, {0, 90}, {720, 160}});
  std::vector<engine::GameObject*> buttons;
  for (int i = 0; i < 5; ++i) buttons.push_back(ui::CreateElement("B" + std::to_string(i), row, {}));
  row->AddComponent<GridLayoutM3>();
  row->AddComponent<ProportionalScaleUIM3>();
  // Hidden buttons must not count: three of the five are left, which picks the side of 150, where
  // five would give 130.
  buttons[1]->SetActive(false);
  buttons[3]->SetActive(false);
  rt.Step();
  // Three shown in a centred row of 150 cells; the hidden ones keep their place.
  EXPECT_EQ(ui::RectOf(buttons[0])->anchoredPosition(), (Vector2{-160, 0}));
  // Neighbouring centres are 160 apart, a cell of 150 and a gap of 10. Three cells take 3 * 150 +
  // 2 * 10 = 470, which fits the row's 720, and the middle one stands at 0.
  EXPECT_EQ(ui::RectOf(buttons[2])->anchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(ui::RectOf(buttons[4])->anchoredPosition(), (Vector2{160, 0}));
  EXPECT_EQ(ui::RectOf(buttons[4])->sizeDelta, (Vector2{150, 150}));
  // The new side goes only to the buttons shown; a hidden one keeps the size it was created with.
  EXPECT_EQ(ui::RectOf(buttons[1])->sizeDelta, (Vector2{100, 100}));
  // A narrow rectangle stacks them in a column.
  ui::RectOf(row)->sizeDelta = Vector2{170, 720};
  // A width of 170 has room for one cell of 150, while the height of 720 holds all 470 of the
  // column. The first button goes on top, as y grows upwards.
  rt.Step();
  EXPECT_EQ(ui::RectOf(buttons[0])->anchoredPosition(), (Vector2{0, 160}));
  EXPECT_EQ(ui::RectOf(buttons[4])->anchoredPosition(), (Vector2{0, -160}));
}

// ---- the level screen on real screens ----

bool Within(const Rect& inner, const Rect& outer) {
  // One pixel of play on every side, so that rounding in the layout does not fail a rectangle that
  // touches the edge.
  constexpr float SLACK = 1;
  return inner.x + SLACK >= outer.x && inner.y + SLACK >= outer.y && inner.xMax() <= outer.xMax() + SLACK &&
         inner.yMax() <= outer.yMax() + SLACK;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

// The squares of the board in play, in screen pixels.
Rect BoardOnScreen() {
  // Gives an empty rectangle when there is no board or no main camera, so a caller must check the
  // width before it trusts an overlap test.
  FieldBoardM3* board = FieldInPlay();
  engine::Camera* camera = engine::Camera::main();
  if (!board || !camera) return {};
  const Rect field = board->GetFieldRect();  // from square (0, 0) at the top left
  // The field's rectangle runs between the centres of the outer squares, so half a square is added
  // on each side. A field {0, 0, 8, 8} gives the corners (-0.5, 0.5) and (8.5, -8.5), nine squares
  // each way. Rows go down from y, hence the minus on the height.
  const engine::Vector3 a = camera->WorldToScreenPoint({field.x - 0.5f, field.y + 0.5f, 0});
  const engine::Vector3 b = camera->WorldToScreenPoint({field.xMax() + 0.5f, field.y - field.height - 0.5f, 0});
  // The first point is the top left and the second the bottom right; min and abs turn them into a
  // rectangle with its origin at the lower left, like those of the interface.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect ScreenRectOf(engine::GameObject* object) { return ui::RectOf(object)->ScreenRect(); }

// The active object named `name` under `root`.
engine::GameObject* ActiveChild(engine::GameObject* root, const std::string& name) {
  // Without the argument true the search passes over inactive objects. The first match wins, so
  // callers give the narrowest root they can, such as the active layout for its header.
  for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>())
    if (t->gameObject()->name == name) return t->gameObject();
  return nullptr;
}

// The size and the safe area are those of the final screen. With turnInLevel the level is opened
// on the screen with its sides swapped and turned afterwards.
struct LevelScreenCase {
  const char* what;
  int w, h;
  Rect safe;  // empty: the whole screen
  bool turnInLevel;
};

class LevelScreenTest : public ::testing::TestWithParam<LevelScreenCase> {};

// Plays the way in as a player does, from the map through the popup to level 1, then measures
// everything in screen pixels. The board is checked against each panel, and the panels against the
// safe area and one another.
TEST_P(LevelScreenTest, TheBoardIsClearOfEveryPanelAndThePanelsOfOneAnother) {
  const LevelScreenCase& c = GetParam();
  engine::TestRuntime::Options options;
  options.width = c.turnInLevel ? c.h : c.w;
  options.height = c.turnInLevel ? c.w : c.h;
  engine::TestRuntime rt(options);
  // A case that turns has to wait with its safe area, which is in pixels of the turned screen:
  // {110, 0, 2180, 1080} would not fit the 1080 x 2400 screen it starts on.
  if (c.safe.width > 0 && !c.turnInLevel) engine::Screen::SetSafeArea(c.safe);
  LoadM3Alone(rt);
  ASSERT_TRUE(TapMapLevel(rt, 1));
  rt.Advance(0.6);
  ASSERT_TRUE(rt.Click("Play"));
  // The tutorial is the sign that the level is under way, and its text is one of the panels
  // measured below.
  ASSERT_TRUE(rt.RunUntil([] { return engine::GameObject::Find("Tutorial") != nullptr; }, 15));
  if (c.turnInLevel) {
    engine::Screen::SetSize(c.w, c.h);
    if (c.safe.width > 0) engine::Screen::SetSafeArea(c.safe);
  }
  rt.Advance(1.5);  // the turn's two fits and zooms
  const Rect safe = engine::Screen::safeArea();
  const Rect board = BoardOnScreen();
  // Stops the test when no board was found; an empty rectangle would make the overlap checks below
  // mean nothing.
  ASSERT_GT(board.width, 0);
  EXPECT_TRUE(Within(board, {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)})) << Describe(board);

  engine::GameObject* layout = OrientationActivatorM3::ActiveOrientationCanvas.get();
  ASSERT_NE(layout, nullptr);
  // A square screen is not wider than tall, so it takes the vertical header.
  EXPECT_EQ(layout->name, c.w > c.h ? "LevelHeaderHorizontal" : "LevelHeaderVertical");
  engine::GameObject* level = LevelManagerM3::THIS->Level.get();
  // The header must stay first in the list: the exception for the corner buttons below looks for
  // it only as the earlier of a pair.
  std::vector<std::pair<std::string, Rect>> panels = {{"header", ScreenRectOf(ActiveChild(layout, "Header"))}};
  for (const auto& icon : LevelManagerM3::THIS->InGameBoosts)
    if (icon && icon->gameObject()->activeInHierarchy())
      panels.emplace_back(icon->gameObject()->name, ScreenRectOf(icon->gameObject()));
  for (const char* button : {"PauseButton", "SettingsButton"})
    panels.emplace_back(button, ScreenRectOf(ActiveChild(level, button)));
  const auto* tutorial = engine::FindObjectOfType<TutorialManagerM3>();
  ASSERT_TRUE(tutorial && tutorial->text);
  // The text's parent is measured, so what is drawn around the words has to be clear of the board
  // too.
  panels.emplace_back("tutorial text", ScreenRectOf(tutorial->text->transform()->parent()->gameObject()));
  for (const auto& [name, rect] : panels) {
    EXPECT_FALSE(rect.Overlaps(board)) << name << " " << Describe(rect) << " covers the board " << Describe(board);
    EXPECT_TRUE(Within(rect, safe)) << name << " " << Describe(rect) << " leaves the safe area";
  }
  // Nothing covers another, but the corner buttons stand over the header's free end.
  for (std::size_t i = 0; i < panels.size(); ++i)
    for (std::size_t j = i + 1; j < panels.size(); ++j) {
      // Only header with button is let off. The header's rectangle spans more than what it shows,
      // so the part that matters, the star bar, is checked against the buttons on its own.
      const bool corner = panels[i].first == "header" && panels[j].first.ends_with("Button");
      if (!corner) {
        EXPECT_FALSE(panels[i].second.Overlaps(panels[j].second)) << panels[i].first << " / " << panels[j].first;
      }
    }
  // The star bar and its last star are clear of the corner buttons.
  engine::GameObject* bar = ActiveChild(layout, "Bar");
  // The last star is measured besides the bar, which also catches a star that stands out past the
  // bar's end.
  for (const Rect& star : {ScreenRectOf(bar), ScreenRectOf(ActiveChild(bar, "Star3"))})
    for (const char* button : {"PauseButton", "SettingsButton"})
      EXPECT_FALSE(star.Overlaps(ScreenRectOf(ActiveChild(level, button)))) << button << " covers the star bar";
}

// Both safe areas are even: 90 px at the bottom and 2400 - 90 - 2220 = 90 at the top, or 110 px at
// either side. The last argument makes test names of the labels, so each must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, LevelScreenTest,
    ::testing::Values(LevelScreenCase{"phone", 720, 1280, {}, false},
                      LevelScreenCase{"phoneLandscape", 1280, 720, {}, false},
                      LevelScreenCase{"tallPhoneWithNotch", 1080, 2400, {0, 90, 1080, 2220}, false},
                      LevelScreenCase{"tallPhoneTurnedWithNotch", 2400, 1080, {110, 0, 2180, 1080}, true},
                      LevelScreenCase{"tablet", 1536, 2048, {}, false},
                      LevelScreenCase{"tabletLandscape", 2048, 1536, {}, false},
                      LevelScreenCase{"phoneTurned", 1280, 720, {}, true},
                      LevelScreenCase{"oldTablet", 768, 1024, {}, false},
                      LevelScreenCase{"oldTabletLandscape", 1024, 768, {}, false},
                      LevelScreenCase{"square", 1000, 1000, {}, false}),
    [](const ::testing::TestParamInfo<LevelScreenCase>& info) { return std::string(info.param.what); });

// ---- the map on real screens ----

// The map's top bar takes its counters and the settings button in, and is slimmer when
// the screen is wider than tall.
void ExpectTheBarHoldsItsCounters(engine::GameObject* map) {
  const Rect bar = ScreenRectOf(ActiveChild(map, "TopBar"));
  for (const char* name : {"Lifes", "LifeTimer", "Gems", "SettingsButton"})
    EXPECT_TRUE(Within(ScreenRectOf(ActiveChild(map, name)), bar)) << name << " out of the bar " << Describe(bar);
  engine::RectTransform* canvas = ui::RectOf(map->FindChild("Canvas"));
  // Screen pixels per canvas unit, taken from the canvas itself: one 1000 units tall and drawn
  // 1500 px tall gives 1.5, and an upright bar is then expected at 175 * 1.5 = 262.5 px.
  const float scale = canvas->ScreenRect().height / canvas->rect().height;
  const bool turned = engine::Screen::width() > engine::Screen::height();
  EXPECT_NEAR(bar.height, (turned ? 130 : 175) * scale, 1);
}

struct MapScreenCase {
  const char* what;
  int w, h;
};

// Shared by the scrolling and the static map, so a screen added here is run through both suites.
const auto MAP_SCREENS =
    ::testing::Values(MapScreenCase{"phone", 720, 1280}, MapScreenCase{"phoneLandscape", 1280, 720},
                      MapScreenCase{"oldTablet", 768, 1024}, MapScreenCase{"oldTabletLandscape", 1024, 768},
                      MapScreenCase{"square", 1000, 1000}, MapScreenCase{"tallPhoneLandscape", 2400, 1080});
std::string MapScreenName(const ::testing::TestParamInfo<MapScreenCase>& info) { return info.param.what; }
// The runtime starts at the case's size, so the scene is laid out for it from its first frame and
// not by a later turn.
engine::TestRuntime::Options ScreenOf(const MapScreenCase& c) {
  engine::TestRuntime::Options options;
  options.width = c.w;
  options.height = c.h;
  return options;
}

class MapScreenTest : public ::testing::TestWithParam<MapScreenCase> {};

// Turned or not, the map reads as large as on the same screen held upright: its interface
// at the upright screen's scale, its road at the upright screen's pixels per unit; and
// every piece of its interface stays on the screen, clear of the others and of level 1.
TEST_P(MapScreenTest, TheMapIsAsLargeAsOnTheScreenHeldUpright) {
  const MapScreenCase& c = GetParam();
  engine::TestRuntime rt(ScreenOf(c));
  LoadM3Alone(rt);
  rt.Step(2);
  // The sides are sorted by length, not by direction, so 1280 x 720 and 720 x 1280 lead to the
  // same expected sizes.
  const float shorter = static_cast<float>(std::min(c.w, c.h)), longer = static_cast<float>(std::max(c.w, c.h));
  // The smaller of the two ratios is the scale at which the whole reference layout fits the
  // upright screen.
  const float uprightScale = std::min(shorter / ui::REFERENCE_RESOLUTION.x, longer / ui::REFERENCE_RESOLUTION.y);
  constexpr float UPRIGHT_VIEW = 2 * 5.3f;  // world units along an upright screen's height

  engine::GameObject* map = LevelManagerM3::THIS->LevelsMap.get();
  ASSERT_TRUE(map && map->activeInHierarchy());
  std::vector<std::pair<std::string, Rect>> pieces;
  // The order counts: the lives counter is read back as piece 0 and the settings button as piece
  // 3.
  for (const char* name :
       {"Lifes", "LifeTimer", "Gems", "SettingsButton", "BabyCoins", "BoostShopButton", "BonusSpinButton"})
    pieces.emplace_back(name, ScreenRectOf(ActiveChild(map, name)));
  ExpectTheBarHoldsItsCounters(map);
  EXPECT_NEAR(pieces[0].second.height, 100 * uprightScale, 1) << "the lives counter";
  EXPECT_NEAR(pieces[3].second.height, 110 * uprightScale, 1) << "the settings button";
  // The video button's place, at its full size once it shows.
  engine::GameObject* video = ActiveChild(map, "VideoButtonHolder");
  ASSERT_NE(video, nullptr);
  // The holder's scale is set to 1 by hand, so that the room kept for the button is measured at
  // full size even while the button is not shown.
  video->transform()->localScale = {1, 1, 1};
  pieces.emplace_back("VideoButtonMap", ScreenRectOf(video));
  EXPECT_NEAR(pieces.back().second.height, 120 * uprightScale, 1);

  engine::Camera* camera = engine::Camera::main();
  MapLevel* first = nullptr;
  for (MapLevel* level : engine::FindObjectsOfType<MapLevel>())
    if (level->Number == 1) first = level;
  ASSERT_TRUE(camera && first);
  const engine::Vector3 at = first->transform()->position();
  // Two points one unit apart are projected, and their distance is the road's scale. On 720 x 1280
  // and on 1280 x 720 alike it should be 1280 / 10.6, about 121 px.
  const float perUnit = camera->WorldToScreenPoint(at + engine::Vector3{1, 0, 0}).x - camera->WorldToScreenPoint(at).x;
  EXPECT_NEAR(perUnit, longer / UPRIGHT_VIEW, 0.5f) << "pixels per unit of the road";
  const engine::Vector3 centre = camera->WorldToScreenPoint(at);
  const float radius = 0.4f * perUnit;
  // A marker in the world has no interface rectangle, so a square of 0.8 units around its centre
  // stands for it, about 97 px at 121 px a unit.
  pieces.emplace_back("level 1", Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});

  const Rect screen{0, 0, static_cast<float>(c.w), static_cast<float>(c.h)};
  for (const auto& [name, rect] : pieces) EXPECT_TRUE(Within(rect, screen)) << name << " " << Describe(rect);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(pieces[i].second.Overlaps(pieces[j].second)) << pieces[i].first << " / " << pieces[j].first;
  // Level 1 was added last, which back() relies on. The bar is not among the pieces, as the
  // counters lie inside it and would count as overlapping.
  EXPECT_FALSE(pieces.back().second.Overlaps(ScreenRectOf(ActiveChild(map, "TopBar")))) << "level 1 under the bar";

  // Level 1's marker, where the child sees it, opens its popup.
  ASSERT_TRUE(TapMapLevel(rt, 1));
  rt.Advance(0.6);
  EXPECT_TRUE(rt.Click("Play"));
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreenTest,
                         MAP_SCREENS, MapScreenName);

// The static map on the same screens, and on each turned the other way: a grid of its
// 20 tiles a child can tap at the upright screen's size, five to a row when the screen is
// wider than tall and four otherwise, and every piece on the screen, clear of the others.
class StaticMapScreenTest : public ::testing::TestWithParam<MapScreenCase> {};

// May be called again on the same runtime after a change of size. A failed ASSERT leaves only this
// function, so the caller goes on to the next size.
void ExpectStaticMapFits(engine::TestRuntime& rt, int w, int h) {
  SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
  // The layout gets two frames to follow a new size before anything is measured.
  rt.Step(2);
  const float shorter = static_cast<float>(std::min(w, h)), longer = static_cast<float>(std::max(w, h));
  const float uprightScale = std::min(shorter / ui::REFERENCE_RESOLUTION.x, longer / ui::REFERENCE_RESOLUTION.y);
  engine::GameObject* map = LevelManagerM3::THIS->LevelsMap.get();
  ASSERT_TRUE(map && map->activeInHierarchy());
  std::vector<std::pair<std::string, Rect>> pieces;
  for (const char* name :
       {"Lifes", "LifeTimer", "Gems", "SettingsButton", "BabyCoins", "BoostShopButton", "BonusSpinButton", "StaticMapPlay"})
    pieces.emplace_back(name, ScreenRectOf(ActiveChild(map, name)));
  EXPECT_NEAR(pieces[0].second.height, 100 * uprightScale, 1) << "the lives counter";
  // Play is the last name in the list above, so this has to come before more pieces are added.
  EXPECT_NEAR(pieces.back().second.height, 150 * uprightScale, 1) << "Play";
  // The daily gift's and the video's buttons, where they show once there is something to give.
  for (engine::Transform* t : map->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name == "DailyButton" || t->gameObject()->name == "VideoButtonHolder") {
      // The search above includes inactive objects, as these two may be hidden, and full scale
      // gives the room they need once shown.
      t->localScale = {1, 1, 1};
      pieces.emplace_back(t->gameObject()->name, ScreenRectOf(t->gameObject()));
    }
  ExpectTheBarHoldsItsCounters(map);
  // The 20 tiles make four rows of five or five rows of four; a square screen gets four to a row.
  const int columns = w > h ? 5 : 4;
  for (int n = 1; n <= 20; ++n) {
    engine::GameObject* tile = ActiveChild(map, "Level" + std::to_string(n));
    ASSERT_NE(tile, nullptr) << n;
    pieces.emplace_back("Level" + std::to_string(n), ScreenRectOf(tile));
    EXPECT_NEAR(pieces.back().second.height, 120 * uprightScale, 1) << "level " << n;
  }
  const Rect first = ScreenRectOf(ActiveChild(map, "Level1"));
  // The tile after a full row starts the next one: level 6 on a wide screen, level 5 otherwise. It
  // must share level 1's left edge and lie wholly below it.
  const Rect belowFirst = ScreenRectOf(ActiveChild(map, "Level" + std::to_string(columns + 1)));
  EXPECT_NEAR(belowFirst.x, first.x, 1) << columns << " to a row";
  EXPECT_LT(belowFirst.yMax(), first.y);

  const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  const Rect bar = ScreenRectOf(ActiveChild(map, "TopBar"));
  for (const auto& [name, rect] : pieces) {
    EXPECT_TRUE(Within(rect, screen)) << name << " " << Describe(rect);
    // The counters and the settings button are left out here because they belong inside the bar.
    if (name.starts_with("Level") || name == "StaticMapPlay" || name == "BabyCoins") {
      EXPECT_FALSE(rect.Overlaps(bar)) << name << " under the bar";
    }
  }
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(pieces[i].second.Overlaps(pieces[j].second)) << pieces[i].first << " / " << pieces[j].first;
}

// One scene goes through all three sizes without being loaded again, so a place that fails to come
// back after a turn shows up in the last check.
TEST_P(StaticMapScreenTest, TheGridAndPlayFitAtFullSizeEitherWayUp) {
  const MapScreenCase& c = GetParam();
  engine::TestRuntime rt(ScreenOf(c));
  LoadM3Alone(rt, M3_STATIC_BUILD_INDEX);
  ExpectStaticMapFits(rt, c.w, c.h);
  // Turned, and turned back to where it started.
  engine::Screen::SetSize(c.h, c.w);
  ExpectStaticMapFits(rt, c.h, c.w);
  engine::Screen::SetSize(c.w, c.h);
  ExpectStaticMapFits(rt, c.w, c.h);
  ASSERT_TRUE(rt.Click("StaticMapPlay"));
  rt.Step(2);
  // The button is clicked only after both turns, which shows that it still answers where it has
  // ended up.
  EXPECT_TRUE(MenuReferenceM3::THIS->MenuPlay->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, StaticMapScreenTest,
                         MAP_SCREENS, MapScreenName);

TEST(MapCameraTest, ALandscapeViewSpansAlongTheWidthWhatAnUprightOneSpansAlongTheHeight) {
  EXPECT_FLOAT_EQ(MapCameraM3::ViewSize(5.3f, 720, 1280), 5.3f);
  EXPECT_FLOAT_EQ(MapCameraM3::ViewSize(5.3f, 1000, 1000), 5.3f);
  // The size is half the view's height, 5.3 * 720 / 1280 = 2.98; half the width is then 2.98 *
  // 1280 / 720 = 5.3 again.
  EXPECT_FLOAT_EQ(MapCameraM3::ViewSize(5.3f, 1280, 720), 5.3f * 720 / 1280);
  // Without a screen the size comes back unchanged, with no division by the width of 0.
  EXPECT_FLOAT_EQ(MapCameraM3::ViewSize(5.3f, 0, 0), 5.3f);
}

}  // namespace
