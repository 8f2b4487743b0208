/*
 * Drives single tweens through simulated time and compares the object, the callbacks and the
 * number of live tweens with what the elapsed time calls for. A typical test starts a tween,
 * advances the runtime to a point inside it, checks the value there, then advances past its end.
 * The handle or the target object serves to pause, cancel or query it. Later tests cover changes
 * made from inside callbacks, destroyed objects, moving targets and how many tweens fit.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/colorable.h"
#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Smallest component that colour tweens can act on: they read and write it through Colorable, and
// tests look at the public field directly.
class Tint : public Component, public Colorable {
 public:
  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }
  Color color = Color::White();
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class TweenTest : public ::testing::Test {
 protected:
  // Must stay ahead of box and t, because members initialise in order and the objects are created
  // with the runtime in place.
  TestRuntime rt;
  GameObject* box = GameObject::Create("Box");
  Transform* t = box->transform();
};

TEST_F(TweenTest, MoveGoesThroughTheMiddleAndEndsOnTheTargetOnce) {
  int completed = 0;
  Tween::Move(box, {10, 0, 0}, 1).SetOnComplete([&] { ++completed; });
  rt.Advance(0.5);
  EXPECT_NEAR(t->position().x, 5, 0.01);
  EXPECT_TRUE(Tween::IsTweening(box));
  rt.Advance(0.6);
  ExpectNear(t->position(), {10, 0, 0});
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tween::IsTweening(box));
  EXPECT_EQ(Tween::Count(), 0);
  rt.Advance(0.5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EachKindChangesItsOwnProperty) {
  GameObject* parent = GameObject::Create("Parent");
  // The parent's offset of 100 tells local moves from world ones: local x 1 must come out as world
  // x 101.
  parent->transform()->localPosition = {100, 0, 0};
  box->SetParent(parent, false);
  Tween::MoveLocal(box, {1, 2, 3}, 0.5f);
  GameObject* a = GameObject::Create("A");
  Tween::MoveY(a, 4, 0.5f);
  GameObject* b = GameObject::Create("B");
  b->SetParent(parent, false);
  Tween::MoveLocalZ(b, -2, 0.5f);
  GameObject* c = GameObject::Create("C");
  Tween::Scale(c, {2, 3, 4}, 0.5f);
  GameObject* d = GameObject::Create("D");
  Tween::Rotate(d, {0, 90, 0}, 0.5f);
  rt.Advance(0.6);
  ExpectNear(t->localPosition, {1, 2, 3});
  ExpectNear(t->position(), {101, 2, 3});
  ExpectNear(a->transform()->position(), {0, 4, 0});
  ExpectNear(b->transform()->localPosition, {0, 0, -2});
  ExpectNear(c->transform()->localScale, {2, 3, 4});
  EXPECT_NEAR(Quat::Angle(d->transform()->rotation(), Quat::Euler(0, 90, 0)), 0, 0.1);
}

TEST_F(TweenTest, EaseShapesTheWay) {
  Tween::MoveX(box, 1, 1).SetEase(Ease::OutQuad);
  rt.Advance(0.5);
  EXPECT_NEAR(t->position().x, 0.75, 0.02);
}

TEST_F(TweenTest, CustomEaseFunction) {
  // The function gets progress and returns the share of the way covered, so this one jumps from 0
  // to 10 at half time.
  Tween::MoveX(box, 10, 1).SetEase([](float p) { return p < 0.5f ? 0.0f : 1.0f; });
  rt.Advance(0.4);
  EXPECT_FLOAT_EQ(t->position().x, 0);
  rt.Advance(0.2);
  EXPECT_FLOAT_EQ(t->position().x, 10);
}

TEST_F(TweenTest, RotateTakesTheShortWayAndRotateAroundTurnsFully) {
  // From 350 to 10 degrees the short way is 20 degrees through 0, so halfway is 0; the long way
  // would be at 180. The wheel's full turn ends where it began, so only the middle check proves
  // that it moved.
  t->SetEulerAngles({0, 350, 0});
  Tween::Rotate(box, {0, 10, 0}, 1);
  GameObject* wheel = GameObject::Create("Wheel");
  Tween::RotateAround(wheel, Vec3::forward, 360, 1);
  rt.Advance(0.5);
  EXPECT_NEAR(Quat::Angle(t->rotation(), Quat::Euler(0, 0, 0)), 0, 0.5);
  EXPECT_NEAR(Quat::Angle(wheel->transform()->rotation(), Quat::identity), 180, 1);
  rt.Advance(0.6);
  EXPECT_NEAR(Quat::Angle(t->rotation(), Quat::Euler(0, 10, 0)), 0, 0.1);
  EXPECT_NEAR(Quat::Angle(wheel->transform()->rotation(), Quat::identity), 0, 0.1);
}

TEST_F(TweenTest, AlphaAndColorGoThroughColorable) {
  Tint* tint = box->AddComponent<Tint>();
  tint->color = Color::Red();
  Tween::Alpha(box, 0, 1);
  GameObject* lamp = GameObject::Create("Lamp");
  Tint* lampTint = lamp->AddComponent<Tint>();
  lampTint->color = Color::Black();
  Tween::Color(lamp, Color::White(), 1);
  rt.Advance(0.5);
  EXPECT_NEAR(tint->color.a, 0.5, 0.02);
  EXPECT_FLOAT_EQ(tint->color.r, 1);
  EXPECT_NEAR(lampTint->color.g, 0.5, 0.02);
  rt.Advance(0.6);
  EXPECT_FLOAT_EQ(tint->color.a, 0);
  EXPECT_EQ(lampTint->color, Color::White());
}

TEST_F(TweenTest, ColoursStayInRangeWithAnOvershootingEase) {
  Tint* tint = box->AddComponent<Tint>();
  tint->color = Color::Black();
  float highest = 0;
  // OutBack passes 1 on its way, so without a limit red would rise above 1; the callback records
  // the highest value it finds on the component.
  Tween::Color(box, Color::White(), 1).SetEase(Ease::OutBack).SetOnUpdate([&](float) {
    highest = std::max(highest, tint->color.r);
  });
  rt.Advance(1.1);
  EXPECT_FLOAT_EQ(highest, 1);
}

TEST_F(TweenTest, AlphaWithoutColorableWarnsAndStillCompletes) {
  bool done = false;
  Tween::Alpha(box, 0, 0.2f).SetOnComplete([&] { done = true; });
  // The warning is there before any time passes, and the tween still runs its length without
  // anything to colour.
  EXPECT_TRUE(rt.LogContains("'Box' has no colour"));
  rt.Advance(0.3);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, ValueTweensHandOutTheirValues) {
  std::vector<float> seen;
  Vector3 vec{};
  Color col{};
  Tween::Value(2.0f, 4.0f, 1, [&](float v) { seen.push_back(v); });
  Tween::Value(Vector3{0, 0, 0}, Vector3{0, 8, 0}, 1, [&](const Vector3& v) { vec = v; });
  // SetFrom replaces the black given as the start, so half time is half red and half blue.
  Tween::Value(Color::Black(), Color::Blue(), 1, [&](const Color& c) { col = c; }).SetFrom(Color::Red());
  rt.Advance(0.5);
  EXPECT_NEAR(seen.back(), 3, 0.02);
  EXPECT_NEAR(vec.y, 4, 0.1);
  EXPECT_NEAR(col.r, 0.5, 0.02);
  EXPECT_NEAR(col.b, 0.5, 0.02);
  rt.Advance(0.6);
  EXPECT_FLOAT_EQ(seen.back(), 4);
  EXPECT_EQ(col, Color::Blue());
}

TEST_F(TweenTest, SetFromOverridesTheStartAndRefusesAnotherKind) {
  t->localScale = {1, 1, 1};
  // The current scale and the target are both 1 here, so only a start taken from SetFrom can bring
  // the scale near 0.
  Tween::Scale(box, {1, 1, 1}, 1).SetFrom(Vector3{0, 0, 0});
  rt.Step();
  EXPECT_LT(t->localScale.x, 0.05f);
  Tween::MoveX(box, 1, 1).SetFrom(Color::Red());
  EXPECT_TRUE(rt.LogContains("SetFrom with a value of another kind"));
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartValueWhenItEnds) {
  Tween::MoveX(box, 10, 1).SetDelay(0.5f);
  rt.Advance(0.25);
  EXPECT_FLOAT_EQ(t->position().x, 0);
  t->SetPosition({8, 0, 0});  // moved by someone else while the tween waits
  rt.Advance(0.25 + 0.5);
  // Half of the way from 8 to 10 is 9. A start value read at creation would give 5 instead.
  EXPECT_NEAR(t->position().x, 9, 0.05);
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroUnlessIgnored) {
  GameObject* ui = GameObject::Create("Ui");
  Tween::MoveX(box, 1, 1);
  Tween::MoveX(ui, 1, 1).SetIgnoreTimeScale();
  // Advance counts real seconds: at scale 0 box stands still while ui goes on, and at scale 2 the
  // 0.25 s are worth 0.5 s to box.
  Time::SetTimeScale(0);
  rt.Advance(0.5);
  EXPECT_FLOAT_EQ(t->position().x, 0);
  EXPECT_NEAR(ui->transform()->position().x, 0.5, 0.02);
  Time::SetTimeScale(2);
  rt.Advance(0.25);
  EXPECT_NEAR(t->position().x, 0.5, 0.02);
}

TEST_F(TweenTest, RestartLoopsStepEveryPassAndCompleteOnce) {
  int steps = 0, completed = 0;
  Tween::MoveX(box, 1, 0.5f).SetLoops(3).SetOnStep([&] { ++steps; }).SetOnComplete([&] {
    // The last pass reports its step before completion, so all three are already counted here.
    EXPECT_EQ(steps, 3);
    ++completed;
  });
  rt.Advance(0.75);
  EXPECT_EQ(steps, 1);
  EXPECT_NEAR(t->position().x, 0.5, 0.02);  // back from the start for pass two
  rt.Advance(1);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(t->position().x, 1);
}

TEST_F(TweenTest, PingPongWithAnEvenCountEndsWhereItBegan) {
  t->localScale = {1, 1, 1};
  Tween::Scale(box, {1.2f, 1.2f, 1.2f}, 0.4f).SetLoops(4, LoopType::PingPong);
  // Passes end at 0.4, 0.8, 1.2 and 1.6 s. At 0.6 s the second is halfway back, at 1.1, and the
  // fourth lands on the start value.
  rt.Advance(0.4);
  EXPECT_NEAR(t->localScale.x, 1.2, 0.01);
  rt.Advance(0.2);
  EXPECT_NEAR(t->localScale.x, 1.1, 0.01);
  rt.Advance(1.2);
  EXPECT_FLOAT_EQ(t->localScale.x, 1);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, EndlessDelayedCallRepeatsUntilCancelled) {
  int calls = 0;
  TweenHandle h = Tween::DelayedCall(5, [&] { ++calls; }).SetLoops(-1);
  // Calls fall due at 5, 10 and 15 s; the one at 20 s is cancelled before the clock reaches 22.
  rt.Advance(16);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(h.IsActive());
  Tween::Cancel(h);
  EXPECT_FALSE(h.IsActive());
  rt.Advance(6);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, ZeroLengthTweensFinishAtOnce) {
  int calls = 0;
  Tween::DelayedCall(0, [&] { ++calls; });
  Tween::MoveX(box, 3, 0);
  rt.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(t->position().x, 3);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensSilently) {
  bool completed = false;
  Tween::Move(box, {1, 1, 1}, 1).SetOnComplete([&] { completed = true; });
  rt.Advance(0.2);
  Destroy(box);
  rt.Advance(1.2);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, PausedTweensOfADestroyedObjectAreDropped) {
  Tween::MoveX(box, 1, 1);
  Tween::Sequence().Append(Tween::MoveY(box, 1, 1)).AppendInterval(1);
  // Neither this sequence's interval nor its callback belongs to an object, so pausing or
  // destroying box does not reach it.
  Tween::Sequence().AppendInterval(1).AppendCallback([] {});
  rt.Step();
  Tween::Pause(box);
  Destroy(box);
  // Paused tweens do not advance, so the check for a destroyed object has to reach tweens that are
  // standing still.
  rt.Step(2);
  EXPECT_EQ(Tween::Count(), 1);  // the sequence that acts on nothing is kept
}

TEST_F(TweenTest, InactiveObjectsKeepTweening) {
  Tween::MoveX(box, 1, 0.5f);
  box->SetActive(false);
  rt.Advance(0.6);
  EXPECT_FLOAT_EQ(t->position().x, 1);
}

TEST_F(TweenTest, CancelByObjectTouchesThatObjectOnly) {
  GameObject* other = GameObject::Create("Other");
  bool boxDone = false, otherDone = false;
  Tween::MoveX(box, 1, 1).SetOnComplete([&] { boxDone = true; });
  Tween::Scale(box, {2, 2, 2}, 1);
  Tween::MoveX(other, 1, 1).SetOnComplete([&] { otherDone = true; });
  rt.Advance(0.5);
  Tween::Cancel(box);
  EXPECT_FALSE(Tween::IsTweening(box));
  EXPECT_TRUE(Tween::IsTweening(other));
  const float stoppedAt = t->position().x;
  rt.Advance(0.6);
  EXPECT_FLOAT_EQ(t->position().x, stoppedAt);
  EXPECT_FALSE(boxDone);
  EXPECT_TRUE(otherDone);
}

TEST_F(TweenTest, CancelWithCompleteJumpsToTheEndAndCallsBack) {
  int done = 0;
  Tween::MoveX(box, 4, 1).SetOnComplete([&] { ++done; });
  Tween::Scale(box, {3, 3, 3}, 1).SetLoops(-1, LoopType::PingPong);
  rt.Advance(0.25);
  Tween::Cancel(box, true);
  EXPECT_FLOAT_EQ(t->position().x, 4);
  EXPECT_FLOAT_EQ(t->localScale.x, 3);  // an endless tween finishes the pass it is in
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, PauseAndResumeByObject) {
  GameObject* other = GameObject::Create("Other");
  Tween::MoveX(box, 1, 1);
  Tween::MoveX(other, 1, 1);
  rt.Advance(0.25);
  Tween::Pause(box);
  rt.Advance(0.5);
  EXPECT_NEAR(t->position().x, 0.25, 0.02);
  EXPECT_TRUE(Tween::IsTweening(box));
  EXPECT_NEAR(other->transform()->position().x, 0.75, 0.02);
  Tween::Resume(box);
  // The half second of pause is not made up: 0.25 s before it and 0.5 s after give 0.75.
  rt.Advance(0.5);
  EXPECT_NEAR(t->position().x, 0.75, 0.02);
}

TEST_F(TweenTest, CompletionCallbacksMayChainAndCancel) {
  // A chain of moves, each started by the last one's end, while another callback
  // cancels everything on an object that is also being started again.
  std::vector<std::string> order;
  Tween::MoveX(box, 1, 0.25f).SetOnComplete([&] {
    order.push_back("first");
    // The finished tween is still the one calling back here. The cancel must come before the new
    // move, or it would take that one away too.
    Tween::Cancel(box);
    Tween::MoveX(box, 2, 0.25f).SetOnComplete([&] {
      order.push_back("second");
      // Completing from inside the completion callback must not call it again, or order would gain
      // more entries.
      Tween::Cancel(box, true);
    });
  });
  rt.Advance(0.3);
  EXPECT_TRUE(Tween::IsTweening(box));
  rt.Advance(0.3);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(t->position().x, 2);
}

TEST_F(TweenTest, UpdateCallbackMayReplaceItsOwnTween) {
  // The homing pattern: a per-frame check drops the running move for a new one.
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({5, 0, 0});
  int replaced = 0;
  // Held by reference in the update callback so that it can call itself, which means it must
  // outlive each tween it starts.
  std::function<void()> start = [&] {
    Tween::Follow(box, target, 0.5f).SetOnUpdate([&](float) {
      if (replaced < 3 && Time::frameCount() % 7 == 0) {
        ++replaced;
        // The callback now running belongs to the tween being cancelled, so the tween system has
        // to cope with losing it mid-update.
        Tween::Pause(box);
        Tween::Cancel(box);
        start();
      }
    });
  };
  start();
  rt.Advance(2);
  EXPECT_EQ(replaced, 3);
  ExpectNear(t->position(), {5, 0, 0});
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, FollowHeadsForWhereTheTargetIsNow) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({4, 0, 0});
  bool arrived = false;
  Tween::Follow(box, target, 1).SetEase(Ease::InOutBack).SetOnComplete([&] { arrived = true; });
  rt.Advance(0.5);
  target->transform()->SetPosition({0, 6, 0});
  rt.Advance(0.6);
  EXPECT_TRUE(arrived);
  ExpectNear(t->position(), {0, 6, 0});
}

TEST_F(TweenTest, FollowGoesOnToTheLastPlaceOfADestroyedTarget) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({4, 0, 0});
  bool arrived = false;
  Tween::Follow(box, target, 1).SetOnComplete([&] { arrived = true; });
  rt.Advance(0.5);
  target->transform()->SetPosition({2, 2, 0});
  // The step gives the tween a chance to read {2, 2, 0} before the target is gone; without it the
  // last known place would be the older one.
  rt.Step();
  Destroy(target);
  rt.Advance(0.6);
  EXPECT_TRUE(arrived);
  ExpectNear(t->position(), {2, 2, 0});
}

TEST_F(TweenTest, NullObjectsGiveAnEmptyHandle) {
  // The setters are chained on an empty handle and must do nothing, so callers need no null check
  // between them.
  TweenHandle h = Tween::Move(nullptr, {1, 1, 1}, 1).SetDelay(1).SetOnComplete([] {});
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(rt.LogContains("Tween.Move: no object"));
  EXPECT_FALSE(Tween::Follow(box, nullptr, 1).IsActive());
  EXPECT_EQ(Tween::Count(), 0);
}

class Starter : public Behaviour {
 public:
  void Update() override {
    // Acts in frame 2 alone; starting from -1 rather than the object's own 0 makes the first
    // applied value visible.
    if (Time::frameCount() == 2) Tween::MoveX(gameObject(), 1, 1).SetFrom(-1.0f);
  }
};

TEST_F(TweenTest, ATweenMadeInUpdateStartsThatFrameAndAdvancesFromTheNext) {
  box->AddComponent<Starter>();
  rt.Step(2);
  EXPECT_FLOAT_EQ(t->position().x, -1);  // start value shown before the frame is drawn
  rt.Step(30);
  EXPECT_NEAR(t->position().x, 0, 0.01);
}

TEST_F(TweenTest, RoomForEightHundredThenGrowsWithOneWarning) {
  Tween::Init(800);
  int done = 0;
  for (int i = 0; i < 800; ++i) Tween::DelayedCall(0.1f, [&] { ++done; });
  EXPECT_FALSE(rt.LogContains("tweens at once"));
  for (int i = 0; i < 10; ++i) Tween::DelayedCall(0.1f, [&] { ++done; });
  EXPECT_EQ(Tween::Count(), 810);
  int warnings = 0;
  // Each matching line adds 1, so ten tweens over the limit must not give ten warnings.
  for (const LogLine& l : rt.logs()) warnings += l.text.find("tweens at once") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  rt.Advance(0.2);
  EXPECT_EQ(done, 810);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, InitCancelsRunningTweensWithoutCallbacks) {
  bool called = false;
  Tween::DelayedCall(0.1f, [&] { called = true; });
  Tween::Init();
  rt.Advance(0.2);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tween::Count(), 0);
}

}  // namespace
}  // namespace engine
