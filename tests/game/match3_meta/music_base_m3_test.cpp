// The match-3 music follows the board between the map and a level, one player for the
// visit; the sound and music switches store the mixer's level and silence through it.
#include "game/match3_meta/music_base_m3.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/image.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/menu_reference_m3.h"

namespace {

// 4410 samples on one channel at 44100 per second make a clip of 0.1 s; the tests compare only its
// name.
std::shared_ptr<const engine::AudioClip> MusicClip(const char* name) {
  return engine::AudioClip::Create(name, std::vector<float>(4410, 0.1f), 1, 44100);
}

// The source is already routed to "MusicVolume" when MusicBaseM3 joins it on the same object. The
// first clip is the one expected on the map, the others are for levels.
MusicBaseM3* MakeMusic() {
  engine::GameObject* object = engine::GameObject::Create(MusicBaseM3::OBJECT_NAME);
  object->AddComponent<engine::AudioSource>()->output = {Match3Mixer(), "MusicVolume"};
  auto* music = object->AddComponent<MusicBaseM3>();
  music->music = {MusicClip("map"), MusicClip("level_1"), MusicClip("level_2")};
  return music;
}

TEST(MusicBaseM3Test, TheMapTrackOnTheMapALevelTrackInALevel) {
  engine::TestRuntime rt;
  MusicBaseM3* music = MakeMusic();
  for (int visit = 0; visit < 6; ++visit) {
    M3Context::OnMapState().Raise();
    EXPECT_EQ(music->audioSource->clip->name(), "map");
    M3Context::OnEnterGame().Raise();
    const std::string track = music->audioSource->clip->name();
    // Either level track passes, since the test does not fix which one a visit picks.
    EXPECT_TRUE(track == "level_1" || track == "level_2") << track;
    M3Context::OnEnterGame().Raise();
    EXPECT_EQ(music->audioSource->clip->name(), track) << "a level keeps its track";
    EXPECT_TRUE(music->audioSource->isPlaying());
  }
  // The next load of the game's scene brings a copy, which goes; the first plays on.
  MakeMusic();
  // The copy's removal gets a frame before Instance is read.
  rt.Step();
  EXPECT_EQ(MusicBaseM3::Instance.get(), music);
}

TEST(MusicBaseM3Test, TheSwitchesStoreTheMixerLevel) {
  engine::TestRuntime rt;
  // Both levels are stored before CreateMenus, as the marks in the settings window are expected to
  // show them.
  engine::Prefs::SetInt("Sound", 1);
  engine::Prefs::SetInt("Music", 0);
  MenuReferenceM3* menus = CreateMenus();
  menus->Settings->SetActive(true);
  engine::GameObject* soundOff = menus->Settings->FindChild("Sound/Sound/SoundOff");
  engine::GameObject* musicOff = menus->Settings->FindChild("Music/Music/MusicOff");
  ASSERT_TRUE(soundOff && musicOff);
  EXPECT_FALSE(soundOff->activeSelf());
  EXPECT_TRUE(musicOff->activeSelf()) << "a level never stored shows as off";
  auto* events = menus->Settings->GetComponent<AnimationEventManagerM3>();
  events->SoundOff(soundOff);
  EXPECT_EQ(engine::Prefs::GetInt("Sound"), -80);
  EXPECT_TRUE(soundOff->activeSelf());
  // Read as decibels, -80 is a gain of 10^(-80/20) = 0.0001, under the bound of 0.001.
  EXPECT_LT(Match3Mixer()->Gain("SoundVolume"), 0.001f);
  events->SoundOff(soundOff);
  EXPECT_EQ(engine::Prefs::GetInt("Sound"), 1);
  events->MusicOff(musicOff);
  // The stored 0 counts as off, so one press stores 1 rather than -80.
  EXPECT_EQ(engine::Prefs::GetInt("Music"), 1);
  EXPECT_FALSE(musicOff->activeSelf());
}

}  // namespace
