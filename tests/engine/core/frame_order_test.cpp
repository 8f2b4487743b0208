/*
 * Checks the order of callbacks within a frame, when objects wake and die, and how lookup, cloning
 * and transforms behave in the object tree. Recorder writes each callback and routine step through
 * g_calls into the fixture's vector, and the tests compare that log after each Step. The later
 * tests use no Recorder and so need no fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

std::vector<std::string>* g_calls = nullptr;
void Note(const std::string& s) { g_calls->push_back(s); }

class Recorder : public Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    // Both routines wait before they log. Frames therefore first shows up in the second frame,
    // between Update and LateUpdate, while End already logs at the close of the first.
    StartRoutine(Frames());
    StartRoutine(End());
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  Routine Frames() {
    for (;;) {
      co_await NextFrame();
      Note("routine");
    }
  }
  Routine End() {
    for (;;) {
      co_await EndOfFrame();
      Note("end of frame");
    }
  }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  // Each TestRuntime is local to a test body, so it is gone before this runs, and callbacks made
  // during its destruction still find the log.
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(FrameOrderTest, CallbacksRunInTheFixedOrder) {
  TestRuntime rt(TestRuntime::Options{.frameSeconds = 0.02});
  GameObject* g = GameObject::Create("Recorder");
  g->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
  calls.clear();
  rt.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Update", "LateUpdate", "end of frame"}));
  calls.clear();
  rt.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "Update", "routine", "LateUpdate", "end of frame"}));
  calls.clear();
  Destroy(g);
  rt.Step();
  // Only the last two entries are compared, because the object still gets its ordinary callbacks
  // in the frame that ends it.
  EXPECT_EQ(calls.back(), "OnDestroy");
  EXPECT_EQ(calls[calls.size() - 2], "OnDisable");
}

TEST_F(FrameOrderTest, InactiveObjectWakesWhenFirstSwitchedOn) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Sleeper");
  // Must come before AddComponent: on an active object Awake and OnEnable run inside that call.
  g->SetActive(false);
  g->AddComponent<Recorder>();
  rt.Step();
  EXPECT_TRUE(calls.empty());
  g->SetActive(true);
  // SetActive runs both callbacks itself, with no Step in between; Start is not among them yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(FrameOrderTest, HandleReadsAbsentOnceDestroyedAtFrameEnd) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Doomed");
  Recorder* r = g->AddComponent<Recorder>();
  WeakRef<GameObject> go(g);
  WeakRef<Recorder> comp(r);
  Destroy(g);
  EXPECT_TRUE(go);  // still there until the frame ends
  rt.Step();
  EXPECT_FALSE(go);
  EXPECT_FALSE(comp);
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST(FindTest, SeesActiveObjectsOnlyInHierarchyOrder) {
  TestRuntime rt;
  GameObject* a = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Target", a);
  GameObject* b = GameObject::Create("Other");
  GameObject* visible = GameObject::Create("Target", b);
  hidden->SetActive(false);
  // Both objects named Target are children. The one under Root comes first in the hierarchy, so it
  // wins whenever it and Root are active.
  EXPECT_EQ(GameObject::Find("Target"), visible);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("Target"), hidden);
  a->SetActive(false);  // an inactive parent hides the child too
  EXPECT_EQ(GameObject::Find("Target"), visible);
  EXPECT_EQ(a->FindChild("Target"), hidden);  // child lookup sees inactive objects
}

TEST(InstantiateTest, CopyIsNamedCloneAndBuiltFromItsRecipe) {
  TestRuntime rt;
  GameObject* t = GameObject::CreateFromRecipe("Coin", [](GameObject& g) {
    GameObject::Create("Sprite", &g);
  });
  // Set after the recipe has run, so the copy can only get this position from t, while its Sprite
  // child comes from the recipe.
  t->transform()->localPosition = {1, 2, 3};
  GameObject* c = Instantiate(t);
  EXPECT_EQ(c->name, "Coin(Clone)");
  EXPECT_NE(c->FindChild("Sprite"), nullptr);
  EXPECT_EQ(c->transform()->localPosition, Vector3(1, 2, 3));
}

TEST(TransformTest, WorldPoseFollowsParentAndKeepsOnReparent) {
  TestRuntime rt;
  GameObject* p = GameObject::Create("Parent");
  p->transform()->localPosition = {10, 0, 0};
  p->transform()->localRotation = Quat::Euler(0, 90, 0);
  GameObject* c = GameObject::Create("Child", p);
  c->transform()->localPosition = {0, 0, 1};
  // The parent's 90 degree turn about y carries local (0, 0, 1) to (1, 0, 0); adding the parent's
  // 10 gives x = 11 and z = 0.
  Vector3 w = c->transform()->position();
  EXPECT_NEAR(w.x, 11, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  // Passing true keeps the world pose. If the local position were kept instead, x would drop to 0.
  c->SetParent(nullptr, true);
  EXPECT_NEAR(c->transform()->position().x, 11, 1e-5);
  Vector3 e = Quat::EulerAngles(Quat::Euler(30, 45, 60));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
}

}  // namespace
}  // namespace engine
