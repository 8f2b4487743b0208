/*
 * Keeps a GL texture for each engine texture in use and remembers which areas of a texture are one
 * colour. Get uploads at first use and again when the version differs, while Sweep frees the GL
 * names of textures that are gone. Both maps are keyed by address and hold weak references, so
 * they do not keep a texture alive. Construction, destruction, Get and Sweep call GL and need its
 * context to be current.
 */
#include "engine/backends/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::sdl {

// An `id` of 0 makes a new name; otherwise the picture is replaced under the same name, so whoever
// holds it sees the new one. `rgba` must hold width * height * 4 bytes without row padding. The
// texture is left bound.
GLuint UploadRgba(GLuint id, int width, int height, const std::uint8_t* rgba, bool linear) {
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Engine textures keep rows from the top; GL samples v=0 at the first row uploaded,
  // and the quads map v the same way, so no flip is needed.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = UploadRgba(0, 1, 1, white, false);
}

TextureCache::~TextureCache() {
  for (auto& [k, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<Texture2D>& t) {
  if (!t) return white_;
  auto it = entries_.find(t.get());
  // Another texture now lives at this address. Its version could equal the old one's, which would
  // return the dead texture's picture, so the entry goes first.
  if (it != entries_.end() && it->second.source.lock() != t) {
    glDeleteTextures(1, &it->second.id);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    ++uploads_;
    GLuint id = UploadRgba(0, t->width(), t->height(), t->rgba().data(), true);
    entries_[t.get()] = {t, id, t->version()};
    return id;
  }
  if (it->second.version != t->version()) {
    ++uploads_;
    UploadRgba(it->second.id, t->width(), t->height(), t->rgba().data(), true);
    it->second.version = t->version();
  }
  return it->second.id;
}

std::optional<Color> TextureCache::UniformColor(const std::shared_ptr<Texture2D>& t, const Rect& uv) {
  if (!t || t->width() <= 0 || t->height() <= 0) return std::nullopt;
  const int w = t->width(), h = t->height();
  // The min and max accept a flipped `uv`. At width 64, u from 0.25 to 0.5 gives x0 = 15 and x1 =
  // 32; with `xe` = 33 the columns 15 to 32 are read.
  const int x0 = std::clamp(static_cast<int>(std::floor(std::min(uv.x, uv.xMax()) * w)) - 1, 0, w - 1);
  const int x1 = std::clamp(static_cast<int>(std::ceil(std::max(uv.x, uv.xMax()) * w)), 1, w);
  const int y0 = std::clamp(static_cast<int>(std::floor(std::min(uv.y, uv.yMax()) * h)) - 1, 0, h - 1);
  const int y1 = std::clamp(static_cast<int>(std::ceil(std::max(uv.y, uv.yMax()) * h)), 1, h);
  auto key = std::make_tuple(t.get(), t->version(), x0, y0, x1, y1);
  auto found = uniform_.find(key);
  if (found != uniform_.end() && found->second.source.lock() == t) return found->second.color;
  // A box one texel wider on the far sides too.
  const int xe = std::min(x1 + 1, w), ye = std::min(y1 + 1, h);
  const std::uint8_t* px = t->rgba().data();
  const std::uint8_t* first = px + (static_cast<std::size_t>(y0) * w + x0) * 4;
  std::optional<Color> result = Color::Rgb(first[0], first[1], first[2], first[3]);
  for (int y = y0; y < ye && result; ++y)
    for (int x = x0; x < xe; ++x)
      if (std::memcmp(px + (static_cast<std::size_t>(y) * w + x) * 4, first, 4) != 0) {
        result.reset();
        break;
      }
  // Pictures that change all the time (a camera's) would fill the map.
  if (uniform_.size() > 4096) uniform_.clear();
  uniform_[key] = {t, result};
  return result;
}

// Only `entries_` owns GL names; `uniform_` is held down by its size limit instead.
void TextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
