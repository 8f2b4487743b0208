/*
 * Drives fixed, hinge and spring joints through a running engine and checks where the bodies end
 * up. A TestRuntime comes first, then the bodies and joints, whose settings are usually in place
 * before the first step; Advance or Step then runs the simulation at 0.02 s per frame. Positions
 * and angles are compared with tolerances, because the joints are simulated in discrete steps and
 * hold only approximately.
 */
#include <gtest/gtest.h>

#include "engine/physics/joints.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/physics/physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBox;

using testing::OneStepPerFrame;

// A side of 0.5 gives a moment of inertia of m/12 * (0.25 + 0.25) = m/24, which the spring test's
// damping depends on. Gravity is left at the Rigidbody's default, so tests that need a floating
// body switch it off.
GameObject* MakeBody(const std::string& name, Vector3 at) {
  GameObject* g = MakeBox(name, at, {0.5f, 0.5f, 0.5f});
  g->AddComponent<Rigidbody>();
  return g;
}

// Gravity still acts on the hat, so without the joint it would be far below 5 after one second.
TEST(JointTest, FixedJointWithoutABodyHoldsItInTheWorld) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* hat = MakeBody("Hat", {0, 5, 0});
  hat->AddComponent<FixedJoint>();
  rt.Advance(1);
  EXPECT_NEAR(hat->transform()->position().y, 5, 0.01f);
}

// Equal starting velocities leave the joint no relative motion to remove. Hat keeps its gravity
// while Head has none, so the pair may sink; that is why the gap is checked and not the height.
TEST(JointTest, FixedJointCarriesTheConnectedBody) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* head = MakeBody("Head", {0, 5, 0});
  head->GetComponent<Rigidbody>()->useGravity = false;
  GameObject* hat = MakeBody("Hat", {0, 6, 0});
  auto* joint = hat->AddComponent<FixedJoint>();
  joint->connectedBody = head->GetComponent<Rigidbody>();
  head->GetComponent<Rigidbody>()->velocity = {2, 0, 0};
  hat->GetComponent<Rigidbody>()->velocity = {2, 0, 0};
  rt.Advance(1);
  Vector3 gap = hat->transform()->position() - head->transform()->position();
  EXPECT_NEAR(gap.y, 1, 0.02f);
  EXPECT_NEAR(gap.x, 0, 0.02f);
  EXPECT_GT(head->transform()->position().x, 1.0f);
}

// The pivot lies 1 above the box's centre and the push along x is at right angles to that arm, so
// it turns into swing. At radius 1, an x of 0.2 means about 11.5 degrees, in line with the 10
// degree check.
TEST(JointTest, HingeSwingsAboutItsAxisOnly) {
  TestRuntime rt(OneStepPerFrame());
  // A door hanging from a hinge along z at its top edge.
  GameObject* door = MakeBody("Door", {0, 0, 0});
  auto* hinge = door->AddComponent<HingeJoint>();
  hinge->anchor = {0, 1, 0};
  hinge->axis = {0, 0, 1};
  door->GetComponent<Rigidbody>()->velocity = {3, 0, 0};
  rt.Advance(0.3);
  Vector3 p = door->transform()->position();
  EXPECT_NEAR(glm::length(p - Vector3(0, 1, 0)), 1, 0.02f) << "stays at the hinge's radius";
  EXPECT_NEAR(p.z, 0, 1e-3f);
  EXPECT_GT(p.x, 0.2f);
  EXPECT_GT(std::abs(hinge->angle()), 10.0f);
}

TEST(JointTest, HingeLimitsStopTheSwing) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* door = MakeBody("Door", {0, 0, 0});
  auto* hinge = door->AddComponent<HingeJoint>();
  hinge->anchor = {0, 1, 0};
  hinge->axis = {0, 0, 1};
  hinge->useLimits = true;
  hinge->limits = {-20, 20};
  door->GetComponent<Rigidbody>()->velocity = {6, 0, 0};
  float widest = 0;
  // Sampled after each step, because the final angle alone would hide an overrun. At 6 units/s on
  // an arm of 1 the door turns about 344 degrees per second, or 6.9 per step, so 20 + 7 stays
  // below 28.
  for (int i = 0; i < 50; ++i) {
    rt.Step();
    widest = std::max(widest, std::abs(hinge->angle()));
  }
  // A limit may be overrun by about one step's swing (here some 7 degrees).
  EXPECT_GT(widest, 15.0f);
  EXPECT_LT(widest, 28.0f);
}

