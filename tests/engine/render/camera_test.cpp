/*
 * Checks how a camera converts between world, viewport and screen points and rays, which camera
 * counts as the main one, the order of drawing, and the handlers run before culling and rendering.
 * Each test creates a TestRuntime before its objects. Where handlers matter, rt.Step() runs a
 * frame and the test then looks at what they recorded or left behind in the camera.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/render_world.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

// Compares axis by axis, so the tolerance limits the error of a single component, not the distance
// between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

Camera* MakeCamera(const std::string& name, bool orthographic = false) {
  auto* cam = GameObject::Create(name)->AddComponent<Camera>();
  cam->orthographic = orthographic;
  return cam;
}

// One camera setup and a world point to send through it. The viewport is given in fractions of the
// window, so {0.25, 0.25, 0.5, 0.5} is the middle half both ways. The world point must lie beyond
// the near plane, because the ray starts there and has to meet the point ahead of it.
struct RoundTripCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
  Rect viewport;
  Vector3 world;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class CameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsMapBackAndRaysPassThrough) {
  const RoundTripCase& c = GetParam();
  TestRuntime rt;
  Camera* cam = MakeCamera("Cam", c.orthographic);
  cam->transform()->SetPosition(c.position);
  cam->transform()->SetEulerAngles(c.euler);
  cam->rect = c.viewport;

  // The z of a screen or viewport point carries the depth in front of the camera. Without it the
  // way back to the world would be ambiguous, as a pixel alone fixes only a line.
  const Vector3 screen = cam->WorldToScreenPoint(c.world);
  ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f, "screen -> world");
  const Vector3 viewport = cam->WorldToViewportPoint(c.world);
  ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, 1e-3f, "viewport -> world");
  // The tolerance is looser here because these are pixels, with values up to 1280, rather than
  // world units.
  ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-2f, "viewport -> screen");

  const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  const Vector3 toPoint = c.world - ray.origin;
  // The dot product is a distance along the ray only because the direction has length 1, which is
  // checked just above. GetPoint(along) is then the spot on the ray nearest to the world point,
  // and must coincide with it.
  const float along = glm::dot(toPoint, ray.direction);
  EXPECT_GT(along, 0) << "the point lies ahead of the ray";
  ExpectNear(ray.GetPoint(along), c.world, 1e-3f, "the ray passes through the point");
  EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-3f) << "the ray starts on the near plane";
}

// The lambda turns the case name into the test's suffix, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(
        RoundTripCase{"PerspectiveAhead", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {0, 0, 10}},
        RoundTripCase{"PerspectiveOffCentre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {2, -3, 12}},
        RoundTripCase{"PerspectiveTurnedAndMoved", false, {5, 2, -8}, {20, 35, 0}, {0, 0, 1, 1}, {9, 0, 3}},
        RoundTripCase{"PerspectiveRolled", false, {0, 1, 0}, {0, 0, 30}, {0, 0, 1, 1}, {1, 2, 6}},
        RoundTripCase{"PerspectiveSmallViewport", false, {0, 0, -5}, {0, 10, 0}, {0.5f, 0, 0.5f, 0.5f}, {1, 1, 4}},
        RoundTripCase{"OrthographicAhead", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, {1.5f, -2, 0}},
        RoundTripCase{"OrthographicTurned", true, {3, 4, -10}, {15, -40, 0}, {0, 0, 1, 1}, {0, 0, 2}},
        RoundTripCase{"OrthographicSmallViewport", true, {0, 0, -10}, {0, 0, 0}, {0.25f, 0.25f, 0.5f, 0.5f},
                      {-1, 3, 5}}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Where known points land: the centre ahead, the top edge at half the field of view,
// +X to the right in this left-handed space.
TEST(CameraTest, ProjectsKnownPointsToTheExpectedPixels) {
  TestRuntime rt;  // 720 x 1280
  Camera* cam = MakeCamera("Cam");
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {360, 640, 10}, 1e-2f, "straight ahead");
  // The half height seen at depth 10 with a 60 degree vertical field of view: 10 * tan(30) is
  // about 5.77, which lands on the top pixel row edge, 1280.
  const float top = 10 * std::tan(glm::radians(30.0f));
  EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 10}).y, 1280, 0.05f);
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 360);
  EXPECT_NEAR(cam->aspect(), 720.0f / 1280.0f, 1e-6f);

  cam->orthographic = true;
  cam->orthographicSize = 5;
  // orthographicSize is half the visible height, so at aspect 0.5625 the view reaches 5 up and
  // 2.8125 sideways. That makes this point the top-right corner, and its depth of 3 comes through
  // unchanged.
  ExpectNear(cam->WorldToScreenPoint({5 * cam->aspect(), 5, 3}), {720, 1280, 3}, 1e-2f, "orthographic corner");
  const Ray ray = cam->ScreenPointToRay({0, 0});
  ExpectNear(ray.direction, Vec3::forward, 1e-5f, "orthographic rays are parallel");
  ExpectNear(ray.origin, {-5 * cam->aspect(), -5, cam->nearClipPlane}, 1e-3f, "bottom-left corner");
}

TEST(CameraTest, MainIsTheFirstEnabledMainCameraElseTheFirstEnabled) {
  TestRuntime rt;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera("Plain");
  // Created before the other tagged camera, so it would win if disabled cameras were not skipped.
  Camera* taggedOff = MakeCamera("TaggedOff");
  taggedOff->gameObject()->tag = "MainCamera";
  taggedOff->SetEnabled(false);
  Camera* tagged = MakeCamera("Tagged");
  tagged->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), tagged);

  // Deactivating the object rules its camera out just as disabling the component does.
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain) << "no enabled tagged camera: the first enabled one";
  taggedOff->SetEnabled(true);
  tagged->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), taggedOff) << "creation order among tagged cameras";

  DestroyImmediate(taggedOff->gameObject());
  DestroyImmediate(tagged->gameObject());
  EXPECT_EQ(Camera::main(), plain);
  plain->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// A projection widened only for culling and put back before drawing, as a curved-road
// camera does.
TEST(CameraTest, PreCullProjectionIsWhatCullsAndPreRenderRestoresIt) {
  TestRuntime rt;
  Camera* cam = MakeCamera("Cam");
  const Matrix4x4 wide = glm::perspectiveLH_NO(glm::radians(78.0f), cam->aspect(), 0.3f, 1000.0f);
  std::vector<std::string> calls;
  cam->onPreCull().Add(*cam, [&](Camera& c) {
    calls.push_back("cull");
    // The wide projection stays set until the pre-render handler resets it, so culling is the step
    // that works with it.
    c.SetProjectionMatrix(wide);
  });
  cam->onPreRender().Add(*cam, [&](Camera& c) {
    calls.push_back("render");
    c.ResetProjectionMatrix();
  });
  Camera* disabled = MakeCamera("Off");
  disabled->SetEnabled(false);
  disabled->onPreCull().Add(*disabled, [&](Camera&) { calls.push_back("disabled camera"); });

  rt.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"cull", "render"}));
  // The culling matrix is projection times view. It must still hold the wide version after the
  // frame, although projectionMatrix has been reset by then. glm matrices are indexed by column
  // first.
  const Matrix4x4 expectedCull = wide * cam->worldToCameraMatrix();
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(cam->cullingMatrix()[col][row], expectedCull[col][row], 1e-5f);
  EXPECT_NE(cam->projectionMatrix(), wide);
}

TEST(CameraTest, AHandlerThatDestroysItsCameraEndsThatCamerasTurn) {
  TestRuntime rt;
  Camera* doomed = MakeCamera("Doomed");
  Camera* other = MakeCamera("Other");
  // The greater depth puts this camera's turn after the doomed one's, so it shows that the frame
  // carries on once a camera has vanished in the middle of it.
  other->depth = 1;
  bool rendered = false, otherCulled = false;
  doomed->onPreCull().Add(*doomed, [](Camera& c) { DestroyImmediate(c.gameObject()); });
  doomed->onPreRender().Add(*doomed, [&](Camera&) { rendered = true; });
  other->onPreCull().Add(*other, [&](Camera&) { otherCulled = true; });
  rt.Step();
  EXPECT_FALSE(rendered);
  EXPECT_TRUE(otherCulled);
  EXPECT_EQ(rt.Find("Doomed"), nullptr);
}

TEST(CameraTest, CamerasDrawByDepthThenCreationOrder) {
  TestRuntime rt;
  Camera* a = MakeCamera("A");
  Camera* b = MakeCamera("B");
  Camera* c = MakeCamera("C");
  a->depth = 2;
  c->depth = -1;
  // B keeps its default depth, which has to lie between -1 and 2 for this order to hold.
  EXPECT_EQ(RenderWorld::Current()->CamerasByDepth(), (std::vector<Camera*>{c, b, a}));
}

TEST(CameraTest, InstantiatedCameraKeepsSettingsButNotHandlers) {
  TestRuntime rt;
  Camera* cam = MakeCamera("Cam", true);
  cam->orthographicSize = 3;
  int calls = 0;
  cam->onPreCull().Add(*cam, [&](Camera&) { ++calls; });
  GameObject* copy = Instantiate(cam->gameObject());
  Camera* copied = copy->GetComponent<Camera>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->orthographic);
  EXPECT_EQ(copied->orthographicSize, 3);
  rt.Step();
  // Both cameras exist during the step, so a handler copied along with the settings would have
  // raised this to 2.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(RenderWorld::Current()->List<Camera>().size(), 2u);
}

}  // namespace
}  // namespace engine
