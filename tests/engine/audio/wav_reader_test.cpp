/*
 * Builds WAV files byte by byte in memory and checks what DecodeWav makes of them. MakeWav turns a
 * layout and a payload into a file without checking either, so the same builder serves valid and
 * refused input. Good files must give the expected channels, rate and samples as floats; bad ones
 * must give no result and a reason in the error string.
 */
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV stores numbers: 16384 becomes 0x00, 0x40. Negative samples come out in
// two's complement.
void Put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
// Byte by byte: g++ 12 at -O3 reports a range insert into a vector just grown as a
// write past its end (a false -Wstringop-overflow).
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The defaults describe mono 16-bit PCM at 8000 Hz, so a test names only what differs. Designated
// initialisers must follow the order of these fields.
struct WavLayout {
  int format = 1;
  int channels = 1;
  std::uint32_t rate = 8000;
  int bits = 16;
  bool extensible = false;
  bool junkChunk = false;  // an odd-sized chunk before the data, padded to even
};

Bytes MakeWav(const WavLayout& s, const Bytes& payload) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // readers must not depend on the RIFF size
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  // The extensible form adds 24 bytes to the basic 16: 2 + 2 + 4 and a 16-byte GUID.
  Put32(b, s.extensible ? 40 : 16);
  Put16(b, s.extensible ? 0xFFFE : s.format);
  Put16(b, s.channels);
  Put32(b, s.rate);
  Put32(b, s.rate * static_cast<std::uint32_t>(s.channels * s.bits / 8));
  Put16(b, s.channels * s.bits / 8);
  Put16(b, s.bits);
  if (s.extensible) {
    Put16(b, 22);
    Put16(b, s.bits);
    Put32(b, 0);
    Put16(b, s.format);  // first two bytes of the sub-format GUID
    b.insert(b.end(), 14, 0);
  }
  if (s.junkChunk) {
    PutTag(b, "LIST");
    // The size leaves out the padding byte. A reader that skips just 3 bytes lands on the padding
    // and misses the data chunk.
    Put32(b, 3);
    b.insert(b.end(), {1, 2, 3, 0});
  }
  PutTag(b, "data");
  Put32(b, static_cast<std::uint32_t>(payload.size()));
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

Bytes Floats(std::initializer_list<float> values) {
  Bytes b;
  for (float f : values) {
    std::uint32_t raw;
    // Copies the float's bits unchanged; Put32 then fixes the byte order whatever the host's is.
    std::memcpy(&raw, &f, 4);
    Put32(b, raw);
  }
  return b;
}

TEST(WavReaderTest, DecodesEachSupportedSampleFormat) {
  struct Case {
    const char* name;
    WavLayout layout;
    Bytes payload;
    std::vector<float> expected;
  };
  Bytes pcm16;
  for (int v : {0, 16384, -32768, 32767}) Put16(pcm16, v);
  // 16-bit samples are divided by 32768, so -32768 reaches -1 and 32767 stays just below 1. 8-bit
  // ones are centred on 128: 192 gives (192 - 128) / 128 = 0.5.
  const std::vector<float> pcm16Values{0, 0.5f, -1, 32767 / 32768.0f};
  const Case cases[] = {
      {"8-bit is unsigned", {.bits = 8}, {128, 192, 0, 255}, {0, 0.5f, -1, 127 / 128.0f}},
      {"16-bit", {}, pcm16, pcm16Values},
      {"float", {.format = 3, .bits = 32}, Floats({0.25f, -0.75f}), {0.25f, -0.75f}},
      {"extensible 16-bit", {.extensible = true}, pcm16, pcm16Values},
      {"stereo with a padded chunk first", {.channels = 2, .junkChunk = true}, pcm16, pcm16Values},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto wav = DecodeWav(MakeWav(c.layout, c.payload), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, c.layout.channels);
    EXPECT_EQ(wav->sampleRate, static_cast<int>(c.layout.rate));
    // Samples of all channels lie in one list, so the stereo case also yields four values, two per
    // channel.
    ASSERT_EQ(wav->samples.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(wav->samples[i], c.expected[i]);
  }
}

TEST(WavReaderTest, RefusesWhatItCannotPlayWithAReason) {
  Bytes good = MakeWav({}, {0, 0, 0, 0});
  // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36. Cutting at 24 leaves 4 of
  // the 16 format bytes.
  Bytes noData(good.begin(), good.begin() + 36);  // header and format only
  Bytes cutFormat(good.begin(), good.begin() + 24);
  // Written by hand, as MakeWav puts in a format chunk every time.
  Bytes noFormat;
  PutTag(noFormat, "RIFF");
  Put32(noFormat, 0);
  PutTag(noFormat, "WAVE");
  PutTag(noFormat, "data");
  Put32(noFormat, 0);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", {}, "not a RIFF/WAVE"},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
      {"no data", noData, "no data chunk"},
      {"no format", noFormat, "no format chunk"},
      {"cut format", cutFormat, "cut short"},
      {"24-bit", MakeWav({.bits = 24}, {0, 0, 0}), "not supported"},
      {"64-bit float", MakeWav({.format = 3, .bits = 64}, Bytes(8, 0)), "not supported"},
      {"no channels", MakeWav({.channels = 0}, {}), "channels"},
      {"no rate", MakeWav({.rate = 0}, {0, 0}), "channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(DecodeWav(c.bytes, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(WavReaderTest, ADataChunkCutShortIsReadAsFarAsItGoes) {
  Bytes pcm16;
  for (int v : {100, 200, 300}) Put16(pcm16, v);
  Bytes file = MakeWav({}, pcm16);
  // The chunk still declares 6 bytes but 3 remain: one sample, and half of another that is
  // dropped.
  file.resize(file.size() - 3);  // one whole sample and half of the next are lost
  std::string error;
  auto wav = DecodeWav(file, error);
  ASSERT_TRUE(wav) << error;
  ASSERT_EQ(wav->samples.size(), 1u);
  EXPECT_FLOAT_EQ(wav->samples[0], 100 / 32768.0f);
}

TEST(WavReaderTest, FloatsThatAreNotNumbersBecomeSilence) {
  std::string error;
  auto wav = DecodeWav(MakeWav({.format = 3, .bits = 32}, Floats({NAN, INFINITY, 0.5f})), error);
  ASSERT_TRUE(wav);
  // NaN and infinity turn into 0, while the valid value beside them is kept.
  EXPECT_EQ(wav->samples, (std::vector<float>{0, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
