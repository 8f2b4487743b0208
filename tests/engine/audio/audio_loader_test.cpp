/*
 * Loads sounds and mixers from real files, through a runtime whose asset folder is a temporary
 * directory. A test writes a file, loads it by name and checks the decoded values, that repeated
 * loads share one object, and that a failure is logged once. Log text is gathered in a string for
 * the checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A runtime reading its assets from a folder the test fills.
class AudioLoaderTest : public ::testing::Test {
 protected:
  // The sink is set before the runtime is built, so messages from its construction are caught too.
  // mkdtemp fills in the X's in place, so it needs a writable string.
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bimbly-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    fs::create_directories(root / "assets" / "audio");
    Log::SetSink([this](LogLevel, const std::string& text) { logs += text + "\n"; });
    RuntimeOptions options;
    options.assetsDir = root / "assets";
    options.dataDir = root / "data";
    options.cacheDir = root / "cache";
    runtime = std::make_unique<Runtime>(std::move(options));
  }
  // Order matters: the runtime goes while the sink still works, then the sink, which holds this
  // fixture, and last the files.
  void TearDown() override {
    runtime.reset();
    Log::SetSink({});
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load.
    std::ofstream(root / "assets" / rel, std::ios::binary) << bytes;
  }

  fs::path root;
  std::string logs;
  std::unique_ptr<Runtime> runtime;
};

std::string Wav16(const std::vector<short>& samples, int channels, int rate) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](int v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  for (short s : samples) data += u16(s);
  // 36 is the 44-byte header less the RIFF tag and this size field.
  return "RIFF" + u32(static_cast<std::uint32_t>(36 + data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) +
         u16(channels) + u32(static_cast<std::uint32_t>(rate)) + u32(static_cast<std::uint32_t>(rate * channels * 2)) +
         u16(channels * 2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

TEST_F(AudioLoaderTest, LoadsAWavFromTheAudioFolderOnce) {
  Write("audio/coin.wav", Wav16({0, 16384, -16384, 0, 8192, 0}, 2, 11025));
  auto clip = AudioClip::Load("coin");
  ASSERT_NE(clip, nullptr) << logs;
  EXPECT_EQ(clip->name(), "coin");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 11025);
  // Six values over two channels make three frames; data()[1] is 16384 / 32768 = 0.5.
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f / 11025);
  EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
  EXPECT_EQ(AudioClip::Load("coin"), clip);
  EXPECT_EQ(Resources::Load<AudioClip>("audio/coin"), clip);
}

TEST_F(AudioLoaderTest, AnUnreadableFileIsNullAndLoggedOnce) {
  Write("audio/broken.wav", "this is not a sound");
  EXPECT_EQ(AudioClip::Load("broken"), nullptr);
  // The failure is remembered, so the second load logs nothing.
  EXPECT_EQ(AudioClip::Load("broken"), nullptr);
  EXPECT_NE(logs.find("'audio/broken.wav' cannot be played: not a RIFF/WAVE file"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("broken"), logs.rfind("broken"));
}

TEST_F(AudioLoaderTest, AMixerTakesItsParametersFromItsFile) {
  Write("audio/Game.json", R"({"parameters": {"MusicVolume": -80, "SoundVolume": 0, "Label": "x"}})");
  auto mixer = AudioMixer::Load("Game");
  float v = 1;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_FLOAT_EQ(v, -80);
  // -80 counts as full silence, 0 as unchanged volume. The text value "Label" is not taken as a
  // parameter.
  EXPECT_FLOAT_EQ(mixer->Gain("MusicVolume"), 0);
  EXPECT_FLOAT_EQ(mixer->Gain("SoundVolume"), 1);
  EXPECT_FALSE(mixer->GetFloat("Label", v));
  Write("audio/Odd.json", R"([1, 2])");
  // A file of the wrong shape still gives a usable mixer, with a log line.
  EXPECT_NE(AudioMixer::Load("Odd"), nullptr);
  EXPECT_NE(logs.find("has no \"parameters\" object"), std::string::npos);
}

}  // namespace
}  // namespace engine
