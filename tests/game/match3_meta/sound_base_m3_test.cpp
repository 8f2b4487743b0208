// The match-3 sound player: one per scene, under the game camera; a limited play does
// not start the same clip twice within 0.2 s.
#include "game/match3_meta/sound_base_m3.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/testing/test_runtime.h"

namespace {

// 441 mono samples at 44100 Hz last 10 ms, far less than the 0.2 s window, so a repeat is held
// back by the time since the last start and not because the clip still sounds.
std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
  return engine::AudioClip::Create(name, std::vector<float>(441, 0.1f), 1, 44100);
}

// Counts by clip name over the recorded plays, finished ones included, so the numbers in a test
// only grow.
int Plays(const std::string& clip) {
  int n = 0;
  for (const auto& play : engine::AudioSystem::Current().plays()) n += play.clip == clip;
  return n;
}

SoundBaseM3* MakePlayer() {
  engine::GameObject* g = engine::GameObject::Create("SoundBase");
  g->AddComponent<engine::AudioSource>();
  return g->AddComponent<SoundBaseM3>();
}

TEST(SoundBaseM3Test, ALimitedClipPlaysOnceWithinItsWindow) {
  engine::TestRuntime rt;
  SoundBaseM3* sound = MakePlayer();
  const auto clip = Clip("striped");
  sound->PlayLimitSound(clip);
  rt.Advance(0.05);
  sound->PlayLimitSound(clip);
  rt.Advance(0.05);
  sound->PlayLimitSound(clip);
  // The calls came at 0, 0.05 and 0.10 s, and only the first one started the clip.
  EXPECT_EQ(Plays("striped"), 1);
  rt.Advance(0.15);  // 0.25 s after the first
  sound->PlayLimitSound(clip);
  EXPECT_EQ(Plays("striped"), 2);
  // Other clips are not held back, and plain plays overlap freely.
  sound->PlayLimitSound(Clip("other"));
  // PlayOneShot ignores the window although the clip started just now: two limited plays and two
  // plain ones make 4.
  sound->PlayOneShot(clip);
  sound->PlayOneShot(clip);
  EXPECT_EQ(Plays("other"), 1);
  EXPECT_EQ(Plays("striped"), 4);
}

TEST(SoundBaseM3Test, MissingClipsPlayNothing) {
  engine::TestRuntime rt;
  SoundBaseM3* sound = MakePlayer();
  sound->PlayOneShot(nullptr);
  sound->PlayLimitSound(nullptr);
  EXPECT_TRUE(engine::AudioSystem::Current().plays().empty());
  // A null clip must not leave an entry in the list of playing clips either.
  EXPECT_TRUE(sound->clipsPlaying.empty());
}

TEST(SoundBaseM3Test, OnePlayerPerSceneUnderTheCamera) {
  engine::TestRuntime rt;
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  SoundBaseM3* first = MakePlayer();
  SoundBaseM3* second = MakePlayer();
  // The parent and the number of players are checked after one frame; the second player is the one
  // that goes.
  rt.Step(1);
  EXPECT_EQ(SoundBaseM3::Instance.get(), first);
  EXPECT_EQ(first->gameObject()->parent(), camera);
  EXPECT_EQ(engine::FindObjectsOfType<SoundBaseM3>().size(), 1u);
  (void)second;
}

}  // namespace
