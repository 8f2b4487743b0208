#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_helpers.h"

namespace engine {
namespace {

using test::MakeButton;
using test::MakeCanvas;
using test::MakeElement;
using test::MakeImage;
using test::RectOf;

// The canvas centre is the screen centre; with no scaler a canvas unit is a pixel.
constexpr Vector2 CENTRE{360, 640};

// Writes every pointer callback it gets, in order.
class PointerLog : public Behaviour, public IPointerHandler {
 public:
  std::vector<std::string>* log = nullptr;
  bool drags = false;
  void OnPointerDown(PointerEventData&) override { log->push_back(name() + " down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(name() + " up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(name() + " click"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back(name() + " begin drag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back(name() + " end drag"); }
  bool HandlesDrag() const override { return drags; }
};

class EventSystemTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  GameObject* canvas = MakeCanvas();
  int clicksA = 0, clicksB = 0;
};

TEST_F(EventSystemTest, AClickGoesToTheTopmostActiveControl) {
  MakeButton("A", canvas, {0, 0}, {200, 100}, &clicksA);
  Button* b = MakeButton("B", canvas, {50, 0}, {200, 100}, &clicksB);
  rt.Tap(CENTRE + Vector2{20, 0});
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 1);
  // Where only A lies, A gets it.
  rt.Tap(CENTRE + Vector2{-90, 0});
  EXPECT_EQ(clicksA, 1);
  // With the later sibling inactive, the press reaches the one beneath.
  b->gameObject()->SetActive(false);
  rt.Tap(CENTRE + Vector2{20, 0});
  EXPECT_EQ(clicksA, 2);
  EXPECT_EQ(clicksB, 1);
  EXPECT_FALSE(rt.Click("B"));
}

TEST_F(EventSystemTest, ARaycastTargetOnTopCoversTheControl) {
  MakeButton("A", canvas, {0, 0}, {200, 100}, &clicksA);
  Image* cover = MakeImage("Cover", canvas, {0, 0}, {400, 400});
  EXPECT_TRUE(rt.Click("A"));
  EXPECT_EQ(clicksA, 0);
  cover->raycastTarget = false;
  EXPECT_TRUE(rt.Click("A"));
  EXPECT_EQ(clicksA, 1);
  // A disabled graphic neither shows nor takes the pointer.
  cover->raycastTarget = true;
  cover->SetEnabled(false);
  EXPECT_TRUE(rt.Click("A"));
  EXPECT_EQ(clicksA, 2);
}

TEST_F(EventSystemTest, CanvasesAreOrderedBySortingOrderThenHierarchy) {
  GameObject* top = MakeCanvas("Top", 5);
  MakeButton("OnTop", top, {0, 0}, {200, 100}, &clicksA);
  // Made later, but its canvas sorts lower.
  MakeButton("Below", canvas, {0, 0}, {200, 100}, &clicksB);
  rt.Tap(CENTRE);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  // Equal orders: the canvas later in the hierarchy is on top.
  top->GetComponent<Canvas>()->sortingOrder = 0;
  rt.Tap(CENTRE);
  EXPECT_EQ(clicksA, 2);
  canvas->transform()->SetAsLastSibling();
  rt.Tap(CENTRE);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(EventSystemTest, ANonInteractableControlSwallowsThePressWithoutActing) {
  MakeButton("Below", canvas, {0, 0}, {200, 100}, &clicksA);
  Button* top = MakeButton("Top", canvas, {0, 0}, {200, 100}, &clicksB);
  top->interactable = false;
  EXPECT_TRUE(rt.Click("Top"));
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 0);
  // A group that is not interactable disables its controls the same way.
  top->interactable = true;
  auto* group = top->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  rt.Click("Top");
  EXPECT_EQ(clicksB, 0);
  EXPECT_EQ(clicksA, 0);
  // A group that does not block lets the pointer through to what is beneath.
  group->blocksRaycasts = false;
  rt.Click("Top");
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
}

TEST_F(EventSystemTest, ControlsFollowTheCanvasGroupsAboveThemAsTheyChange) {
  GameObject* panel = MakeElement("Panel", canvas, {0, 0}, {400, 400});
  GameObject* other = MakeElement("Other", canvas, {0, 0}, {400, 400});
  Button* b = MakeButton("A", panel, {0, 0}, {200, 100}, &clicksA);
  rt.Step();
  EXPECT_TRUE(b->IsInteractable());
  // A group added above after the control asked once.
  auto* group = panel->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(b->IsInteractable());
  group->interactable = true;
  EXPECT_TRUE(b->IsInteractable());
  group->interactable = false;
  group->SetEnabled(false);
  EXPECT_TRUE(b->IsInteractable()) << "a disabled group has no say";
  // Switched on while its object is hidden: it still counts once the object shows.
  panel->SetActive(false);
  group->SetEnabled(true);
  panel->SetActive(true);
  EXPECT_FALSE(b->IsInteractable());
  rt.Step();
  EXPECT_EQ(b->GetComponent<Image>()->transitionTint, b->colors.disabledColor);
  // Moved elsewhere, the control leaves the group; a group ignoring its parents shields it.
  b->gameObject()->SetParent(other);
  EXPECT_TRUE(b->IsInteractable());
  b->gameObject()->SetParent(panel);
  EXPECT_FALSE(b->IsInteractable());
  auto* own = b->gameObject()->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_TRUE(b->IsInteractable());
  own->ignoreParentGroups = false;
  EXPECT_FALSE(b->IsInteractable());
  // A destroyed group stops counting once it is gone at the end of the frame.
  Destroy(group);
  rt.Step();
  EXPECT_TRUE(b->IsInteractable());
  rt.Step();
  EXPECT_EQ(b->GetComponent<Image>()->transitionTint, b->colors.normalColor);
}

TEST_F(EventSystemTest, ADisabledControlShowsTheDisabledTint) {
  Button* b = MakeButton("A", canvas, {0, 0}, {200, 100}, &clicksA);
  rt.Step();
  auto* image = b->GetComponent<Image>();
  EXPECT_EQ(image->transitionTint, b->colors.normalColor);
  b->interactable = false;
  rt.Step();
  EXPECT_EQ(image->transitionTint, b->colors.disabledColor);
  // The image's own colour is the game's; the tint never overwrites it.
  EXPECT_EQ(image->color, Color::White());
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
  std::vector<std::string> log;
  GameObject* a = MakeElement("A", canvas, {-150, 0}, {100, 100});
  a->AddComponent<Image>();
  a->AddComponent<PointerLog>()->log = &log;
  GameObject* b = MakeElement("B", canvas, {150, 0}, {100, 100});
  b->AddComponent<Image>();
  b->AddComponent<PointerLog>()->log = &log;
  // A press outside any control, released on B: B gets nothing.
  rt.Drag(CENTRE, CENTRE + Vector2{150, 0});
  EXPECT_TRUE(log.empty());
  // Pressed on A, released on B: A is told of the release, nobody clicks.
  rt.Drag(CENTRE + Vector2{-150, 0}, CENTRE + Vector2{150, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up"}));
  log.clear();
  rt.Click("B");
  EXPECT_EQ(log, (std::vector<std::string>{"B down", "B up", "B click"}));
}

TEST_F(EventSystemTest, APressOnALabelReachesTheButtonAbove) {
  Button* b = MakeButton("Button", canvas, {0, 0}, {200, 100}, &clicksA);
  GameObject* label = MakeElement("Label", b->gameObject(), {0, 0}, {180, 80});
  label->AddComponent<Text>()->text = "Play";
  EXPECT_TRUE(rt.Click("Label"));
  EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemTest, ADragTakenByAnotherHandlerEndsThePressWithoutAClick) {
  std::vector<std::string> log;
  GameObject* list = MakeElement("List", canvas, {0, 0}, {400, 400});
  list->AddComponent<Image>();
  auto* listLog = list->AddComponent<PointerLog>();
  listLog->log = &log;
  listLog->drags = true;
  GameObject* row = MakeElement("Row", list, {0, 0}, {400, 100});
  row->AddComponent<Image>();
  row->AddComponent<PointerLog>()->log = &log;
  // A short wobble is still a click.
  rt.Drag(CENTRE, CENTRE + Vector2{0, 4});
  EXPECT_EQ(log, (std::vector<std::string>{"Row down", "Row up", "Row click"}));
  log.clear();
  rt.Drag(CENTRE, CENTRE + Vector2{0, 60});
  EXPECT_EQ(log, (std::vector<std::string>{"Row down", "Row up", "List begin drag", "List end drag"}));
}

TEST_F(EventSystemTest, IsPointerOverGameObjectTellsWhetherTheInterfaceIsUnderThePointer) {
  MakeButton("A", canvas, {0, 0}, {200, 100}, &clicksA);
  MakeImage("Decoration", canvas, {0, 300}, {200, 100})->raycastTarget = false;
  struct Probe {
    Vector2 point;
    bool over;
  };
  const Probe probes[] = {{CENTRE, true}, {CENTRE + Vector2{0, 300}, false}, {{5, 5}, false}};
  for (const Probe& p : probes) {
    rt.runtime().input().PointerDown(p.point);
    rt.Step();
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), p.over);
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(0), p.over);
    rt.runtime().input().PointerUp(p.point);
    rt.Step();
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), p.over);
  }
  // No finger 3 is touching.
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
}

TEST_F(EventSystemTest, APressSelectsTheControlAndAPressElsewhereDeselects) {
  Button* a = MakeButton("A", canvas, {0, 0}, {200, 100}, &clicksA);
  rt.Click("A");
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), a->gameObject());
  rt.Tap({5, 5});
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, AnElementScaledToNothingTakesNoPress) {
  Button* popup = MakeButton("Popup", canvas, {200, 200}, {100, 100}, &clicksA);
  popup->transform()->localScale = {0, 0, 1};
  // Anywhere on screen, including the point it collapsed onto.
  rt.Tap(CENTRE + Vector2{200, 200});
  rt.Tap({5, 5});
  EXPECT_EQ(clicksA, 0);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AButtonMayDestroyItselfInItsClick) {
  Button* b = MakeButton("Close", canvas, {0, 0}, {200, 100}, &clicksA);
  b->onClick.Add(*b, [](GameObject* self) { DestroyImmediate(self); });
  EXPECT_TRUE(rt.Click("Close"));
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(rt.Find("Close"), nullptr);
  rt.Tap(CENTRE);
}

