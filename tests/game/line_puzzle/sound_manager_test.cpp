// The puzzle's sounds: the table by id, the music and effects switches, and one-shot
// sounds cleaned up when they end.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/framework/save_manager_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"

namespace game {
namespace {

using Type = SoundManagerZM::SoundType;

std::shared_ptr<const engine::AudioClip> Clip(const char* name, float seconds) {
  // A constant, non-silent mono signal at 8000 samples a second, so the length in samples follows
  // from the seconds: 0.2 s gives 1600.
  return engine::AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(8000 * seconds), 0.1f), 1, 8000);
}

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    engine::GameObject::Create("SaveManagerZM")->AddComponent<SaveManagerZM>();
    sounds = engine::GameObject::Create("SoundManagerZM")->AddComponent<SoundManagerZM>();
    // The table must be filled before the first frame, because that frame starts the music entry
    // without any Play call. The clip lengths matter to the tests: 5 s of music outlasts their
    // waits, 0.2 s ends quickly, and 2 s is still sounding when it gets stopped.
    sounds->soundInfos = {
        {"music", Clip("music", 5), Type::Music, true, 0.5f},
        {"tile-placed", Clip("tile", 0.2f), Type::SoundEffect, false, 1},
        {"gift-awarded", Clip("gift", 2), Type::SoundEffect, false, 1},
    };
    rt.Step();
  }
  // The objects playing `id` now.
  int Playing(const std::string& id) const {
    int n = 0;
    // Sound objects are children named after their id, so copies of one sound share a name and are
    // counted together; a destroyed child that is still listed is left out.
    for (engine::GameObject* child : sounds->gameObject()->children())
      if (child->name == "sound_" + id && child->IsAlive()) ++n;
    return n;
  }
  // Gives one matching child even if several copies play, and null if there is none.
  engine::AudioSource* SourceOf(const std::string& id) const {
    engine::GameObject* g = sounds->gameObject()->FindChild("sound_" + id);
    return g ? g->GetComponent<engine::AudioSource>() : nullptr;
  }

  engine::TestRuntime rt;
  SoundManagerZM* sounds;
};

TEST_F(SoundManagerTest, StartMusicLoopsAndOneShotsGoWhenTheyEnd) {
  ASSERT_EQ(sounds->loopingAudioSources.size(), 1u);
  EXPECT_TRUE(SourceOf("music")->loop);
  EXPECT_FLOAT_EQ(SourceOf("music")->volume, 0.5f);
  sounds->Play("tile-placed");
  sounds->Play("tile-placed");
  EXPECT_EQ(sounds->playingAudioSources.size(), 2u);
  // Half a second is past the end of both 0.2 s clips but well within the music.
  rt.Advance(0.5);
  EXPECT_TRUE(sounds->playingAudioSources.empty());
  EXPECT_EQ(Playing("tile-placed"), 0) << "their objects are destroyed";
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u) << "looping sounds stay";
}

TEST_F(SoundManagerTest, AnUnknownIdIsAnErrorAndPlaysNothing) {
  sounds->Play("boom");
  EXPECT_TRUE(rt.LogContains("[SoundManager] There is no Sound Info with the given id: boom"));
  EXPECT_EQ(Playing("boom"), 0);
}

TEST_F(SoundManagerTest, SwitchingEffectsOffStopsThemAndPlaysNoMore) {
  sounds->Play("gift-awarded");
  rt.Step();
  sounds->SetSoundTypeOnOff(Type::SoundEffect, false);
  // Stopped objects are counted only after a frame, which gives their destruction time to take
  // effect.
  rt.Step();
  EXPECT_EQ(Playing("gift-awarded"), 0) << "a one-shot still playing is stopped";
  sounds->Play("tile-placed");
  EXPECT_EQ(Playing("tile-placed"), 0) << "no object while effects are off";
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u) << "the music plays on";
}

TEST_F(SoundManagerTest, MusicRestartsFromTheBeginningOnlyWhenSwitchedBackOn) {
  // The instance id tells a source that kept playing from a new one under the same name.
  const int first = SourceOf("music")->GetInstanceID();
  rt.Advance(1);
  sounds->SetSoundTypeOnOff(Type::Music, true);  // already on: nothing restarts
  EXPECT_EQ(SourceOf("music")->GetInstanceID(), first);
  // After a second of play the time is past 0.5 only if the switch left the source alone.
  EXPECT_GT(SourceOf("music")->time(), 0.5f);
  sounds->SetSoundTypeOnOff(Type::Music, false);
  // The old object must be gone before the music is switched on again, or the lookup by name could
  // find it instead of the new one.
  rt.Step();
  EXPECT_EQ(Playing("music"), 0);
  sounds->SetSoundTypeOnOff(Type::Music, true);
  ASSERT_NE(SourceOf("music"), nullptr);
  EXPECT_NE(SourceOf("music")->GetInstanceID(), first);
  EXPECT_FLOAT_EQ(SourceOf("music")->time(), 0);
  EXPECT_TRUE(SourceOf("music")->isPlaying());
}

TEST_F(SoundManagerTest, StopByIdEndsEveryCopy) {
  sounds->Play("gift-awarded");
  // The second copy is started with other arguments than the first, and Stop has to end both. The
  // one looping source left afterwards is the music.
  sounds->Play("gift-awarded", true, 0.5f);
  sounds->Stop("gift-awarded");
  rt.Step();
  EXPECT_EQ(Playing("gift-awarded"), 0);
  EXPECT_EQ(sounds->loopingAudioSources.size(), 1u);
}

}  // namespace
}  // namespace game
