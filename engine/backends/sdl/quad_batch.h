#pragma once
// Textured, tinted quads in screen pixels (origin bottom-left). They are drawn by Draw, as
// few draws as the picture allows: a quad may move ahead of earlier quads it does not
// overlap to join others of its texture and clip rectangle, so cards of a picture, a word
// and a background cost three draws, not three per card. Overlapping quads keep their order.
#include <optional>
#include <vector>

#include "engine/backends/sdl/gl_program.h"
#include "engine/backends/sdl/screen_area.h"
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
  // Where the quads queued since Begin draw otherwise than those queued before the last
  // call: the boxes of the quads that differ, or all of the screen when the draws differ
  // (their number, textures or clips). What the textures hold is the caller's to compare.
  ScreenArea ChangedSinceLast();
  // Draws what was queued, only inside `frameClip` when given; it stays queued, to be
  // drawn inside another part of the screen too, until Discard or Begin.
  void Draw(const std::optional<engine::Rect>& frameClip = std::nullopt);
  void Discard();

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  struct Queued {
    int key;  // index into keys_: texture and clip
    int layer = 0;  // drawn after every lower layer
    int order = 0;
    float x0, y0, x1, y1;  // bounding box
    Vertex v[6];
  };
  struct Key {
    GLuint texture;
    std::optional<engine::Rect> clip;
  };
  struct Run {
    GLuint texture;
    std::optional<engine::Rect> clip;
    int first, count;
    bool operator==(const Run&) const = default;
  };
  int KeyOf(GLuint texture);
  // Sorts the queued quads into vertices_ and runs_, once per batch.
  void Prepare();
  int LayerFor(const Queued& q) const;
  void DrawRun(const Run& run, const std::optional<engine::Rect>& frameClip);
  GlProgram program_;
  GlProgram plain_program_;
  GLuint plain_texture_ = 0;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Queued> queued_;
  std::vector<Key> keys_;
  int top_layer_ = 0;  // the highest layer queued so far
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  bool prepared_ = false;
  std::vector<Vertex> last_vertices_;
  std::vector<Run> last_runs_;
  std::optional<engine::Rect> clip_;
  int width_ = 1, height_ = 1;
};

}  // namespace engine::sdl
