// The time bomb: destroyed in play it bursts with its sound and the level goes on; run
// down to 0 it fails the level, and a declined continue lets it burst before the loss.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/splash_particles_m3.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "tests/game/match3_core/flow_fixture.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

void AddSoundPlayer() {
  engine::GameObject* object = engine::GameObject::Create("SoundBase");
  object->AddComponent<engine::AudioSource>();
  object->AddComponent<SoundBaseM3>()->explosion = Clip("explosion");
}

std::string Label(ItemTimeBomb* bomb) {
  return bomb->gameObject()->FindChild(TIME_BOMB_LABEL)->GetComponent<engine::TextMesh>()->text;
}

TEST(TimeBomb, DestroyedByAMatchItBurstsWithItsSoundAndTheLevelGoesOn) {
  // Swapping (1, 0) with (1, 1) lines up A A A in the top row, the bomb at its right end.
  TurnWorld t({"v v v v", "v v v v", "v v v v", "v v v v"}, {"ABAC", "CADE", "DEAB", "EBCD"});
  AddSoundPlayer();
  ItemTimeBomb* bomb = PlaceBomb(t.board->GetSquare(2, 0), 1);
  t.world.rt.Advance(1);
  const int bombId = bomb->GetInstanceID();
  t.world.rt.Drag(t.ScreenOf(t.At(1, 0)), t.ScreenOf(t.At(1, 1)));
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
  ASSERT_TRUE(t.RunTurn());
  for (ItemM3* item : t.board->GetItems()) EXPECT_NE(item->GetInstanceID(), bombId);
  EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_EQ(Plays("explosion"), 1);
  EXPECT_EQ(t.manager()->gameStatus(), GameStateM3::Playing);
}

TEST(TimeBomb, RunDownToZeroItFailsAndADeclinedContinueLetsItBurstFirst) {
  FlowWorld world;
  AddSoundPlayer();
  FieldBoardM3* board = world.StartPlaying(1).front();
  LevelData& level = *world.manager->levelData;
  level.limit = 9;
  level.TargetCounters = {Goal(3)};
  SquareM3* square = board->GetSquare(0, 1);
  ItemTimeBomb* bomb = PlaceBomb(square, 2);
  const std::vector<std::string> shown = {"1", "0", "0"};
  for (const std::string& expected : shown) {
    LevelManagerM3::OnTurnEnd().Raise();
    EXPECT_EQ(Label(bomb), expected);
  }
  world.manager->CheckWinLose();
  ASSERT_EQ(world.manager->gameStatus(), GameStateM3::BombFailed);
  world.rt.Advance(0.4);
  engine::GameObject* picture = bomb->gameObject()->FindChild("Sprite");
  const float rest = picture->transform()->localScale.x;
  world.menus->PreFailed->GetComponent<AnimationEventManagerM3>()->GiveUp();
  // Growing toward the middle of the world, with its count gone.
  world.rt.Advance(AnimationEventManagerM3::OPEN_SECONDS + 0.2);
  EXPECT_GT(picture->transform()->localScale.x, rest);
  EXPECT_FALSE(bomb->gameObject()->FindChild(TIME_BOMB_LABEL)->activeSelf());
  EXPECT_EQ(level.limit, 0);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::BombFailed) << "lost only once it has burst";
  // It shakes, then bursts into a splash and leaves its square.
  ASSERT_TRUE(world.rt.RunUntil([&] { return !picture->activeSelf(); }, 2));
  int splashes = 0;
  for (auto* splash : engine::FindObjectsOfType<SplashParticlesM3>()) splashes += splash->gameObject()->activeInHierarchy();
  EXPECT_EQ(splashes, 1);
  EXPECT_EQ(Plays("explosion"), 1);
  EXPECT_NE(square->Item(), bomb);
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::GameOver; }, 2));
  EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "a burst bomb goes back to the pool";
}

}  // namespace
