#pragma once
// PNG and JPEG bytes to and from 8-bit pixels (stb_image and stb_image_write).
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  // RGBA, rows from the top.
  std::vector<std::uint8_t> rgba;
};

class ImageCodec {
 public:
  // Only PNG and JPEG are read; anything else, or a damaged file, is nullopt.
  static std::optional<DecodedImage> Decode(const std::uint8_t* data, std::size_t size);
  // `channels` 3 (RGB) or 4 (RGBA), rows from the top. Empty on failure.
  static std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::uint8_t* pixels);
  static std::vector<std::uint8_t> EncodeJpg(int width, int height, int channels, const std::uint8_t* pixels,
                                             int quality);
};

}  // namespace engine
