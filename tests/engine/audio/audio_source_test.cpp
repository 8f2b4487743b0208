/*
 * Checks audio playback from two sides: the game side, where the test clock decides when sounds
 * start and end, and the mixing side, where Mix fills stereo blocks at a requested rate. Timing
 * tests use silent clips and read isPlaying, time, the record of plays and the voice count. Mixing
 * tests use sines, ramps or constants and compare output frames with the clip's samples. The two
 * sides keep separate positions: stepping the game does not move the point from which Mix reads.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <numbers>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// One second of silence at a low rate: timing tests need the length, not the sound.
std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds = 1) {
  // At 1000 samples a second, a length in seconds times 1000 is the sample count.
  return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1, 1000);
}

std::shared_ptr<AudioClip> Sine(int frequency, float hz, int frames) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    s[static_cast<std::size_t>(i)] = std::sin(2 * std::numbers::pi_v<float> * hz * i / frequency);
  return AudioClip::Create("sine", std::move(s), 1, frequency);
}

class AudioTest : public ::testing::Test {
 protected:
  // The members below need the runtime, so it must stay first.
  TestRuntime rt;
  GameObject* speaker = GameObject::Create("Speaker");
  AudioSource* source = speaker->AddComponent<AudioSource>();
  AudioSystem& audio = AudioSystem::Current();

  std::vector<float> MixFrames(int frames, int rate) {
    // Filled with 9, far outside the range of sound, so frames that Mix leaves unwritten stand
    // out. Two floats per frame, left then right.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.0f);
    audio.Mix(out.data(), frames, rate);
    return out;
  }
};

TEST_F(AudioTest, OneShotsAndLoopsAreRecordedWithTheirSourceAndTime) {
  rt.Advance(0.5);
  source->PlayOneShot(Silence("click"), 0.5f);
  source->PlayOneShot(Silence("click"));  // overlaps the first
  source->clip = Silence("music");
  source->loop = true;
  source->Play();
  // Asserted, because the lines below index into the record.
  ASSERT_EQ(audio.plays().size(), 3u);
  const AudioPlay& click = audio.plays()[0];
  EXPECT_EQ(click.clip, "click");
  EXPECT_EQ(click.source, "Speaker");
  EXPECT_EQ(click.sourceId, speaker->GetInstanceID());
  EXPECT_TRUE(click.oneShot);
  EXPECT_NEAR(click.time, 0.5, 0.02);
  const AudioPlay& music = audio.plays()[2];
  EXPECT_EQ(music.clip, "music");
  EXPECT_FALSE(music.oneShot);
  EXPECT_TRUE(music.loop);
  // Both one-shots and the main sound count as voices, though they share one source.
  EXPECT_EQ(audio.voiceCount(), 3);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayingEndsAfterTheClipButALoopGoesOn) {
  source->clip = Silence("voice");
  source->Play();
  GameObject* other = GameObject::Create("Music");
  AudioSource* music = other->AddComponent<AudioSource>();
  music->clip = Silence("music");
  music->loop = true;
  music->Play();
  rt.Advance(0.9);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.9, 0.02);
  rt.Advance(0.2);
  EXPECT_FALSE(source->isPlaying());
  // 0.9 + 0.2 + 2.2 = 3.3 s in all, so a one-second loop is 0.3 s into its fourth round.
  rt.Advance(2.2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.3, 0.05);
}

TEST_F(AudioTest, OneShotsDoNotCountAsTheMainSound) {
  source->PlayOneShot(Silence("click"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.voiceCount(), 1);
  rt.Advance(1.1);
  EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, PitchChangesHowLongASoundLasts) {
  source->clip = Silence("voice");
  source->pitch = 2;
  source->Play();
  // At pitch 2 the one-second clip lasts 0.5 s: still playing at 0.45, over at 0.55.
  rt.Advance(0.45);
  EXPECT_TRUE(source->isPlaying());
  rt.Advance(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayDelayedWaitsThenPlays) {
  source->clip = Silence("laugh");
  source->PlayDelayed(0.5f);
  // A waiting sound already counts as playing, but enters the record only when it begins, at 0.5
  // s.
  EXPECT_TRUE(source->isPlaying());
  rt.Advance(0.45);
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_FLOAT_EQ(source->time(), 0);
  rt.Advance(0.1);
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_NEAR(audio.plays()[0].time, 0.5, 0.02);
  rt.Advance(1.0);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SoundRunsOnUnscaledTime) {
  source->clip = Silence("voice");
  source->Play();
  // Stops game time; the sound must end after its second regardless.
  Time::SetTimeScale(0);
  rt.Advance(1.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTheSoundUntilUnPause) {
  source->clip = Silence("voice");
  source->Play();
  rt.Advance(0.5);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // The paused second does not count: 0.5 + 0.6 s of playing passes the clip's end.
  rt.Advance(1);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 0.02);
  rt.Advance(0.6);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerPauseStopsTimeAndSilencesTheMix) {
  // An audible clip, so zeros in the mix come from the pause and not from the sound.
  source->clip = Sine(8000, 440, 8000);
  source->Play();
  rt.Step();
  AudioListener::SetPause(true);
  rt.Advance(2);
  // Unlike the source's own Pause, the listener's leaves isPlaying true, even after twice the
  // clip's length.
  EXPECT_TRUE(source->isPlaying());
  for (float s : MixFrames(64, 8000)) EXPECT_EQ(s, 0);
  AudioListener::SetPause(false);
  rt.Advance(1.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, StopEndsOneShotsTooAndSwitchingOffEndsEverything) {
  source->clip = Silence("music");
  source->Play();
  source->PlayOneShot(Silence("click"));
  source->Stop();
  EXPECT_EQ(audio.voiceCount(), 0);
  source->Play();
  source->PlayOneShot(Silence("click"));
  speaker->SetActive(false);
  EXPECT_EQ(audio.voiceCount(), 0);
  // A source on an inactive object logs a message and starts no voice.
  source->Play();
  EXPECT_TRUE(rt.LogContains("is switched off"));
  EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, DestroyedSourcesLeaveNoVoices) {
  source->PlayOneShot(Silence("click"));
  Destroy(speaker);
  rt.Step(2);
  EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, PlayOnAwakeUsesTheClipSetAfterAdding) {
  GameObject* radio = GameObject::Create("Radio");
  AudioSource* s = radio->AddComponent<AudioSource>();
  s->clip = Silence("song");
  s->playOnAwake = true;
  // The decision waits for the first frame, so fields set after AddComponent still take effect.
  EXPECT_FALSE(s->isPlaying());
  rt.Step();
  EXPECT_TRUE(s->isPlaying());
  radio->SetActive(false);
  radio->SetActive(true);
  rt.Step();
  EXPECT_TRUE(s->isPlaying());
  // Switching the object off and on plays the clip again, hence two plays.
  EXPECT_EQ(audio.plays().size(), 2u);
  source->clip = Silence("quiet");  // playOnAwake is off by default
  rt.Step();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixPlaysASineAtHalfVolumeOnBothChannels) {
  auto sine = Sine(44100, 440, 44100);
  source->clip = sine;
  source->volume = 0.5f;
  source->Play();
  // Clip and output share one rate, so frames match samples one to one with no interpolation. The
  // volume set before Play applies without a Step.
  std::vector<float> out = MixFrames(512, 44100);
  for (int i = 0; i < 512; ++i) {
    const float expected = 0.5f * sine->data()[static_cast<std::size_t>(i)];
    ASSERT_NEAR(out[2 * static_cast<std::size_t>(i)], expected, 1e-6) << i;
    ASSERT_NEAR(out[2 * static_cast<std::size_t>(i) + 1], expected, 1e-6) << i;
  }
  // The next block carries on where this one stopped.
  std::vector<float> next = MixFrames(1, 44100);
  EXPECT_NEAR(next[0], 0.5f * sine->data()[512], 1e-6);
}

TEST_F(AudioTest, MixResamplesAndScalesByListenerMuteAndMixer) {
  // A ramp at half the output rate: every other output frame falls between two samples.
  source->clip = AudioClip::Create("ramp", {0.0f, 0.2f, 0.4f, 0.6f}, 1, 22050);
  source->Play();
  std::vector<float> out = MixFrames(4, 44100);
  // out[2] is the left side of frame 1, halfway between 0 and 0.2; out[6] is frame 3, halfway
  // between 0.2 and 0.4.
  EXPECT_NEAR(out[2], 0.1f, 1e-6);
  EXPECT_NEAR(out[6], 0.3f, 1e-6);

  auto mixer = AudioMixer::Load("Effects");
  source->output = {mixer, "SoundVolume"};
  struct Case {
    float listener;
    bool mute;
    float db;
    float gain;
  };
  // Decibels become a factor of 10^(dB / 20), so -6.0206 gives 0.5, while -80 is taken as silence.
  const Case cases[] = {{1, false, 0, 1}, {0.5f, false, 0, 0.5f}, {1, true, 0, 0},
                        {1, false, -80, 0}, {1, false, -6.0206f, 0.5f}};
  auto sine = Sine(8000, 440, 8000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    AudioListener::SetVolume(c.listener);
    source->mute = c.mute;
    mixer->SetFloat("SoundVolume", c.db);
    source->clip = sine;
    // Playing again restarts the main sound, so each case mixes from the first sample.
    source->Play();
    rt.Step();  // the source's settings reach the mixer once a frame
    // The sine's first sample is 0 and would hide a wrong gain; the third, at block[4], does not.
    const float at = sine->data()[2];
    std::vector<float> block = MixFrames(3, 8000);
    EXPECT_NEAR(block[4], at * c.gain, 1e-4);
  }
}

TEST_F(AudioTest, MixOfManyLoudVoicesStaysInRange) {
  auto loud = AudioClip::Create("loud", std::vector<float>(100, 0.9f), 1, 8000);
  for (int i = 0; i < 4; ++i) source->PlayOneShot(loud);
  // Four voices at 0.9 add up to 3.6, which is held at 1.
  for (float s : MixFrames(16, 8000)) EXPECT_FLOAT_EQ(s, 1);
}

TEST_F(AudioTest, MixRunsOnAnotherThreadWhileTheGamePlaysAndStops) {
  // 0.1 s long, so some sounds run out by themselves while others are stopped.
  auto sine = Sine(8000, 440, 800);
  std::atomic<bool> running{true};
  std::atomic<int> blocks{0};
  // Plays the part of a sound device, mixing without pause while the main thread starts, stops and
  // destroys voices.
  std::thread device([&] {
    std::vector<float> out(256 * 2);
    while (running) {
      audio.Mix(out.data(), 256, 48000);
      ++blocks;
    }
  });
  for (int i = 0; i < 120; ++i) {
    source->PlayOneShot(sine);
    if (i % 3 == 0) {
      source->clip = sine;
      source->Play();
    }
    if (i % 7 == 0) source->Stop();
    AudioListener::SetVolume(i % 2 ? 1.0f : 0.5f);
    rt.Step();
  }
  Destroy(speaker);
  rt.Step();
  while (blocks < 10) std::this_thread::yield();
  running = false;
  // The thread uses locals of this test by reference, so it must end before they do.
  device.join();
  EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, AMissingClipIsNullAndLoggedOnce) {
  EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
  // The missing name is remembered: the second load returns null without another line.
  EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
  int lines = 0;
  for (const LogLine& l : rt.logs()) lines += l.text.find("no_such_sound") != std::string::npos;
  EXPECT_EQ(lines, 1);
  source->clip = AudioClip::Load("no_such_sound");
  source->Play();  // plays nothing, quietly
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(AudioTest, MixerParametersByName) {
  auto mixer = AudioMixer::Load("Main");
  EXPECT_EQ(AudioMixer::Load("Main"), mixer);
  float v = 7;
  // An unknown parameter returns false and leaves the caller's variable as it was.
  EXPECT_FALSE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, 7);
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, -80);
  // Not a number is refused and the earlier -80 stays.
  EXPECT_FALSE(mixer->SetFloat("MusicVolume", NAN));
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, -80);
  // A parameter that was not set leaves the sound unchanged.
  EXPECT_FLOAT_EQ(mixer->Gain("Unknown"), 1);
}

TEST_F(AudioTest, SetTimeMovesTheMainSound) {
  source->clip = Silence("voice");
  source->Play();
  source->SetTime(0.8f);
  // 0.8 + 0.25 s passes the end of the one-second clip.
  rt.Advance(0.25);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->SetTime(5);  // beyond the end: held at the end
  EXPECT_FLOAT_EQ(source->time(), 1);
}

}  // namespace
}  // namespace engine
