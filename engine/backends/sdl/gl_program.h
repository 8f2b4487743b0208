/*
 * Ties a GL program id to an object's lifetime: copying is barred so the id is deleted once, and 0
 * stands for a program that was not built.
 */
#pragma once
// A linked vertex + fragment shader program.
#include <string>

#include "engine/backends/sdl/gl.h"

namespace engine::sdl {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool ok() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine::sdl
