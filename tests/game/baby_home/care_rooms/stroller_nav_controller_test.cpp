// The bonus room's stroller on its own: a tap on the ground sends it there with its
// wheels turning; it stops there, or as soon as it can go no further.
#include "game/baby_home/care_rooms/stroller_nav_controller.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_area.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/testing/test_runtime.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/tire_rotation.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture builds a small world: a camera looking down, a flat ground, one obstacle and a
// stroller with a single wheel. A tap goes in as a screen point, the controller turns it into a
// destination, and the agent drives there. The wheel's started flag is how the tests tell driving
// from standing, with the position as the second sign.
class StrollerTest : public ::testing::Test {
 protected:
  StrollerTest() {
    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    // The small z offset keeps the view from being exactly vertical, where looking at the origin
    // would leave the camera's up direction undefined.
    camera->transform()->SetPosition({0, 20, -0.01f});
    camera->transform()->LookAt({0, 0, 0});
    camera->AddComponent<engine::Camera>();
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->size = {40, 0.02f, 40};
    // The obstacle is known by its name and stands at (-4, 0, 0), the first point tapped in the
    // test of ignored taps.
    GameObject* tree = GameObject::Create(MainPrefsStrollerRoom::COLLIDER_DONT_MAKE_STEPS);
    tree->transform()->SetPosition({-4, 0, 0});
    tree->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};

    GameObject* stroller = GameObject::Create(MainPrefsStrollerRoom::PLAYER);
    stroller->transform()->SetPosition({0, 0, -5});
    // The stroller needs a collider of its own so that a tap on it hits the stroller and not the
    // ground below.
    stroller->AddComponent<engine::BoxCollider>()->center = {0, 0.5f, 0};
    agent = stroller->AddComponent<engine::NavMeshAgent>();
    agent->speed = 4;
    nav = stroller->AddComponent<StrollerNavController>();
    nav->agent = agent;
    tire = GameObject::Create("Wheel", stroller)->AddComponent<TireRotation>();
    // The controller turns only the wheels in this list.
    nav->tireRotations.push_back(tire);
  }
  // Taps the ground at world point (x, z).
  void TapGround(float x, float z) {
    // The world point is projected to the screen through the same camera, so the tap lands on that
    // point of the ground.
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint({x, 0, z});
    rt.Tap({screen.x, screen.y});
  }
  Vector3 Position() const { return nav->transform()->position(); }

  engine::TestRuntime rt;
  engine::NavMeshAgent* agent = nullptr;
  StrollerNavController* nav = nullptr;
  TireRotation* tire = nullptr;
};

TEST_F(StrollerTest, ATapOnTheGroundDrivesThereWithTheWheelsTurningThenStops) {
  TapGround(3, 2);
  EXPECT_TRUE(tire->IsStollerStarted);
  const engine::Quaternion before = tire->transform()->localRotation;
  rt.Step(10);
  EXPECT_GT(engine::Quat::Angle(before, tire->transform()->localRotation), 10) << "the wheel turns while driving";
  // From (0, -5) to (3, 2) is about 7.6 units, roughly 2 s at speed 4, well inside the 10 s limit.
  ASSERT_TRUE(rt.RunUntil([&] { return !tire->IsStollerStarted; }, 10));
  EXPECT_LT(glm::distance(Position(), Vector3{3, 0, 2}), 0.1f) << "it stops at the tapped point";
}

TEST_F(StrollerTest, TapsOnTheStrollerOrOnDontMakeStepsCollidersAreIgnored) {
  for (auto [x, z] : {std::pair{-4.0f, 0.0f}, {0.0f, -5.0f}}) {
    TapGround(x, z);
    EXPECT_FALSE(tire->IsStollerStarted) << x << " " << z;
    rt.Step(10);
    // An exact comparison works because the stroller must not have moved at all.
    EXPECT_EQ(Position(), (Vector3{0, 0, -5})) << "it stays where it is";
  }
}

TEST_F(StrollerTest, AStrollerThatCannotReachItsDestinationStops) {
  // Two grounds with no way between them.
  engine::NavMeshArea& area = engine::NavMeshArea::Current();
  // Each area is given as corner, width and depth: the first spans x from -10 to 2, the second
  // from 5 to 10, leaving a gap of 3 between them.
  area.AddWalkable({-10, -10, 12, 20});
  area.AddWalkable({5, -10, 5, 20});
  // This first tap is reachable and gets the wheels turning, so the second one has a moving
  // stroller to stop.
  TapGround(-2, 6);
  rt.Step(5);
  ASSERT_TRUE(tire->IsStollerStarted);
  TapGround(8, 0);
  rt.Step(2);
  EXPECT_FALSE(tire->IsStollerStarted) << "no way leads there: the wheels stop instead of turning for good";
  const Vector3 stopped = Position();
  rt.Advance(1);
  // Stopped wheels alone would not prove it; the stroller must also stay put for a further second.
  EXPECT_EQ(Position(), stopped);
}

}  // namespace
}  // namespace game
