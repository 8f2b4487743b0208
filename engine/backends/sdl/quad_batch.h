#pragma once
// Textured, tinted quads in screen pixels (origin bottom-left), batched by texture and
// clip rectangle.
#include <optional>
#include <vector>

#include "engine/backends/sdl/gl_program.h"
#include "engine/core/math.h"

namespace engine::sdl {

class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();

  // A texture that is white everywhere (TextureCache::white()): its quads are drawn
  // without sampling it.
  void SetPlainTexture(GLuint texture) { plain_texture_ = texture; }
  void Begin(int screenWidth, int screenHeight);
  // Only pixels inside `clip` are drawn from now on; nullopt draws everywhere.
  void SetClip(const std::optional<Rect>& clip);
  // Corners counter-clockwise from the bottom left, with their texture coordinates.
  void Quad(GLuint texture, const Vector2 corners[4], const Vector2 uvs[4], const Color& color);
  void Rect(GLuint texture, const engine::Rect& r, const engine::Rect& uv, const Color& color);
  void End();

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  void Flush();
  GlProgram program_;
  GlProgram plain_program_;
  GLuint plain_texture_ = 0;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  GLuint texture_ = 0;
  std::optional<engine::Rect> clip_;
  int width_ = 1, height_ = 1;
};

}  // namespace engine::sdl
