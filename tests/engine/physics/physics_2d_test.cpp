/*
 * Exercises 2D queries and 2D simulation. The board tests query a row of static boxes by line,
 * point and ray; the others let bodies fall, spin, push and cross triggers, with Recorder2D
 * objects writing their callbacks into one shared log. Transforms changed after a query are taken
 * up through a frame step or Physics2D::SyncTransforms before the next query, whereas switching an
 * object off or changing its layer is expected to count at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/physics/physics_test_util.h"
#include "engine/time/time.h"
#include "engine/physics/contact_listeners.h"

namespace engine {
namespace {

// Used as a layer number on the objects; queries need the matching bit, 1 << 10 = 1024, which
// GetMask supplies.
constexpr int ITEM_LAYER = 10;

using testing::OneStepPerFrame;

// The 0.9 box leaves a gap of 0.1 between items one unit apart: an item at x = 1 covers 0.55 to
// 1.45. The item has no body, so it stays where its transform puts it.
GameObject* MakeItem(const std::string& name, Vector2 at, int layer = ITEM_LAYER) {
  GameObject* g = GameObject::Create(name);
  g->layer = layer;
  g->transform()->SetPosition({at.x, at.y, 0});
  g->AddComponent<BoxCollider2D>()->size = {0.9f, 0.9f};
  return g;
}

// For trigger events the collision member stays default-constructed, so its contacts mean
// something only after a CollisionEnter2D or CollisionExit2D.
struct Event2D {
  std::string what, self, other;
  Collision2D collision;
};

// Records enters and exits but no lasting contact, so a body at rest adds nothing to the log after
// landing. Tests can therefore demand an exact log size.
class Recorder2D : public Behaviour, public ICollisionListener2D, public ITriggerListener2D {
 public:
  explicit Recorder2D(std::vector<Event2D>* log) : log_(log) {}
  void OnCollisionEnter2D(const Collision2D& c) override { log_->push_back({"CollisionEnter2D", name(), c.gameObject->name, c}); }
  void OnCollisionExit2D(const Collision2D& c) override { log_->push_back({"CollisionExit2D", name(), c.gameObject->name, c}); }
  void OnTriggerEnter2D(Collider2D& c) override { log_->push_back({"TriggerEnter2D", name(), c.name(), {}}); }
  void OnTriggerExit2D(Collider2D& c) override { log_->push_back({"TriggerExit2D", name(), c.name(), {}}); }

 private:
  // Borrowed from the test. Recorders on several objects may share it, and its order is then the
  // order in which the callbacks arrived.
  std::vector<Event2D>* log_;
};

// A row of match-3 items one unit apart, on the "Item" layer.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerMask::RegisterLayer(ITEM_LAYER, "Item");
    for (int i = 0; i < 6; ++i) items.push_back(MakeItem("Item" + std::to_string(i), {static_cast<float>(i), 0}));
    // Must follow RegisterLayer: an unknown name yields mask 0, and the masked queries would then
    // find nothing.
    itemMask = LayerMask::GetMask({"Item"});
  }
  // Keeps the order of the hits, so a comparison checks sorting as well as content.
  std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->name());
    return out;
  }
  TestRuntime rt;
  std::vector<GameObject*> items;
  int itemMask = 0;
};

// Distances run from the start point to the near face: 1 - 0.45 = 0.55 for Item1 and 1.55 for
// Item2. The reversed line must give Item5 first, which shows that the order follows the line and
// not the creation of the items. A limit above the number of items returns all six, and a limit of
// 0 returns none.
TEST_F(BoardTest, LinecastKeepsAtMostTheLimitNearestFirst) {
  auto hits = Physics2D::Linecast({0, 0}, {5, 0}, itemMask, 3);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Item0", "Item1", "Item2"}));
  EXPECT_EQ(hits[0].distance, 0) << "starts inside Item0";
  EXPECT_NEAR(hits[1].distance, 0.55f, 1e-4f);
  EXPECT_NEAR(hits[2].distance, 1.55f, 1e-4f);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);
  EXPECT_EQ(Names(Physics2D::Linecast({5, 0}, {0, 0}, itemMask, 2)), (std::vector<std::string>{"Item5", "Item4"}));
  EXPECT_EQ(Physics2D::Linecast({0, 0}, {5, 0}, itemMask, 10).size(), 6u);
  EXPECT_TRUE(Physics2D::Linecast({0, 0}, {5, 0}, itemMask, 0).empty());
}

TEST_F(BoardTest, ZeroLengthLinecastHitsTheItemUnderIt) {
  auto hits = Physics2D::Linecast({2, 0}, {2, 0}, itemMask, 3);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Item2"}));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_TRUE(Physics2D::Linecast({2.5f, 0}, {2.5f, 0}, itemMask, 3).empty()) << "the gap between two items";
}

TEST_F(BoardTest, OtherLayersAndSwitchedOffItemsAreSkipped) {
  items[1]->layer = 0;
  items[2]->SetActive(false);
  // Filtered items must not use up the limit of 3, so the result goes on to Item3 and Item4. Item1
  // still exists on layer 0, which the unmasked query below finds.
  EXPECT_EQ(Names(Physics2D::Linecast({0, 0}, {5, 0}, itemMask, 3)), (std::vector<std::string>{"Item0", "Item3", "Item4"}));
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}, itemMask), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0})->name(), "Item1");
}

TEST_F(BoardTest, ItemsMovedByTheirTransformAreFoundWhereTheyAre) {
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, itemMask)->name(), "Item3");
  items[3]->transform()->SetPosition({3, 2, 0});  // a tween moved it up
  // The query above has already seen the old place, so the step is needed for the move to be
  // picked up.
  rt.Step();
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, itemMask), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 2}, itemMask)->name(), "Item3");
  EXPECT_EQ(Names(Physics2D::Linecast({3, -1}, {3, 5}, itemMask, 3)), (std::vector<std::string>{"Item3"}));
  // Turned and scaled like a striped item's effect: its box follows.
  items[3]->transform()->SetRotation(Quat::Euler(0, 0, 45));
  items[3]->transform()->localScale = {2, 2, 1};
  Physics2D::SyncTransforms();
  // Scaled by 2, the box has a half side of 0.9 and, turned by 45 degrees, a corner 0.9 * 1.414 =
  // 1.27 above its centre. A point 1.2 up is inside only if both changes are applied: scale alone
  // reaches 0.9 and rotation alone about 0.64.
  EXPECT_EQ(Physics2D::OverlapPoint({3, 2 + 1.2f}, itemMask)->name(), "Item3");
}

// Both boxes cover the same x and y, so depth alone decides: -1 wins over Item4's 0, and 1 loses
// to it.
TEST_F(BoardTest, OverlapPointPrefersTheLowestZ) {
  GameObject* cover = MakeItem("Cover", {4, 0});
  cover->transform()->SetPosition({4, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, itemMask)->name(), "Cover");
  cover->transform()->SetPosition({4, 0, 1});
  rt.Step();
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, itemMask)->name(), "Item4");
}

// From x = -3 to Item0's face at -0.45 is 2.55, so a ray of length 2 falls short. A zero direction
// is a miss, not an error. Starting inside Item1 counts as a hit, unlike the 3D rays, which skip
// the shape they start in.
TEST_F(BoardTest, RaycastFindsTheFirstItemAlongADirection) {
  auto hit = Physics2D::Raycast({-3, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Item0");
  EXPECT_NEAR(hit->distance, 2.55f, 1e-4f);
  EXPECT_NEAR(hit->point.x, -0.45f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 2));
  EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {0, 1}));
  EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {0, 0}));
  EXPECT_EQ(Physics2D::Raycast({1, 0}, {-1, 0})->collider->name(), "Item1") << "starts inside";
}

// The ground's top is at 0.5 and the ball's radius is 0.5, so it rests at y = 1. Contact data is
// seen from the receiver: the ball's normal points up toward it, and the relative velocity is the
// other body's minus its own, hence positive y for a falling ball.
TEST(Physics2DTest, DynamicBodyFallsAndLandsWithEnterThenExit) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event2D> log;
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider2D>()->size = {20, 1};
  ground->AddComponent<Recorder2D>(&log);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 3, 5});
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  auto* body = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<Recorder2D>(&log);
  rt.Advance(1.5);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].what + " " + log[0].self + "<-" + log[0].other, "CollisionEnter2D Ground<-Ball");
  EXPECT_EQ(log[1].what + " " + log[1].self + "<-" + log[1].other, "CollisionEnter2D Ball<-Ground");
  ASSERT_GT(log[1].collision.contactCount(), 0);
  EXPECT_NEAR(log[1].collision.contacts[0].normal.y, 1, 1e-3f) << "from the ground toward the ball";
  EXPECT_GT(log[1].collision.relativeVelocity.y, 5) << "the ground's velocity minus the falling ball's";
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
  EXPECT_EQ(ball->transform()->position().z, 5) << "depth kept";
  // Cleared so that the two exits are counted alone. Five steps at 8 units/s lift the ball well
  // off the ground.
  log.clear();
  body->velocity = {0, 8};
  rt.Step(5);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].what, "CollisionExit2D");
}

TEST(Physics2DTest, GravityScaleZeroFloatsAndTimeScaleZeroFreezes) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->AddComponent<CircleCollider2D>()->radius = 2;
  auto* body = wheel->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->angularVelocity = 90;
  rt.Step(50);
  EXPECT_EQ(wheel->transform()->position(), Vector3(0));
  // Angular velocity is in degrees per second. Losing 5 percent of speed per second costs half of
  // that on average over one second: 90 * 0.975 = 87.75 degrees.
  EXPECT_NEAR(wheel->transform()->eulerAngles().z, 90 * (1 - 0.05f * 0.5f), 2.0f) << "a quarter turn less drag";
  Time::SetTimeScale(0);
  Quaternion before = wheel->transform()->rotation();
  rt.Step(20);
  // An exact comparison: with time stopped, the rotation may not change even by rounding.
  EXPECT_EQ(wheel->transform()->rotation(), before);
}

TEST(Physics2DTest, AngularDragBrakesASpinningWheel) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->AddComponent<CircleCollider2D>()->radius = 2;
  auto* body = wheel->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->angularDrag = 1;
  for (int i = 0; i < 25; ++i) {
    body->angularVelocity = -3000;  // driven while spinning
    rt.Step();
  }
  // Speed is reset before each step, so what is read back has one step of drag in it: -3000 /
  // 1.02, about -2941.
  EXPECT_NEAR(body->angularVelocity, -3000 / (1 + 0.02f), 1);
  rt.Advance(3);
  // After 150 further steps the factor is 1.02^-150, about 0.051, leaving some -151 against the
  // bound of -180. Drag may slow the wheel but not reverse it.
  EXPECT_GT(body->angularVelocity, -3000 * 0.06f);
  EXPECT_LT(body->angularVelocity, 0);
}

TEST(Physics2DTest, TriggerEnterAndExitAndSafeDeactivation) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event2D> log;
  // Switches its own object off in the middle of event delivery, which the physics code must
  // survive without calling it again.
  struct Vanish : Behaviour, ITriggerListener2D {
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override {
      ++enters;
      gameObject()->SetActive(false);
    }
  };
  GameObject* gate = GameObject::Create("Gate");
  gate->transform()->SetPosition({2, 0, 0});
  gate->AddComponent<BoxCollider2D>()->isTrigger = true;
  gate->AddComponent<Recorder2D>(&log);
  GameObject* food = GameObject::Create("Food");
  food->transform()->SetPosition({4, 0, 0});
  food->AddComponent<CircleCollider2D>()->isTrigger = true;
  auto* vanish = food->AddComponent<Vanish>();
  GameObject* puck = GameObject::Create("Puck");
  puck->AddComponent<CircleCollider2D>()->radius = 0.25f;
  auto* body = puck->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->velocity = {3, 0};
  puck->AddComponent<Recorder2D>(&log);
  rt.Advance(3);
  std::vector<std::string> seen;
  for (const auto& e : log) seen.push_back(e.what + " " + e.self + "<-" + e.other);
  // Food vanishes in its own callback, so the puck receives neither an enter nor an exit for it
  // and the log holds just the Gate's four events. Triggers do not slow the puck either: 3 units/s
  // for 3 s carries it to about 9.
  EXPECT_EQ(seen, (std::vector<std::string>{"TriggerEnter2D Gate<-Puck", "TriggerEnter2D Puck<-Gate",
                                            "TriggerExit2D Gate<-Puck", "TriggerExit2D Puck<-Gate"}));
  EXPECT_EQ(vanish->enters, 1);
  EXPECT_FALSE(food->activeSelf());
  EXPECT_GT(puck->transform()->position().x, 8);
}

TEST(Physics2DTest, KinematicMovePositionPushesAndLandsOnTarget) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* paddle = GameObject::Create("Paddle");
  paddle->AddComponent<BoxCollider2D>();
  auto* k = paddle->AddComponent<Rigidbody2D>();
  k->bodyType = RigidbodyType2D::Kinematic;
  GameObject* puck = GameObject::Create("Puck");
  puck->transform()->SetPosition({1.5f, 0, 0});
  puck->AddComponent<CircleCollider2D>();
  puck->AddComponent<Rigidbody2D>()->gravityScale = 0;
  for (int i = 1; i <= 20; ++i) {
    // The target is set again before each step, 0.1 further on. Afterwards the body's velocity
    // must read zero, so a move does not leave it drifting. A puck that was not pushed would still
    // be at 1.5.
    k->MovePosition({0.1f * i, 0});
    rt.Step();
  }
  EXPECT_NEAR(paddle->transform()->position().x, 2.0f, 1e-5f);
  EXPECT_EQ(k->velocity, Vector2(0));
  EXPECT_GT(puck->transform()->position().x, 2.9f);
}

TEST(Physics2DTest, ConcavePolygonKeepsItsNotchEmpty) {
  TestRuntime rt;
  GameObject* l = GameObject::Create("L");
  // An L: the square (1..2, 1..2) is the notch.
  l->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  // The line drops through the empty notch and meets the lower arm's top at y = 1. A concave
  // outline is split into convex parts, but their hits must be merged into one per collider.
  auto hits = Physics2D::Linecast({1.5f, 3}, {1.5f, -1}, Physics::ALL_LAYERS, 5);
  ASSERT_EQ(hits.size(), 1u) << "one hit for the collider, not one per convex chunk";
  EXPECT_NEAR(hits[0].point.y, 1, 1e-4f);
  // A new outline counts at once.
  l->GetComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_NE(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
}

TEST(Physics2DTest, DegeneratePolygonWarnsAndCollidesWithNothing) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Flat");
  // Three points on one line enclose no area. The point queried below lies right on that line and
  // must still miss.
  g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
  EXPECT_TRUE(rt.LogContains("no usable outline"));
}

TEST(Physics2DTest, ChildColliderMovesWithItsBody) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->AddComponent<CircleCollider2D>()->radius = 2;  // keeps the centre of mass near the middle
  auto* body = wheel->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  GameObject* slot = GameObject::Create("Slot", wheel);
  slot->transform()->localPosition = {0, 2, 0};
  slot->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  body->angularVelocity = -90;
  rt.Step(50);  // a quarter turn clockwise: the slot goes from the top to the right
  Vector3 at = slot->transform()->position();
  EXPECT_NEAR(at.x, 2, 0.15f);
  // A zero-length line serves as a point query at the slot's centre. That centre sits on the
  // wheel's rim, so the wheel may be hit too; the limit of 2 and the search by name make the order
  // of the two irrelevant.
  auto hits = Physics2D::Linecast({at.x, at.y}, {at.x, at.y}, Physics::ALL_LAYERS, 2);
  ASSERT_FALSE(hits.empty());
  EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [](const RaycastHit2D& h) { return h.collider->name() == "Slot"; }));
}

}  // namespace
}  // namespace engine
