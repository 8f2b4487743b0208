#include "engine/backends/sdl/quad_batch.h"

namespace engine::sdl {
namespace {
const char* kVertex = R"(#version 330 core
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
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * vColor; })";
// For the plain texture: white everywhere, so nothing to sample.
const char* kFragmentPlain = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; })";
}  // namespace

QuadBatch::QuadBatch() : program_(kVertex, kFragment), plain_program_(kVertex, kFragmentPlain) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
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
  width_ = w > 0 ? w : 1;
  height_ = h > 0 ? h : 1;
  vertices_.clear();
  texture_ = 0;
  clip_.reset();
}

void QuadBatch::SetClip(const std::optional<engine::Rect>& clip) {
  if (clip == clip_) return;
  Flush();
  clip_ = clip;
}

void QuadBatch::Quad(GLuint texture, const Vector2 c[4], const Vector2 uv[4], const Color& col) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i : order) vertices_.push_back({c[i].x, c[i].y, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a});
}

void QuadBatch::Rect(GLuint texture, const engine::Rect& r, const engine::Rect& uv, const Color& color) {
  const Vector2 c[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  const Vector2 t[4] = {{uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
  Quad(texture, c, t, color);
}

void QuadBatch::Flush() {
  if (vertices_.empty()) return;
  const bool plain = texture_ == plain_texture_ && plain_texture_ != 0 && plain_program_.ok();
  const GlProgram& program = plain ? plain_program_ : program_;
  program.Use();
  glUniform2f(program.Uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
  if (!plain) {
    glUniform1i(program.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (clip_) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip_->x), static_cast<GLint>(clip_->y), static_cast<GLsizei>(clip_->width),
              static_cast<GLsizei>(clip_->height));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  vertices_.clear();
}

void QuadBatch::End() { Flush(); }

}  // namespace engine::sdl