TEST_F(EventSystemTest, TwoFingersPressTwoControlsAtOnce) {
  MakeButton("Left", canvas, {-200, 0}, {100, 100}, &clicksA);
  MakeButton("Right", canvas, {200, 0}, {100, 100}, &clicksB);
  InputState& in = rt.runtime().input();
  in.TouchEvent(1, TouchPhase::Began, CENTRE + Vector2{-200, 0});
  in.TouchEvent(2, TouchPhase::Began, CENTRE + Vector2{200, 0});
  rt.Step();
  in.TouchEvent(2, TouchPhase::Ended, CENTRE + Vector2{200, 0});
  rt.Step();
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  in.TouchEvent(1, TouchPhase::Ended, CENTRE + Vector2{-200, 0});
  rt.Step();
  EXPECT_EQ(clicksA, 1);
  // A cancelled touch is no click.
  in.TouchEvent(1, TouchPhase::Began, CENTRE + Vector2{-200, 0});
  rt.Step();
  in.TouchEvent(1, TouchPhase::Canceled, CENTRE + Vector2{-200, 0});
  rt.Step();
  EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemTest, AnInstantiatedButtonTintsItsOwnImage) {
  Button* original = MakeButton("Template", canvas, {-200, 0}, {100, 100}, &clicksA);
  GameObject* copyObject = Instantiate(original->gameObject(), canvas);
  RectOf(copyObject)->SetAnchoredPosition({200, 0});
  auto* copy = copyObject->GetComponent<Button>();
  EXPECT_EQ(copy->targetGraphic.get(), copyObject->GetComponent<Image>());
  copy->onClick.Add(*copy, [this](GameObject*) { ++clicksB; });
  // Held down on the copy: only the copy shows pressed.
  rt.runtime().input().PointerDown(CENTRE + Vector2{200, 0});
  rt.Step();
  EXPECT_EQ(copyObject->GetComponent<Image>()->transitionTint, copy->colors.pressedColor);
  EXPECT_EQ(original->GetComponent<Image>()->transitionTint, original->colors.normalColor);
  rt.runtime().input().PointerUp(CENTRE + Vector2{200, 0});
  rt.Step();
  // The copy starts with its own listeners only.
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
}

TEST(EventSystemStartTest, AFingerAlreadyDownWhenTheInterfaceAppearsDoesNotClick) {
  TestRuntime rt;
  rt.runtime().input().TouchEvent(4, TouchPhase::Began, CENTRE);
  rt.Step();
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("Popup_Ok", canvas, {0, 0}, {200, 100}, &clicks);
  rt.Step();
  rt.runtime().input().TouchEvent(4, TouchPhase::Ended, CENTRE);
  rt.Step();
  EXPECT_EQ(clicks, 0);
  // The next touch with that finger presses as usual, even in the very next frame.
  rt.runtime().input().TouchEvent(4, TouchPhase::Began, CENTRE);
  rt.Step();
  rt.runtime().input().TouchEvent(4, TouchPhase::Ended, CENTRE);
  rt.Step();
  EXPECT_EQ(clicks, 1);
  // A press and release within one frame is a tap.
  rt.runtime().input().PointerDown(CENTRE);
  rt.runtime().input().PointerUp(CENTRE);
  rt.Step();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
