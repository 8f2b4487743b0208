/*
 * Decodes PNG and JPEG bytes into RGBA pixels and encodes pixels back through stb, working in
 * memory only. Each call checks its input first and copies the result into a vector the caller
 * owns; failure comes back as nullopt or an empty vector.
 */
#include "engine/render/image_codec.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The one place the stb implementations are compiled. Other formats stay out: images
// come from the game's own assets and from downloads, and fewer decoders means less to trust.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {
namespace {
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool ValidInput(int width, int height, int channels, const std::uint8_t* pixels) {
  // The product is taken in long long because stb works with int sizes: 30000 x 30000 x 4 is 3.6
  // billion, which would overflow an int.
  return pixels && width > 0 && height > 0 && (channels == 3 || channels == 4) &&
         static_cast<long long>(width) * height * channels < INT_MAX;
}
}  // namespace

std::optional<DecodedImage> ImageCodec::Decode(const std::uint8_t* data, std::size_t size) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb expand every image to RGBA; channels receives the file's own count and
  // is not used.
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  DecodedImage image{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * h * 4)};
  stbi_image_free(pixels);
  return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(int width, int height, int channels, const std::uint8_t* pixels) {
  std::vector<std::uint8_t> out;
  if (!ValidInput(width, height, channels, pixels)) return out;
  // stb may call Append several times, so a failed write can leave partial bytes that must be
  // cleared.
  if (!stbi_write_png_to_func(Append, &out, width, height, channels, pixels, width * channels)) out.clear();
  return out;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpg(int width, int height, int channels, const std::uint8_t* pixels,
                                                int quality) {
  std::vector<std::uint8_t> out;
  if (!ValidInput(width, height, channels, pixels)) return out;
  if (!stbi_write_jpg_to_func(Append, &out, width, height, channels, pixels, std::clamp(quality, 1, 100)))
    out.clear();
  return out;
}

}  // namespace engine
