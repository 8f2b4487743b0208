// A teleport's effect for an item passing: the call back comes at the timeline's key, and
// items passing close together share the one player.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/teleport_director_m3.h"

namespace {

TEST(TeleportDirector, CallsBackAtTheKeyOfItsTimelineAndALaterPassAtOnce) {
  engine::TestRuntime rt;
  engine::GameObject* effect = engine::GameObject::Create("Teleport");
  BuildTeleportEffect(*effect, 1);
  auto* teleport = effect->GetComponent<TeleportDirectorM3>();
  // A timeline of 1 s.
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 1;
  auto timeline = std::make_shared<engine::TimelineAsset>();
  timeline->tracks.push_back({"Item", 0, clip});
  teleport->timelineStartTeleport = timeline;
  teleport->director->playableAsset = timeline;
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_DOUBLE_EQ(teleport->_directorDuration, 1.0);

  int first = 0;
  int second = 0;
  teleport->StartTeleport(nullptr, [&] { ++first; });
  rt.Advance(0.15);
  EXPECT_EQ(first, 0);
  rt.Advance(0.15);
  EXPECT_EQ(first, 1);
  // The player is past its key: a pass now is called back on the next frame.
  teleport->StartTeleport(nullptr, [&] { ++second; });
  rt.Step(2);
  EXPECT_EQ(second, 1);
  rt.Advance(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(static_cast<double>(teleport->director->time), 0.0) << "stopped at the end";
}

}  // namespace