TEST(JointTest, HingeSpringPullsBackToItsTarget) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* flap = MakeBody("Flap", {0, 0, 0});
  auto* body = flap->GetComponent<Rigidbody>();
  body->useGravity = false;
  body->mass = 10;  // inertia 0.42: the spring below is lightly damped
  auto* hinge = flap->AddComponent<HingeJoint>();
  hinge->axis = {0, 1, 0};
  hinge->useSpring = true;
  hinge->spring = {5, 1, 0};
  body->angularVelocity = {0, 4, 0};
  // Unbraked, 5 steps at 4 rad/s turn the flap 0.4 rad, about 23 degrees. Passing 10 proves it
  // left the target before its return is judged.
  rt.Step(5);
  float swung = std::abs(hinge->angle());
  EXPECT_GT(swung, 10.0f);
  rt.Advance(6);
  EXPECT_LT(std::abs(hinge->angle()), 2.0f);
}

TEST(JointTest, SpringJointPullsTheBodiesTogether) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* a = MakeBody("A", {0, 0, 0});
  GameObject* b = MakeBody("B", {0, 0, 0});
  for (GameObject* g : {a, b}) g->GetComponent<Rigidbody>()->useGravity = false;
  auto* spring = a->AddComponent<SpringJoint>();
  spring->connectedBody = b->GetComponent<Rigidbody>();
  spring->spring = 50;
  spring->damper = 5;
  // This step must come before B is moved, so that the 3 units count as stretch. With equal masses
  // the sum of both x stays 0 + 3, each body settling near 1.5.
  rt.Step();  // built with the anchors together
  b->transform()->SetPosition({3, 0, 0});
  rt.Advance(4);
  float gap = glm::distance(a->transform()->position(), b->transform()->position());
  EXPECT_LT(gap, 0.3f);
  EXPECT_NEAR(a->transform()->position().x + b->transform()->position().x, 3, 0.05f) << "momentum kept";
}

TEST(JointTest, AnchorsSetEachFrameDoNotBreakTheJoint) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* hat = MakeBody("Hat", {0, 2, 0});
  auto* joint = hat->AddComponent<HingeJoint>();
  joint->autoConfigureConnectedAnchor = false;
  // The hat's own position is fed back into both anchors, so the joint's result becomes its next
  // input. Only a finite height is required, not a resting place.
  for (int i = 0; i < 30; ++i) {
    joint->anchor = hat->transform()->localPosition;
    joint->connectedAnchor = hat->transform()->localPosition;
    rt.Step();
  }
  EXPECT_TRUE(std::isfinite(hat->transform()->position().y));
}

TEST(JointTest, JointWithoutARigidbodyWarnsOnce) {
  TestRuntime rt(OneStepPerFrame());
  // MakeBox adds a collider but no body, unlike MakeBody. Three frames give a repeated warning the
  // chance to show up in the count.
  MakeBox("Lonely", {0, 0, 0}, {1, 1, 1})->AddComponent<HingeJoint>();
  rt.Step(3);
  int warnings = 0;
  for (const auto& line : rt.logs())
    if (line.text.find("needs a Rigidbody") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST(JointTest, ConnectedBodySwitchedOffReleasesTheJoint) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* anchor = MakeBody("Anchor", {0, 5, 0});
  anchor->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* hat = MakeBody("Hat", {0, 4, 0});
  hat->AddComponent<FixedJoint>()->connectedBody = anchor->GetComponent<Rigidbody>();
  rt.Advance(0.5);
  EXPECT_NEAR(hat->transform()->position().y, 4, 0.02f);
  // A fixed joint with no body holds to the world, so losing the connected body must not fall back
  // to that: the hat has to drop.
  anchor->SetActive(false);
  rt.Advance(0.5);
  EXPECT_LT(hat->transform()->position().y, 3.5f);
}

}  // namespace
}  // namespace engine
