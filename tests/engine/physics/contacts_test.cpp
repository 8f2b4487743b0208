/*
 * Plays small physics scenes and checks which contact callbacks arrive, in what order and with
 * what data. Recorder components append each callback to a shared log with the receiver as self
 * and the opposite object as other, and the tests read that log after stepping. With one physics
 * step per frame, Step counts are also step counts. The scenes cover triggers, solid hits, child
 * colliders, kinematic and static bodies, and objects changed from inside a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"
#include "engine/physics/contact_listeners.h"
#include "tests/engine/physics/physics_test_util.h"

namespace engine {
namespace {

using testing::Event;
using testing::MakeBall;
using testing::MakeBox;
using testing::Recorder;

// The ball is much narrower than the hoop: falling down the middle, it clears the ring by about
// 0.3 on each side.
constexpr float RING_RADIUS = 0.45f;
constexpr float RING_HEIGHT = 3.0f;
constexpr float BALL_RADIUS = 0.12f;

// One physics step per frame, so "every step" can be counted in frames.
using testing::OneStepPerFrame;

// A basketball hoop: a ring of capsules, a trigger just under it, a floor trigger.
class HoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* hoop = GameObject::Create("Hoop");
    constexpr int SEGMENTS = 16;
    // The straight distance between neighbouring joints of the ring, here about 0.176.
    float chord = 2 * RING_RADIUS * std::sin(3.14159265f / SEGMENTS);
    for (int i = 0; i < SEGMENTS; ++i) {
      // The half step puts each capsule's middle between two joints, so angle 0 falls on a joint.
      float a = 2 * 3.14159265f * (i + 0.5f) / SEGMENTS;
      GameObject* seg = GameObject::Create("Ring", hoop);
      seg->transform()->SetPosition({RING_RADIUS * std::cos(a), RING_HEIGHT, RING_RADIUS * std::sin(a)});
      // Faces the segment along the ring's tangent, which lays the capsule's z axis along the
      // ring.
      seg->transform()->SetRotation(Quat::LookRotation({-std::sin(a), 0, std::cos(a)}));
      auto* capsule = seg->AddComponent<CapsuleCollider>();
      capsule->direction = CapsuleCollider::Z_AXIS;
      capsule->radius = 0.02f;
      // The height includes the two round ends of 0.02 each, so the extra 0.04 keeps the straight
      // part a full chord long and the segments meet.
      capsule->height = chord + 0.04f;
      seg->AddComponent<Recorder>(&log);
    }
    // Lies between heights 2.85 and 2.95, wholly below the ring's tube, so a ball from above
    // passes the ring first.
    GameObject* trigger = MakeBox("HoopTrigger", {0, RING_HEIGHT - 0.1f, 0}, {0.6f, 0.1f, 0.6f}, hoop);
    trigger->GetComponent<BoxCollider>()->isTrigger = true;
    trigger->AddComponent<Recorder>(&log);
    GameObject* floor = MakeBox("Floor", {0, 0, 0}, {10, 0.2f, 10});
    // A trigger floor reports the ball without stopping it, so there is no bounce to add more
    // events.
    floor->GetComponent<BoxCollider>()->isTrigger = true;
    floor->AddComponent<Recorder>(&log);
  }

  GameObject* DropBall(Vector3 at) {
    GameObject* ball = MakeBall("Ball", at, BALL_RADIUS, 0.6f);
    ball->GetComponent<SphereCollider>()->material.bounciness = 0.6f;
    ball->AddComponent<Recorder>(&log);
    return ball;
  }

  // What the hoop's parts reported, in order, without the Stay and Exit noise.
  std::vector<std::string> Enters() const {
    // Equal neighbours are merged because all 16 segments are named Ring, and a ball touching two
    // of them should read as one touch. The ball's own entries drop out, since their other is
    // never the ball.
    std::vector<std::string> out;
    for (const Event& e : log)
      if (e.other == "Ball" && (e.what == "CollisionEnter" || e.what == "TriggerEnter"))
        if (out.empty() || out.back() != e.what + " " + e.self) out.push_back(e.what + " " + e.self);
    return out;
  }

  TestRuntime rt{OneStepPerFrame()};
  std::vector<Event> log;
};

TEST_F(HoopTest, CleanShotReportsTheHoopTriggerThenTheFloor) {
  DropBall({0, RING_HEIGHT + 1, 0});
  // The fall to the floor takes about 0.9 s, so two seconds leave room to spare.
  rt.Advance(2);
  EXPECT_EQ(Enters(), (std::vector<std::string>{"TriggerEnter HoopTrigger", "TriggerEnter Floor"}));
  // The ball hears the same triggers from its side.
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Ball"), 2);
}

TEST_F(HoopTest, GlancingShotTouchesTheRingFirst) {
  // The ball's centre is at 0.36, inside the ring, but its edge reaches 0.48, past the ring's
  // centre line at 0.45. It must hit the tube and is pushed inward.
  DropBall({RING_RADIUS - 0.09f, RING_HEIGHT + 1, 0.0f});
  rt.Advance(2);
  std::vector<std::string> enters = Enters();
  ASSERT_FALSE(enters.empty());
  EXPECT_EQ(enters.front(), "CollisionEnter Ring");
  auto hoop = std::find(enters.begin(), enters.end(), "TriggerEnter HoopTrigger");
  ASSERT_NE(hoop, enters.end()) << "the ball drops in after touching the ring";
  EXPECT_EQ(enters.back(), "TriggerEnter Floor");

  // Both sides log the same touch. This has to be the ring's entry, which names the ball as the
  // collider; the ball's own would name the ring.
  const Event& touch = *std::find_if(log.begin(), log.end(), [](const Event& e) { return e.what == "CollisionEnter"; });
  ASSERT_GT(touch.collision.contactCount(), 0);
  EXPECT_EQ(touch.collision.collider->name(), "Ball");
  EXPECT_NE(touch.collision.rigidbody, nullptr);
  // Reported to the ring: the normal points from the ball toward the ring, and the
  // ring took a downward push.
  EXPECT_LT(touch.collision.contacts[0].normal.y, 0);
  EXPECT_LT(touch.collision.impulse.y, 0);
}

TEST_F(HoopTest, ScoredBallTurnedIntoATriggerFallsThroughTheFloor) {
  // The floor's rule: a scored ball's collider becomes a trigger. Here the floor is
  // solid, so without the switch the ball would come to rest on it.
  GameObject* floor = GameObject::Find("Floor");
  floor->GetComponent<BoxCollider>()->isTrigger = false;
  GameObject* ball = DropBall({0, 2, 0});
  struct MakeTrigger : Behaviour, ICollisionListener {
    void OnCollisionEnter(const Collision& c) override {
      // The switch happens inside the callback for the first touch and must hold for the steps
      // after it.
      if (c.gameObject->name == "Ball") c.collider->isTrigger = true;
    }
  };
  floor->AddComponent<MakeTrigger>();
  // The ball meets the floor after about 0.6 s. The other 0.9 s take it well below -1, even if the
  // first touch still throws it up a little.
  rt.Advance(1.5);
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

class StayTest : public ::testing::Test {
 protected:
  // Drives the ball straight up every step, as the runner's head is driven.
  struct Pusher : Behaviour {
    // Setting the velocity anew each step undoes the stop the block gave it, so the ball keeps
    // pressing and the contact does not rest or break.
    void FixedUpdate() override { GetComponent<Rigidbody>()->velocity = {0, 5, 0}; }
  };
  TestRuntime rt{OneStepPerFrame()};
  std::vector<Event> log;
};

TEST_F(StayTest, BallPushedUpIntoABlockReportsStayWithAnUpwardNormalEveryStep) {
  // The block's underside is at 1.5, so a ball of radius 0.5 touches it with its centre at 1.0,
  // five steps above its start.
  GameObject* block = MakeBox("Block", {0, 2, 0}, {2, 1, 1});
  block->AddComponent<Recorder>(&log);
  GameObject* ball = MakeBall("Ball", {0.1f, 0.5f, 0}, 0.5f);
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->AddComponent<Pusher>();

  rt.Step(10);  // climbs 0.1 a step and reaches the block's underside
  ASSERT_EQ(testing::Count(log, "CollisionEnter", "Block"), 1);
  for (int step = 0; step < 40; ++step) {
    // Cleared before each step, so a size of 1 means exactly one event in that step.
    log.clear();
    rt.Step();
    ASSERT_EQ(log.size(), 1u) << "step " << step;
    const Event& e = log[0];
    EXPECT_EQ(e.what, "CollisionStay");
    ASSERT_GT(e.collision.contactCount(), 0);
    // The normal points from the ball toward the block that hears the event, so it is up here,
    // while in the hoop test it was down.
    Vector3 n = e.collision.contacts[0].normal;
    EXPECT_GT(n.y, 0) << "step " << step;
    // The ball sits 0.1 off the block's middle; the normal must still be mainly vertical and not
    // lean to a side.
    EXPECT_LT(std::abs(n.x), std::abs(n.y)) << "step " << step;
  }
  // The block holds the ball under it.
  EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
}

TEST(ContactOrderTest, EnterStayExitAcrossSteps) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  GameObject* zone = MakeBox("Zone", {0, 0, 0}, {1, 1, 1});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Recorder>(&log);
  GameObject* ball = MakeBall("Ball", {-2, 0, 0}, 0.25f);
  auto* body = ball->GetComponent<Rigidbody>();
  body->useGravity = false;
  body->velocity = {2, 0, 0};
  // NaN fails each comparison below, so an event that never came cannot pass unnoticed.
  float enteredAt = NAN, leftAt = NAN;
  // 125 steps of 0.04 carry the ball from -2 to 3, right through the zone and out.
  for (int i = 0; i < 125; ++i) {
    // Marks where this step's entries begin, so the position read below belongs to the step that
    // logged them.
    size_t before = log.size();
    rt.Step();
    for (size_t k = before; k < log.size(); ++k) {
      if (log[k].self != "Zone") continue;
      if (log[k].what == "TriggerEnter") enteredAt = ball->transform()->position().x;
      if (log[k].what == "TriggerExit") leftAt = ball->transform()->position().x;
    }
  }
  // Merging equal neighbours turns the long run of Stay entries into one, leaving the order of the
  // phases.
  std::vector<std::string> seen;
  for (const Event& e : log)
    if (seen.empty() || seen.back() != e.what) seen.push_back(e.what);
  EXPECT_EQ(seen, (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}));
  // The shapes overlap while the ball's centre is within 0.75 of the box's: the events
  // come on the first step past each edge (a step moves the ball 0.04).
  EXPECT_GE(enteredAt, -0.75f);
  EXPECT_LE(enteredAt, -0.75f + 0.041f);
  EXPECT_GE(leftAt, 0.75f);
  EXPECT_LE(leftAt, 0.75f + 0.041f);
}

TEST(ContactOrderTest, SameStepEventsComeInInstanceIdOrderCollisionsFirst) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  // Three resting balls touching a floor and a trigger at once.
  GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->AddComponent<Recorder>(&log);
  GameObject* zone = MakeBox("Zone", {0, 0.5f, 0}, {20, 1, 20});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Recorder>(&log);
  // The balls stand 2 apart and are 1 wide, so they do not touch each other. Each just rests on
  // the floor's top at 0 and lies inside the zone.
  for (int i = 0; i < 3; ++i) MakeBall("Ball" + std::to_string(i), {i * 2.0f, 0.5f, 0}, 0.5f);
  // A single step must deliver all six events, and sorting them is what makes the order
  // repeatable.
  rt.Step();
  std::vector<std::string> order;
  for (const Event& e : log) order.push_back(e.what + " " + e.self + "<-" + e.other);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "CollisionEnter Floor<-Ball0", "CollisionEnter Floor<-Ball1", "CollisionEnter Floor<-Ball2",
                       "TriggerEnter Zone<-Ball0", "TriggerEnter Zone<-Ball1", "TriggerEnter Zone<-Ball2"}));
}

TEST(ContactOrderTest, RigidbodyOnAParentHearsItsChildCollider) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 1, 0});
  // The body has no collider on its own object, so what it hears must come from the child box.
  car->AddComponent<Rigidbody>();
  car->AddComponent<Recorder>(&log);
  GameObject* body = MakeBox("Body", {0, 1, 0}, {1, 0.5f, 2}, car);
  // The child listens as well: one contact is told once to the body's object and once to the
  // collider's.
  body->AddComponent<Recorder>(&log);
  rt.Advance(1);
  EXPECT_EQ(testing::Count(log, "CollisionEnter", "Car"), 1);
  EXPECT_EQ(testing::Count(log, "CollisionEnter", "Body"), 1);
  // The car settles on the floor with its child box resting there.
  EXPECT_NEAR(body->transform()->position().y, 0.25f, 0.05f);
}

TEST(ContactOrderTest, KinematicBodyEntersStaticTriggerButDoesNotCollideWithStaticBox) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  GameObject* zone = MakeBox("Zone", {2, 0, 0}, {1, 1, 1});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Recorder>(&log);
  GameObject* wall = MakeBox("Wall", {4, 0, 0}, {1, 1, 1});
  wall->AddComponent<Recorder>(&log);
  GameObject* player = MakeBall("Player", {0, 0, 0}, 0.3f);
  // A kinematic body is moved by the test and not by forces, so the missing gravity setting does
  // not matter.
  player->GetComponent<Rigidbody>()->isKinematic = true;
  for (int i = 0; i < 60; ++i) {
    // Moves 0.1 a step, which crosses the zone from 1.5 to 2.5 and then the wall from 3.5 to 4.5.
    player->transform()->localPosition.x += 0.1f;
    rt.Step();
  }
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Zone"), 1);
  EXPECT_EQ(testing::Count(log, "TriggerExit", "Zone"), 1);
  EXPECT_EQ(testing::Count(log, "CollisionEnter", "Wall"), 0);
  // All 60 moves arrived in full, 60 * 0.1 = 6, so the wall did not hold the player back.
  EXPECT_NEAR(player->transform()->position().x, 6.0f, 1e-4f);
}

TEST(ContactOrderTest, TriggerOnAMovingBodyFollowsItAndBlocksNothing) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  GameObject* car = GameObject::Create("Car");
  auto* body = car->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->velocity = {0, 0, 5};
  car->AddComponent<Recorder>(&log);
  MakeBox("Body", {0, 0, 0}, {1, 1, 2}, car);
  // Sits in front of the solid box, covering z 1 to 3, with the cone's near side at 5.75. The gap
  // of 2.75 at speed 5 takes 0.55 s.
  GameObject* sensor = MakeBox("Sensor", {0, 0, 2}, {1, 1, 2}, car);
  sensor->GetComponent<BoxCollider>()->isTrigger = true;
  GameObject* cone = MakeBox("Cone", {0, 0, 6}, {0.5f, 0.5f, 0.5f});
  cone->AddComponent<Recorder>(&log);
  // After 25 steps the sensor's front is at 5.5, still 0.25 short of the cone.
  rt.Step(25);  // the sensor's front reaches the cone after about 0.55 s
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Car"), 0);
  // By step 35 the sensor reaches 6.5, but the solid box has come no further than 4.5, so the
  // speed check below sees the trigger's effect alone.
  rt.Step(10);
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Car"), 1) << "the body's object hears its child trigger";
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Cone"), 1);
  EXPECT_NEAR(body->velocity.z, 5, 1e-4f) << "a trigger pushes nothing";
  // The solid front needs 4.75 units, about 48 steps, so it hits within the 55 run by now.
  rt.Step(20);
  EXPECT_EQ(testing::Count(log, "CollisionEnter", "Cone"), 1) << "then the solid body hits the cone";
}

TEST(ContactOrderTest, TwoStaticCollidersReportNothing) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  MakeBox("A", {0, 0, 0}, {1, 1, 1})->AddComponent<Recorder>(&log);
  // The boxes overlap by half their width and one is a trigger, but neither has a Rigidbody, and a
  // pair needs one to report.
  GameObject* b = MakeBox("B", {0.5f, 0, 0}, {1, 1, 1});
  b->GetComponent<BoxCollider>()->isTrigger = true;
  b->AddComponent<Recorder>(&log);
  rt.Step(5);
  EXPECT_TRUE(log.empty());
}

// Changes made by a callback: none may crash, and a collider that went away hears no
// more of that contact.
enum class Action { DeactivateSelf, DeactivateOther, DestroySelf, DestroyOtherNow, DisableCollider, Reparent };

// contactGoesOn tells whether Stay or Exit events may follow the Enter once the action has been
// taken.
struct ActionCase {
  const char* name;
  Action action;
  bool contactGoesOn;
};

class CallbackChangeTest : public ::testing::TestWithParam<ActionCase> {};

// Carries out its action in the middle of the Enter callback, while the step's other contact
// events may still be waiting to be delivered.
struct Changer : Behaviour, ITriggerListener {
  Action action;
  std::vector<Event>* log;
  int enters = 0;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    // Logged before the action, since DestroyOtherNow ends the other object at once and its name
    // has to be read while it exists.
    log->push_back({"TriggerEnter", name(), other.name(), {}});
    switch (action) {
      case Action::DeactivateSelf:
        gameObject()->SetActive(false);
        break;
      case Action::DeactivateOther:
        other.gameObject()->SetActive(false);
        break;
      case Action::DestroySelf:
        Destroy(gameObject());
        break;
      case Action::DestroyOtherNow:
        DestroyImmediate(other.gameObject());
        break;
      case Action::DisableCollider:
        GetComponent<Collider>()->SetEnabled(false);
        break;
      case Action::Reparent:
        // The one action that leaves both colliders present and enabled, so the contact goes on.
        gameObject()->SetParent(GameObject::Find("Pool"));
        break;
    }
    // A query inside the callback sees a consistent world.
    Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
  }
  void OnTriggerStay(Collider& other) override { log->push_back({"TriggerStay", name(), other.name(), {}}); }
  void OnTriggerExit(Collider& other) override { log->push_back({"TriggerExit", name(), other.name(), {}}); }
};

TEST_P(CallbackChangeTest, IsSafeAndTakesEffectAfterTheCallbacks) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  GameObject::Create("Pool");
  GameObject* gold = MakeBox("Gold", {0, 0, 0}, {1, 1, 1});
  gold->GetComponent<BoxCollider>()->isTrigger = true;
  auto* changer = gold->AddComponent<Changer>();
  // The action and the log have no default value, so both must be set before the first step can
  // call back.
  changer->action = GetParam().action;
  changer->log = &log;
  // Overlaps the gold from the start, and with gravity off it stays there, so any end of the
  // contact comes from the action.
  GameObject* car = MakeBall("Car", {0, 0.2f, 0}, 0.3f);
  car->GetComponent<Rigidbody>()->useGravity = false;
  car->AddComponent<Recorder>(&log);
  rt.Step(5);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].what, "TriggerEnter");
  EXPECT_EQ(log[0].self, "Gold");
  // The car may still log its own Enter for the same contact. Any Stay or Exit, on either side,
  // means the contact went on.
  bool more = std::any_of(log.begin() + 1, log.end(), [](const Event& e) { return e.what != "TriggerEnter"; });
  EXPECT_EQ(more, GetParam().contactGoesOn);
  // Holds for Reparent too: changing the parent must not end the contact and start a new one.
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Gold"), 1);
}

INSTANTIATE_TEST_SUITE_P(Actions, CallbackChangeTest,
                         ::testing::Values(ActionCase{"DeactivateSelf", Action::DeactivateSelf, false},
                                           ActionCase{"DeactivateOther", Action::DeactivateOther, false},
                                           ActionCase{"DestroySelf", Action::DestroySelf, false},
                                           ActionCase{"DestroyOtherNow", Action::DestroyOtherNow, false},
                                           ActionCase{"DisableCollider", Action::DisableCollider, false},
                                           ActionCase{"Reparent", Action::Reparent, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactOrderTest, ColliderSwitchedOffAndOnStartsANewContact) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  GameObject* zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Recorder>(&log);
  GameObject* ball = MakeBall("Ball", {0, 0, 0}, 0.25f);
  ball->GetComponent<Rigidbody>()->useGravity = false;
  rt.Step(3);
  // Off and on again with no step between: the old contact is dropped without an Exit, and the
  // next step reports a second Enter.
  ball->SetActive(false);
  ball->SetActive(true);
  rt.Step(3);
  EXPECT_EQ(testing::Count(log, "TriggerEnter", "Zone"), 2);
  EXPECT_EQ(testing::Count(log, "TriggerExit", "Zone"), 0);
}

TEST(ContactOrderTest, BallBouncesOffAFloorWithAnUpwardImpulse) {
  TestRuntime rt(OneStepPerFrame());
  std::vector<Event> log;
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  // The last argument is the mass, which returns as the factor 2.0 in the impulse limits below.
  GameObject* ball = MakeBall("Ball", {0, 2, 0}, 0.25f, 2.0f);
  ball->GetComponent<SphereCollider>()->material.bounciness = 1;
  ball->AddComponent<Recorder>(&log);
  rt.RunUntil([&] { return testing::Count(log, "CollisionEnter", "Ball") > 0; }, 3);
  const Event& hit = log.front();
  ASSERT_EQ(hit.what, "CollisionEnter");
  // Fell 1.75: about 5.9 m/s. Bounciness averages to 0.5 with the floor's 0.
  float speed = std::sqrt(2 * 9.81f * 1.75f);
  // Positive although the ball falls: the value is the floor's velocity as seen from the ball,
  // about +5.9.
  EXPECT_NEAR(hit.collision.relativeVelocity.y, speed, 0.5f);
  // Stopping the ball takes 2 * 5.9, and a bounce of 0.5 makes it 1.5 times that, about 17.6. The
  // limits of 0.9 and 1.7 times leave room on both sides.
  EXPECT_GT(hit.collision.impulse.y, 2.0f * speed * 0.9f);
  EXPECT_LT(hit.collision.impulse.y, 2.0f * speed * 1.7f);
  rt.Step(3);
  // The rebound starts near 2.9 and gravity takes about 0.6 in three steps, which leaves well over
  // 1.
  EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity.y, 1.0f) << "it bounced";
}

}  // namespace
}  // namespace engine
