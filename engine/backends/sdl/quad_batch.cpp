/*
 * Turns quads given in screen pixels into few GL draws. Quad gives each one a key for its texture
 * and clip and a layer above what it must cover; Prepare sorts by layer, then key, and cuts the
 * list into runs, one glDrawArrays call each. ChangedSinceLast compares the result with the
 * previous call's, and Draw uploads and draws it. Sorting happens once per batch, so queue every
 * quad before the first of these two calls.
 */
#include "engine/backends/sdl/quad_batch.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>

namespace engine::sdl {
namespace {
// Maps pixels to GL's -1..1 range: on a 720 x 1280 screen, (360, 1280) becomes (0, 1), the middle
// of the top edge.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
})";
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * vColor; })";
// For the plain texture: white everywhere, so nothing to sample.
const char* kQuadFragmentPlain = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; })";
}  // namespace

QuadBatch::QuadBatch() : program_(kQuadVertex, kQuadFragment), plain_program_(kQuadVertex, kQuadFragmentPlain) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  // The vertex array records vbo_ and the layout below, so Draw need not describe it again.
  // Offsets count the floats of Vertex: position at 0, texture coordinates at 2, colour at 4.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(int w, int h) {
  // At least 1, because the vertex shader divides by the size.
  width_ = w > 0 ? w : 1;
  height_ = h > 0 ? h : 1;
  Discard();
  clip_.reset();
}

// Keeps last_vertices_ and last_runs_, which the next ChangedSinceLast compares with, and clip_,
// which Begin resets itself.
void QuadBatch::Discard() {
  queued_.clear();
  keys_.clear();
  runs_.clear();
  prepared_ = false;
  top_layer_ = 0;
}

void QuadBatch::SetClip(const std::optional<engine::Rect>& clip) { clip_ = clip; }

// One index for each distinct pair of texture and clip, valid until Discard.
int QuadBatch::KeyOf(GLuint texture) {
  for (int i = static_cast<int>(keys_.size()) - 1; i >= 0; --i)
    if (keys_[i].texture == texture && keys_[i].clip == clip_) return i;
  keys_.push_back({texture, clip_});
  return static_cast<int>(keys_.size()) - 1;
}

// Above every earlier quad it overlaps that another draw holds; with those of its own draw.
int QuadBatch::LayerFor(const Queued& q) const {
  int layer = 0;
  // Stops once layer is top_layer_ + 1, as no quad can push it higher. With A (key 0, layer 0) and
  // B (key 1, layer 1) queued, a quad of key 0 over both gets layer 2, but over A alone it stays
  // in layer 0.
  for (auto it = queued_.rbegin(); it != queued_.rend() && layer <= top_layer_; ++it) {
    const Queued& p = *it;
    // Boxes that only touch do not overlap. A turned quad's box covers more than the quad, which
    // may cost a draw but keeps the order right.
    if (p.x0 >= q.x1 || q.x0 >= p.x1 || p.y0 >= q.y1 || q.y0 >= p.y1) continue;
    layer = std::max(layer, p.layer + (p.key == q.key ? 0 : 1));
  }
  return layer;
}

void QuadBatch::Quad(GLuint texture, const Vector2 c[4], const Vector2 uv[4], const Color& col) {
  Queued q;
  q.key = KeyOf(texture);
  q.order = static_cast<int>(queued_.size());
  q.x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  q.x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  q.y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  q.y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  if (clip_ && (q.x0 >= clip_->xMax() || q.x1 <= clip_->x || q.y0 >= clip_->yMax() || q.y1 <= clip_->y)) return;
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) {
    const int k = order[i];
    q.v[i] = {c[k].x, c[k].y, uv[k].x, uv[k].y, col.r, col.g, col.b, col.a};
  }
  q.layer = LayerFor(q);
  top_layer_ = std::max(top_layer_, q.layer);
  queued_.push_back(q);
}

void QuadBatch::Rect(GLuint texture, const engine::Rect& r, const engine::Rect& uv, const Color& color) {
  const Vector2 c[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  // The lower corners take uv.yMax(): v grows down the picture while y grows up the screen.
  const Vector2 t[4] = {{uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
  Quad(texture, c, t, color);
}

void QuadBatch::DrawRun(const Run& run, const std::optional<engine::Rect>& frameClip) {
  std::optional<engine::Rect> clip = run.clip;
  if (frameClip) clip = clip ? Intersect(*clip, *frameClip) : *frameClip;
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  const bool plain = run.texture == plain_texture_ && plain_texture_ != 0 && plain_program_.ok();
  const GlProgram& program = plain ? plain_program_ : program_;
  program.Use();
  glUniform2f(program.Uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
  if (!plain) {
    glUniform1i(program.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, run.texture);
  }
  // Set for each run, as the previous run's scissor would otherwise still hold.
  if (clip)
    Scissor(*clip);
  else
    glDisable(GL_SCISSOR_TEST);
  glDrawArrays(GL_TRIANGLES, run.first, run.count);
}

void QuadBatch::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  // Stable, so overlapping quads of one key and layer keep the order they were queued in.
  std::stable_sort(queued_.begin(), queued_.end(), [](const Queued& a, const Queued& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.key < b.key;
  });
  vertices_.clear();
  for (const Queued& q : queued_) vertices_.insert(vertices_.end(), std::begin(q.v), std::end(q.v));
  runs_.clear();
  std::size_t run = 0;
  // One step past the end closes the last run. Two quads of one key and layer, then one of
  // another, give runs (first 0, count 12) and (first 12, count 6).
  for (std::size_t i = 1; i <= queued_.size(); ++i) {
    if (i < queued_.size() && queued_[i].key == queued_[run].key && queued_[i].layer == queued_[run].layer) continue;
    const Key& key = keys_[queued_[run].key];
    runs_.push_back({key.texture, key.clip, static_cast<int>(run * 6), static_cast<int>((i - run) * 6)});
    run = i;
  }
}

ScreenArea QuadBatch::ChangedSinceLast() {
  Prepare();
  ScreenArea changed;
  if (runs_ != last_runs_ || vertices_.size() != last_vertices_.size()) {
    changed.AddAll();
  } else {
    auto box = [](const Vertex* v) {
      float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
      for (int i = 1; i < 6; ++i)
        x0 = std::min(x0, v[i].x), y0 = std::min(y0, v[i].y), x1 = std::max(x1, v[i].x), y1 = std::max(y1, v[i].y);
      return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    // Compared bit for bit: a quad that moved by a fraction of a pixel is drawn again.
    for (std::size_t i = 0; i < vertices_.size(); i += 6) {
      if (std::memcmp(&vertices_[i], &last_vertices_[i], 6 * sizeof(Vertex)) == 0) continue;
      // Both places count: the old one must lose the quad and the new one must show it.
      changed.Add(box(&vertices_[i]));
      changed.Add(box(&last_vertices_[i]));
    }
  }
  // Copied, not moved, since Draw still uploads vertices_.
  last_vertices_ = vertices_;
  last_runs_ = runs_;
  return changed;
}

void QuadBatch::Draw(const std::optional<engine::Rect>& frameClip) {
  if (queued_.empty()) return;
  Prepare();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Run& run : runs_) DrawRun(run, frameClip);
  glBindVertexArray(0);
  // Left on, the scissor would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::sdl
