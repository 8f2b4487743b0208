#include "engine/backends/sdl/mesh_pass.h"

#include <cstdio>

#include <glm/gtc/type_ptr.hpp>

namespace engine::sdl {
namespace {
constexpr int kMaxLights = 4;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * w;
})";

const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uSky, uEquator, uGround;
uniform int uLightCount;
uniform int uDirectional[4];
uniform vec3 uLightVec[4];
uniform vec3 uLightColor[4];
uniform float uLightRange[4];
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCamera;
out vec4 outColor;
void main() {
  vec4 base = texture(uTex, vUv) * uColor;
  vec3 lit = base.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    vec3 ambient = n.y >= 0.0 ? mix(uEquator, uSky, n.y) : mix(uEquator, uGround, -n.y);
    vec3 sum = ambient;
    for (int i = 0; i < uLightCount; ++i) {
      vec3 toLight;
      float fall = 1.0;
      if (uDirectional[i] == 1) {
        toLight = -normalize(uLightVec[i]);
      } else {
        vec3 d = uLightVec[i] - vWorld;
        float dist = length(d);
        toLight = d / max(dist, 1e-4);
        fall = clamp(1.0 - dist / uLightRange[i], 0.0, 1.0);
        fall *= fall;
      }
      sum += uLightColor[i] * max(dot(n, toLight), 0.0) * fall;
    }
    lit = base.rgb * sum;
  }
  if (uFog == 1) {
    float d = length(vWorld - uCamera) * uFogDensity;
    float f = clamp(exp(-d * d), 0.0, 1.0);
    lit = mix(uFogColor, lit, f);
  }
  outColor = vec4(lit, base.a);
})";
}  // namespace

MeshPass::MeshPass() : program_(kVertex, kFragment) {}

MeshPass::~MeshPass() {
  for (auto& [k, g] : meshes_) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    glDeleteVertexArrays(1, &g.vao);
  }
}

void MeshPass::Begin(const PassFrame& f) {
  program_.Use();
  Matrix4x4 vp = f.projection * f.view;
  glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
  glUniform3f(program_.Uniform("uSky"), f.ambientSky.r, f.ambientSky.g, f.ambientSky.b);
  glUniform3f(program_.Uniform("uEquator"), f.ambientEquator.r, f.ambientEquator.g, f.ambientEquator.b);
  glUniform3f(program_.Uniform("uGround"), f.ambientGround.r, f.ambientGround.g, f.ambientGround.b);
  int count = static_cast<int>(std::min<std::size_t>(f.lights.size(), kMaxLights));
  glUniform1i(program_.Uniform("uLightCount"), count);
  for (int i = 0; i < count; ++i) {
    const SceneLight& l = f.lights[i];
    auto name = [i](const char* array) {
      static char buf[32];
      std::snprintf(buf, sizeof buf, "%s[%d]", array, i);
      return buf;
    };
    glUniform1i(program_.Uniform(name("uDirectional")), l.directional ? 1 : 0);
    Vector3 v = l.directional ? l.direction : l.position;
    glUniform3f(program_.Uniform(name("uLightVec")), v.x, v.y, v.z);
    glUniform3f(program_.Uniform(name("uLightColor")), l.color.r * l.intensity, l.color.g * l.intensity,
                l.color.b * l.intensity);
    glUniform1f(program_.Uniform(name("uLightRange")), l.range > 0 ? l.range : 1);
  }
  glUniform1i(program_.Uniform("uFog"), f.fog ? 1 : 0);
  glUniform3f(program_.Uniform("uFogColor"), f.fogColor.r, f.fogColor.g, f.fogColor.b);
  glUniform1f(program_.Uniform("uFogDensity"), f.fogDensity);
  glUniform3f(program_.Uniform("uCamera"), f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
  glUniform1i(program_.Uniform("uTex"), 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

MeshPass::Gpu& MeshPass::Upload(const MeshView& m) {
  Gpu& g = meshes_[m.key];
  g.used = true;
  if (g.vao && g.version == m.version) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  const std::size_t n = m.positions->size();
  std::vector<float> data(n * 8, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    float* v = &data[i * 8];
    const Vector3& p = (*m.positions)[i];
    v[0] = p.x, v[1] = p.y, v[2] = p.z;
    if (m.normals && i < m.normals->size()) {
      const Vector3& nn = (*m.normals)[i];
      v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
    }
    if (m.uvs && i < m.uvs->size()) {
      v[6] = (*m.uvs)[i].x;
      v[7] = 1.0f - (*m.uvs)[i].y;  // texture rows are stored from the top
    }
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices->size() * sizeof(int)),
               m.indices->data(), GL_STATIC_DRAW);
  for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  g.version = m.version;
  g.count = static_cast<int>(m.indices->size());
  return g;
}

void MeshPass::Draw(const MeshView& m, const Matrix4x4& model, const Color& color, unsigned texture, bool unlit) {
  if (!m.positions || !m.indices || m.indices->empty()) return;
  Gpu& g = Upload(m);
  glUniformMatrix4fv(program_.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
  glUniform4f(program_.Uniform("uColor"), color.r, color.g, color.b, color.a);
  glUniform1i(program_.Uniform("uUnlit"), unlit ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void MeshPass::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.used) {
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      glDeleteVertexArrays(1, &it->second.vao);
      it = meshes_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine::sdl
