// An idle frame of the hub does no interface work: nothing in it changes a rectangle's
// values or a hierarchy, so the canvases neither place their elements again nor look
// their controls' canvas groups up again (see RectTransform::layoutVersion).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

class HubIdleFrameTest : public HubTest {};

TEST_F(HubIdleFrameTest, ChangesNeitherTheLayoutNorAHierarchy) {
  StartHub();
  rt().Advance(3);  // past the loading screen and the first toasts
  const std::uint64_t layout = engine::RectTransform::layoutVersion();
  const std::uint64_t hierarchy = engine::GameObject::hierarchyVersion();
  rt().Step(30);
  EXPECT_EQ(engine::RectTransform::layoutVersion(), layout);
  EXPECT_EQ(engine::GameObject::hierarchyVersion(), hierarchy);
}

}  // namespace
}  // namespace game::testing
