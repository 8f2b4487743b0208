/*
 * Walks the chunks of a RIFF/WAVE byte buffer, picks out the format header and the sample bytes,
 * and turns the samples into floats. Multi-byte values are put together byte by byte through U32
 * and U16, so host byte order and alignment do not matter. The format is checked after the walk,
 * which lets the two chunks come in either order. On failure the caller's error string is set and
 * no data is returned; on success it is left as it was.
 */
#include "engine/audio/wav_reader.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int FORMAT_PCM = 1;
constexpr int FORMAT_FLOAT = 3;
constexpr int FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int MAX_CHANNELS = 32;

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
bool Is(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
  const std::size_t size = bytes.size();
  const std::uint8_t* b = bytes.data();
  if (size < 12 || !Is(b, "RIFF") || !Is(b + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  int format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool haveFormat = false;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;

  std::size_t at = 12;
  // Eight bytes must remain for a chunk's name and size, which also keeps size - body from
  // wrapping below zero.
  while (at + 8 <= size) {
    const std::uint8_t* id = b + at;
    const std::size_t chunk = U32(b + at + 4);
    const std::size_t body = at + 8;
    const std::size_t left = size - body;
    if (Is(id, "fmt ")) {
      if (chunk < 16 || chunk > left) {
        error = "its format chunk is cut short";
        return std::nullopt;
      }
      format = U16(b + body);
      channels = U16(b + body + 2);
      rate = U32(b + body + 4);
      bits = U16(b + body + 14);
      // In the extensible form the real code sits in the first two bytes of the sub-format GUID.
      if (format == FORMAT_EXTENSIBLE && chunk >= 26) format = U16(b + body + 24);  // sub-format
      haveFormat = true;
    } else if (Is(id, "data")) {
      data = b + body;
      dataSize = std::min(chunk, left);
    }
    // A chunk that reaches the end stops the walk before its size is added to the offset.
    // Otherwise a 5-byte chunk moves on by 6.
    if (chunk >= left) break;
    at = body + chunk + (chunk & 1);  // chunks are padded to even sizes
  }

  if (!haveFormat || !data) {
    error = haveFormat ? "it has no data chunk" : "it has no format chunk";
    return std::nullopt;
  }
  if (channels < 1 || channels > MAX_CHANNELS || rate == 0 || rate > 1'000'000) {
    error = "it declares " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz";
    return std::nullopt;
  }
  const bool pcm = format == FORMAT_PCM && (bits == 8 || bits == 16);
  const bool flt = format == FORMAT_FLOAT && bits == 32;
  if (!pcm && !flt) {
    error = "format " + std::to_string(format) + " with " + std::to_string(bits) +
            "-bit samples is not supported (PCM 8 or 16 bit, or 32-bit float)";
    return std::nullopt;
  }

  WavData out;
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  const std::size_t sampleBytes = static_cast<std::size_t>(bits / 8);
  // Rounding down drops an unfinished last frame: 10 bytes of 16-bit stereo give 2 frames, so 8
  // bytes are read.
  const std::size_t frames = dataSize / (sampleBytes * static_cast<std::size_t>(channels));
  const std::size_t count = frames * static_cast<std::size_t>(channels);
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* s = data + i * sampleBytes;
    float v;
    if (bits == 8) {
      // Unsigned bytes are centred on 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      v = (static_cast<int>(s[0]) - 128) / 128.0f;
    } else if (bits == 16) {
      v = static_cast<std::int16_t>(U16(s)) / 32768.0f;
    } else {
      std::uint32_t raw = U32(s);
      std::memcpy(&v, &raw, sizeof v);
      if (!std::isfinite(v)) v = 0;
    }
    out.samples[i] = v;
  }
  return out;
}

}  // namespace engine
