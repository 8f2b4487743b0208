#pragma once
// GL textures for engine textures, uploaded again when a texture's version changes and
// freed once the texture is gone.
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/backends/sdl/gl.h"
#include "engine/render/texture.h"

namespace engine::sdl {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  // The GL name for the texture; a white 1x1 texture for nullptr.
  GLuint Get(const std::shared_ptr<Texture2D>& texture);
  GLuint white() const { return white_; }
  // Counts the uploads so far: what the GL textures hold changed when it moved on.
  std::uint64_t uploads() const { return uploads_; }
  // The one colour the texture has under `uv` (GL coordinates, v = 0 at the first row)
  // and in the texel around it, which filtering may blend in; empty when there is more
  // than one. What is one colour is drawn without sampling the texture at all.
  std::optional<Color> UniformColor(const std::shared_ptr<Texture2D>& texture, const Rect& uv);
  // Frees textures whose engine texture no longer exists.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<Texture2D> source;
    GLuint id;
    std::uint64_t version;
  };
  std::map<const Texture2D*, Entry> entries_;
  struct Uniform {
    std::weak_ptr<Texture2D> source;  // a new texture may take a dead one's address
    std::optional<Color> color;
  };
  // By texture, version and texel box.
  std::map<std::tuple<const Texture2D*, std::uint64_t, int, int, int, int>, Uniform> uniform_;
  GLuint white_ = 0;
  std::uint64_t uploads_ = 0;
};

GLuint UploadRgba(GLuint id, int width, int height, const std::uint8_t* rgba, bool linear);

}  // namespace engine::sdl
