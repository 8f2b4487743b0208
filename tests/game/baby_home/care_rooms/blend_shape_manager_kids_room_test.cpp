// The care-room face: a blink every 1.9 to 3.5 s that closes and opens again, halfway for
// flat eyes, and the eye style on shape 8.
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/testing/test_runtime.h"

namespace game {
namespace {

// Drives the face component on a bare head, with no room scene around it, and reads the result as
// blend shape weights on the renderer. Construction wires mesh, renderer and component but leaves
// Initialize to the test, so an eye style can be chosen before the blink timer starts. From then
// on time alone moves the face: the timer runs out, the lids close and open, and the timer is set
// again. The tests therefore step the runtime and sample it, and their windows are chosen around
// the longest blink period.
class FaceTest : public ::testing::Test {
 protected:
  FaceTest() {
    // Works on a copy of the cube, so the added shapes stay out of the mesh that Cube() hands out.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::Cube());
    // The bound is inclusive because the flat-eyes shape is itself an index the tests read: index
    // 8 needs nine shapes. Only weights are read, so the shapes need no modelled offsets.
    for (int i = 0; i <= BlendShapeManagerKidsRoom::SHAPE_INDEX_FLAT_EYES; ++i)
      mesh->AddBlendShape("Shape_" + std::to_string(i), std::vector<engine::Vector3>(mesh->vertexCount()));
    engine::GameObject* head = engine::GameObject::Create("Head");
    renderer = head->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    face = head->AddComponent<BlendShapeManagerKidsRoom>();
    face->skinnedMeshRend = renderer;
  }
  // The highest weight of the left eye over `seconds`.
  float HighestLeftWeight(double seconds) {
    // A blink is over within a fraction of a second, so one reading at the end would miss it; the
    // peak is taken from a sample after each step. At 60 samples a second, 2 s give about 120
    // readings.
    float highest = 0;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      rt.Step();
      highest = std::max(highest, renderer->GetBlendShapeWeight(BlendShapeManagerKidsRoom::SHAPE_BLINK_LEFT));
    }
    return highest;
  }

  // A member is built before the constructor's body runs, so the runtime is there when the body
  // creates the head and its components. The two pointers below do not own what they point to.
  engine::TestRuntime rt;
  engine::SkinnedMeshRenderer* renderer = nullptr;
  BlendShapeManagerKidsRoom* face = nullptr;
};

// The windows follow from the period. At 1.8 s even the shortest period of 1.9 s has not ended,
// and sampling on to 3.8 s passes the longest one of 3.5 s, so a blink must start inside the
// window whatever length was drawn.
TEST_F(FaceTest, TheBabyBlinksWithinTheBlinkPeriodAndOpensItsEyesAgain) {
  face->Initialize();
  EXPECT_GE(face->blinkTimer.timerLength, 1.9f);
  EXPECT_LE(face->blinkTimer.timerLength, 3.5f);
  rt.Advance(1.8);
  EXPECT_FALSE(face->isBlinkingLeft) << "no blink before the shortest period";
  const float highest = HighestLeftWeight(2.0);
  EXPECT_GT(highest, 99) << "the eye closes";
  // Gives a blink that started late in the window time to open again before the resting state is
  // checked.
  rt.Advance(0.5);
  EXPECT_FALSE(face->isBlinkingLeft);
  EXPECT_FALSE(face->isBlinkingRight);
  EXPECT_EQ(renderer->GetBlendShapeWeight(BlendShapeManagerKidsRoom::SHAPE_BLINK_RIGHT), 0) << "open exactly";
  EXPECT_TRUE(face->blinkTimer.isRuning) << "the next blink is timed";
}

// The style is set before Initialize and must still hold afterwards. Sampling 4 s covers the
// longest period of 3.5 s, so a blink is sure to start, and the peak between 49 and 51 is half of
// the full weight of 100.
TEST_F(FaceTest, FlatEyesCloseHalfwayAndTheStyleSitsOnShapeEight) {
  face->SetAsianEyesStyle();
  EXPECT_EQ(renderer->GetBlendShapeWeight(BlendShapeManagerKidsRoom::SHAPE_INDEX_FLAT_EYES), 100);
  face->Initialize();
  const float highest = HighestLeftWeight(4);
  EXPECT_GT(highest, 49);
  EXPECT_LT(highest, 51);
  // Going back must undo both parts of the style: the flag that halves the blink and the weight on
  // the shape.
  face->SetEuropeanEyesStyle();
  EXPECT_FALSE(face->flatEyes);
  EXPECT_EQ(renderer->GetBlendShapeWeight(BlendShapeManagerKidsRoom::SHAPE_INDEX_FLAT_EYES), 0);
}

}  // namespace
}  // namespace game
