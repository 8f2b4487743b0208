#pragma once
// Reads RIFF/WAVE files: PCM 8-bit (unsigned) and 16-bit, and 32-bit float, any number
// of channels, also in the extensible header form.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, -1..1
};

// The decoded file, or nullopt with `error` saying what is wrong with it. A data chunk
// cut short by the end of the file is read as far as it goes.
std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
